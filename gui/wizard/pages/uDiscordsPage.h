/*
 * Declares the Discords wizard page: a TWizardPage whose private slots answer the realm group, the
 * discord drop-down, Buy, Remove and double-clicks on the held list. Its widget pointers start
 * null and are set in the constructor.
 */
#pragma once
// The Discords step.

#include "gui/wizard/pages/uWizardPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace halvane {

class TRadioGroup;

class TDiscordsPage : public TWizardPage {
    Q_OBJECT
public:
    TDiscordsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    QWidget* FirstField() const override;

private:
    void tsDiscordsShow();
    void rgDiscordRealmClick();
    void cbAvailableDiscordsChange();
    void btDiscordBuyClick();
    void btDiscordRemoveClick();
    void lbDiscordsDblClick();

    void FillDiscordList();

    QListWidget* lbDiscords = nullptr;
    QComboBox* cbAvailableDiscords = nullptr;
    QLabel* lbDiscordSpecification = nullptr;
    QLineEdit* edDiscordSpecification = nullptr;
    TRadioGroup* rgDiscordRealm = nullptr;
    QLineEdit* edDiscordLevel = nullptr;

    // What Buy would do to the points with the inputs as they are.
    void ShowBuyPrice();
    QLabel* lbDiscordPrice = nullptr;
};

} // namespace halvane
