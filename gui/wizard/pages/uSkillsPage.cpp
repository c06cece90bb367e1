/*
 * Builds the page where the player buys skills at a level, sees what Buy would cost, and removes
 * held ones. Picking a skill shows its attribute and default texts and, when the views say it
 * needs one, a specification field. Buy sends the choice position, level text and specification
 * text to rules_.BuySkill, whose non-empty return is a refusal. The choices come from
 * Views().SkillChoices() as one list, with no realm to pick. Double-clicking a held skill loads it
 * back into the inputs.
 */
#include "gui/wizard/pages/uSkillsPage.h"

#include "core/creation/uCreationLimits.h"
#include "gui/wizard/pages/uPageKit.h"

#include <algorithm>

namespace halvane {

using namespace wizard_kit;

TSkillsPage::TSkillsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepSkills, rules, host, parent) {
    QGroupBox* gbSkills = MakeResourcesBox("gbSkills");
    QLabel* yours = Label(gbSkills, "lbYourSkills", tr("Your Skills"), 10, 18);
    lbSkills = ListBox(gbSkills, "lbSkills", 10, 34, 215, 191);
    Names(yours, lbSkills);
    ConnectCommand(lbSkills, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(), &TSkillsPage::lbSkillsDblClick);
    QGroupBox* available = Group(gbSkills, "gpAvailableSkills", tr("Available Skills"), 235, 16, 210, 172);
    QLabel* skill = Label(available, "lbSkill", tr("Skill"), 10, 28);
    cbAvailableSkills = DropDown(available, "cbAvailableSkills", 60, 24, 140);
    Names(skill, cbAvailableSkills);
    // Connected to activated, which fires only for the player's pick, so the details and input
    // resets happen only then; the double-click handler calls the slot itself after
    // setCurrentIndex.
    ConnectCommand(cbAvailableSkills, &QComboBox::activated, TUndoStep::Unnamed(),
                   &TSkillsPage::cbAvailableSkillsChange);
    lbSkillSpecification = Label(available, "lbSkillSpecification", tr("Specific."), 10, 55);
    // Hidden until a skill that requires a specification is chosen.
    lbSkillSpecification->hide();
    edSkillSpecification = Edit(available, "edSkillSpecification", 60, 51, 140);
    Names(lbSkillSpecification, edSkillSpecification);
    LiftLengthLimit({edSkillSpecification});
    edSkillSpecification->hide();
    QLabel* attribute = Label(available, "lbSkillAttribute", tr("Attribute"), 10, 80);
    QLabel* byDefault = Label(available, "lbSkillDefault", tr("Default"), 10, 100);
    // The values stand in one column after their captions, which may run
    // longer in another language than the English room leaves them.
    const int values = std::max({60, attribute->x() + attribute->width() + 8, byDefault->x() + byDefault->width() + 8});
    // Shows a dash until a skill is chosen.
    lbSkillAttribute2 = Label(available, "lbSkillAttribute2", QStringLiteral("-"), values, 80);
    lbSkillDefault2 = Label(available, "lbSkillDefault2", QStringLiteral("-"), values, 100);
    QLabel* level = Label(available, "lbSkillLevel", tr("Level"), 10, 124);
    edSkillLevel = Edit(available, "edSkillLevel", 60, 120, 40);
    Names(level, edSkillLevel);
    auto* buy = Button(available, "btSkillBuy", tr("&Buy Skill"), 110, 140, 90, 25);
    ConnectCommand(buy, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Buy Skill"),
                   &TSkillsPage::btSkillBuyClick);
    auto* remove = Button(gbSkills, "btSkillRemove", tr("&Remove Skill"), 355, 198, 90, 25);
    ConnectCommand(remove, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Remove Skill"),
                   &TSkillsPage::btSkillRemoveClick);

    lbSkillPrice = MakePriceLabel(available, "lbSkillPrice", 10, 144, 96);
    // currentIndexChanged also fires on clear and setCurrentIndex, so the price follows every
    // change of choice, including the reset to -1.
    connect(cbAvailableSkills, &QComboBox::currentIndexChanged, this, &TSkillsPage::ShowBuyPrice);
    connect(edSkillLevel, &QLineEdit::textChanged, this, &TSkillsPage::ShowBuyPrice);
    connect(edSkillSpecification, &QLineEdit::textChanged, this, &TSkillsPage::ShowBuyPrice);

    Grow(gbSkills, grow::All);
    Grow(lbSkills, grow::All);
    Grow(available, grow::RightColumn);
    Grow(remove, grow::BottomRight);

    const QString skillRule = tr("A skill costs its level in points, at least 1.");
    cbAvailableSkills->setToolTip(skillRule);
    edSkillLevel->setToolTip(skillRule);
    edSkillSpecification->setToolTip(
        tr("What the skill is about; each specification is a skill of its own, bought apart."));
    buy->setToolTip(tr("Buys the skill, or gives the one you hold the new level."));
}

QWidget* TSkillsPage::FirstField() const { return cbAvailableSkills; }

void TSkillsPage::ShowBuyPrice() {
    const int position = cbAvailableSkills->currentIndex();
    // With no skill chosen the label is emptied instead of priced; the texts are copied before the
    // by-value capture so ShowPrice gets them as they stand now.
    if (position < 0) return lbSkillPrice->clear();
    const std::string level = S(edSkillLevel->text()), specification = S(edSkillSpecification->text());
    ShowPrice(lbSkillPrice, [=](TCreationRules& r) { return r.BuySkill(position, level, specification); });
}

void TSkillsPage::Fill() { tsSkillsShow(); }

void TSkillsPage::FillSkillList() { FillList(lbSkills, Views().OwnedSkills()); }

// Level cleared, points refreshed, choices reloaded with none selected, held list refilled, and
// the price recomputed last so it sees the emptied inputs.
void TSkillsPage::tsSkillsShow() {
    edSkillLevel->clear();
    RefreshResourcePoints();
    cbAvailableSkills->clear();
    cbAvailableSkills->addItems(Texts(Views().SkillChoices()));
    cbAvailableSkills->setCurrentIndex(-1);
    FillSkillList();
    ShowBuyPrice();
}

void TSkillsPage::cbAvailableSkillsChange() {
    const int position = cbAvailableSkills->currentIndex();
    if (position < 0) return;
    // SkillDetails gives, for the choice at this position, whether a specification is required and
    // the attribute and default texts; each label is resized to its new text.
    const TSkillDetails details = Views().SkillDetails(position);
    SetShown({lbSkillSpecification, edSkillSpecification}, details.SpecificationRequired);
    lbSkillAttribute2->setText(Q(details.AttributeText));
    lbSkillAttribute2->adjustSize();
    lbSkillDefault2->setText(Q(details.DefaultText));
    lbSkillDefault2->adjustSize();
    // Inputs typed for the previous skill do not carry over to the new one.
    edSkillSpecification->clear();
    edSkillLevel->clear();
}

void TSkillsPage::btSkillBuyClick() {
    const int position = cbAvailableSkills->currentIndex();
    if (position < 0) return;
    // BuySkill returns an empty string on success and the refusal message otherwise.
    const std::string error = rules_.BuySkill(position, S(edSkillLevel->text()), S(edSkillSpecification->text()));
    if (!error.empty()) {
        // On a refusal the level, read as a whole number, and the specification, checked against
        // whether this skill requires one, are each paired with the refusal their value would draw
        // for RefuseAt.
        const bool required = Views().SkillDetails(position).SpecificationRequired;
        return RefuseAt(error, {{SkillLevelRefusal(ReadWholeNumber(S(edSkillLevel->text()))), edSkillLevel},
                                {SkillSpecificationRefusal(required, S(edSkillSpecification->text())),
                                 edSkillSpecification}});
    }
    RefreshResourcePoints();
    FillSkillList();
    ShowBuyPrice();
}

void TSkillsPage::btSkillRemoveClick() {
    // The list is refilled only when something was removed; the price is recomputed in either
    // case.
    if (RemoveSelectedResource(lbSkills)) FillSkillList();
    ShowBuyPrice();
}

void TSkillsPage::lbSkillsDblClick() {
    // Selected returns null when nothing is selected or the entry's resource is no longer in the
    // record.
    const TSkill* skill = Selected<TSkill>(lbSkills, rules_.Character());
    if (skill == nullptr) return;
    const TSkillInputs inputs = Views().SkillInputsFor(*skill);
    // setCurrentIndex does not emit activated, so the change handler is called directly; it clears
    // specification and level, which are therefore written after it.
    if (inputs.SkillPosition) {
        cbAvailableSkills->setCurrentIndex(*inputs.SkillPosition);
        cbAvailableSkillsChange();
    }
    // The specification field is written only when the held skill has one.
    if (inputs.Specification) SetFieldText(edSkillSpecification, Q(*inputs.Specification));
    edSkillLevel->setText(Q(inputs.Level));
}

} // namespace halvane
