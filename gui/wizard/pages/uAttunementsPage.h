#pragma once
// The Attunements step: choir and servitor attunements.

#include "gui/wizard/pages/uWizardPage.h"

class QComboBox;
class QListWidget;

namespace halvane {

class TAttunementsPage : public TWizardPage {
    Q_OBJECT
public:
    TAttunementsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;

private:
    void tsAttunementsShow();
    void cbSuperior1Change(int index);
    void btAddChoirAttunementClick();
    void btAddServitorAttunementClick();
    void btRemoveAttunementClick();

    void FillServitorList();
    void FillAttunementList();

    QComboBox* cbChoirAttunements = nullptr;
    QListWidget* lbAttunements = nullptr;
    QComboBox* cbSuperior1 = nullptr;
    QComboBox* cbServitorAttunements = nullptr;
};

} // namespace halvane
