/*
 * Declares the Attunements step page: its TWizardPage overrides, the handlers wired in the
 * constructor, the helpers that refill the lists and prices, and the page's widgets.
 */
#pragma once
// The Attunements step: choir and servitor attunements.

#include "gui/wizard/pages/uWizardPage.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace halvane {

class TAttunementsPage : public TWizardPage {
    Q_OBJECT
public:
    TAttunementsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    QWidget* FirstField() const override;

private:
    void tsAttunementsShow();
    void cbSuperior1Change(int index);
    void btAddChoirAttunementClick();
    void btAddServitorAttunementClick();
    void btRemoveAttunementClick();

    void FillServitorList();
    void FillAttunementList();
    void ShowPrices();

    QComboBox* cbChoirAttunements = nullptr;
    QListWidget* lbAttunements = nullptr;
    // Its position indexes into rules_.SuperiorChoices() to pick whose servitor attunements fill
    // cbServitorAttunements.
    QComboBox* cbSuperior1 = nullptr;
    QComboBox* cbServitorAttunements = nullptr;
    QLabel* lbChoirPrice = nullptr;
    QLabel* lbServitorPrice = nullptr;
};

} // namespace halvane
