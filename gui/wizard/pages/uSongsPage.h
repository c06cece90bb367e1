#pragma once
// The Songs step.

#include "gui/wizard/pages/uWizardPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace halvane {

class TRadioGroup;

class TSongsPage : public TWizardPage {
    Q_OBJECT
public:
    TSongsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    QWidget* FirstField() const override;

private:
    void tsSongsShow();
    void rgSongRealmClick();
    void cbAvailableSongsChange();
    void btSongBuyClick();
    void btSongRemoveClick();
    void lbSongsDblClick();

    void FillSongList();

    QListWidget* lbSongs = nullptr;
    QComboBox* cbAvailableSongs = nullptr;
    TRadioGroup* rgSongRealm = nullptr;
    QLineEdit* edSongLevel = nullptr;

    // What Buy would do to the points with the inputs as they are.
    void ShowBuyPrice();
    QLabel* lbSongPrice = nullptr;
};

} // namespace halvane
