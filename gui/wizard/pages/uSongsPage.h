#pragma once
// The Songs step.

#include "gui/wizard/pages/uWizardPage.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace halvane {

class TRadioGroup;

class TSongsPage : public TWizardPage {
    Q_OBJECT
public:
    TSongsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;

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
};

} // namespace halvane
