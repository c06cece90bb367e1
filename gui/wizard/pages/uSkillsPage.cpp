// The Skills step.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

void TfrmCharacterCreation::BuildSkillsPage(QWidget* page) {
    skills_.gbSkills = Group(page, "gbSkills", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(skills_.gbSkills, "lbYourSkills", QStringLiteral("Your Skills"), 10, 18);
    skills_.lbSkills = ListBox(skills_.gbSkills, "lbSkills", 10, 34, 215, 191);
    guard_.Connect(skills_.lbSkills, &QListWidget::itemDoubleClicked, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::lbSkillsDblClick);
    QGroupBox* available = Group(skills_.gbSkills, "gpAvailableSkills", QStringLiteral("Available Skills"), 235, 16, 210, 172);
    Label(available, "lbSkill", QStringLiteral("Skill"), 10, 28);
    skills_.cbAvailableSkills = DropDown(available, "cbAvailableSkills", 60, 24, 140);
    guard_.Connect(skills_.cbAvailableSkills, &QComboBox::activated, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::cbAvailableSkillsChange);
    skills_.lbSkillSpecification = Label(available, "lbSkillSpecification", QStringLiteral("Specific."), 10, 55);
    skills_.lbSkillSpecification->hide();
    skills_.edSkillSpecification = Edit(available, "edSkillSpecification", 60, 51, 140);
    LiftLengthLimit({skills_.edSkillSpecification});
    skills_.edSkillSpecification->hide();
    Label(available, "lbSkillAttribute", QStringLiteral("Attribute"), 10, 80);
    skills_.lbSkillAttribute2 = Label(available, "lbSkillAttribute2", QStringLiteral("-"), 60, 80);
    Label(available, "lbSkillDefault", QStringLiteral("Default"), 10, 100);
    skills_.lbSkillDefault2 = Label(available, "lbSkillDefault2", QStringLiteral("-"), 60, 100);
    Label(available, "lbSkillLevel", QStringLiteral("Level"), 10, 124);
    skills_.edSkillLevel = Edit(available, "edSkillLevel", 60, 120, 40);
    auto* buy = Button(available, "btSkillBuy", QStringLiteral("&Buy Skill"), 110, 140, 90, 25);
    guard_.Connect(buy, &QPushButton::clicked, this, "Buy Skill", &TfrmCharacterCreation::btSkillBuyClick);
    auto* remove = Button(skills_.gbSkills, "btSkillRemove", QStringLiteral("&Remove Skill"), 355, 198, 90, 25);
    guard_.Connect(remove, &QPushButton::clicked, this, "Remove Skill", &TfrmCharacterCreation::btSkillRemoveClick);
}

void TfrmCharacterCreation::FillSkillList() { FillList(skills_.lbSkills, rules_->OwnedSkills()); }

void TfrmCharacterCreation::tsSkillsShow() {
    skills_.edSkillLevel->clear();
    RefreshResourcePoints();
    skills_.cbAvailableSkills->clear();
    skills_.cbAvailableSkills->addItems(Texts(rules_->SkillChoices()));
    skills_.cbAvailableSkills->setCurrentIndex(-1);
    FillSkillList();
}

void TfrmCharacterCreation::cbAvailableSkillsChange() {
    const int position = skills_.cbAvailableSkills->currentIndex();
    if (position < 0) return;
    const TSkillDetails details = rules_->SkillDetails(position);
    SetShown({skills_.lbSkillSpecification, skills_.edSkillSpecification}, details.SpecificationRequired);
    skills_.lbSkillAttribute2->setText(Q(details.AttributeText));
    skills_.lbSkillAttribute2->adjustSize();
    skills_.lbSkillDefault2->setText(Q(details.DefaultText));
    skills_.lbSkillDefault2->adjustSize();
    skills_.edSkillSpecification->clear();
    skills_.edSkillLevel->clear();
}

void TfrmCharacterCreation::btSkillBuyClick() {
    const int position = skills_.cbAvailableSkills->currentIndex();
    if (position < 0) return;
    const std::string error = rules_->BuySkill(position, S(skills_.edSkillLevel->text()), S(skills_.edSkillSpecification->text()));
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillSkillList();
}

void TfrmCharacterCreation::btSkillRemoveClick() {
    if (RemoveSelectedResource(skills_.lbSkills)) FillSkillList();
}

void TfrmCharacterCreation::lbSkillsDblClick() {
    const TSkill* skill = Selected<TSkill>(skills_.lbSkills, rules_->Character());
    if (skill == nullptr) return;
    const TSkillInputs inputs = rules_->SkillInputsFor(*skill);
    if (inputs.SkillPosition) {
        skills_.cbAvailableSkills->setCurrentIndex(*inputs.SkillPosition);
        cbAvailableSkillsChange();
    }
    if (inputs.Specification) skills_.edSkillSpecification->setText(Q(*inputs.Specification));
    skills_.edSkillLevel->setText(Q(inputs.Level));
}

} // namespace halvane
