#pragma once
// The Skills step.

#include "gui/wizard/pages/uWizardPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace halvane {

class TSkillsPage : public TWizardPage {
    Q_OBJECT
public:
    TSkillsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    QWidget* FirstField() const override;

private:
    void tsSkillsShow();
    void cbAvailableSkillsChange();
    void btSkillBuyClick();
    void btSkillRemoveClick();
    void lbSkillsDblClick();

    void FillSkillList();

    QListWidget* lbSkills = nullptr;
    QComboBox* cbAvailableSkills = nullptr;
    QLabel* lbSkillSpecification = nullptr;
    QLineEdit* edSkillSpecification = nullptr;
    QLabel* lbSkillAttribute2 = nullptr;
    QLabel* lbSkillDefault2 = nullptr;
    QLineEdit* edSkillLevel = nullptr;

    // What Buy would do to the points with the inputs as they are.
    void ShowBuyPrice();
    QLabel* lbSkillPrice = nullptr;
};

} // namespace halvane
