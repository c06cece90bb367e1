// The Concept step: the concept, kind, superior, name and word.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"

#include <QFrame>
#include <QPlainTextEdit>

namespace halvane {

using namespace wizard_kit;

void TfrmCharacterCreation::BuildConceptPage(QWidget* page) {
    QGroupBox* groupBox1 = Group(page, "GroupBox1", QStringLiteral("Character concept"), 5, 5, 455, 115);
    concept_.cbCharacterConcept = DropDown(groupBox1, "cbCharacterConcept", 16, 28, 145);
    guard_.Connect(concept_.cbCharacterConcept, &QComboBox::activated, this, "Choose Concept", &TfrmCharacterCreation::cbCharacterConceptChange);
    Label(groupBox1, "lbBriefDescriptionTitle", QStringLiteral("Brief Description:"), 176, 10);
    auto* bevel = Make<QFrame>(groupBox1, "bBriefDescription");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(176, 28, 266, 77);
    concept_.mmBriefDescription = Make<QPlainTextEdit>(groupBox1, "mmBriefDescription");
    concept_.mmBriefDescription->setGeometry(179, 31, 260, 71);
    concept_.mmBriefDescription->setReadOnly(true);
    concept_.mmBriefDescription->setFocusPolicy(Qt::NoFocus);  // nothing to do there with the keyboard
    concept_.mmBriefDescription->setFrameStyle(QFrame::NoFrame);
    concept_.mmBriefDescription->setBackgroundRole(QPalette::Window);
    concept_.mmBriefDescription->viewport()->setAutoFillBackground(false);

    QGroupBox* details = Group(page, "gbBasicDetails", QStringLiteral("Basic Details"), 5, 125, 455, 115);
    Label(details, "lbName", QStringLiteral("Name"), 16, 36);
    concept_.edName = Edit(details, "edName", 56, 32, 145);
    guard_.Connect(concept_.edName, &QLineEdit::textChanged, this, TUndoStep::Typing("Edit Name", *concept_.edName), &TfrmCharacterCreation::edNameChange);
    concept_.lbKind = Label(details, "lbKind", QStringLiteral("Kind"), 23, 76);
    concept_.cbCelestialKind = DropDown(details, "cbCelestialKind", 56, 72, 145);
    guard_.Connect(concept_.cbCelestialKind, &QComboBox::activated, this, "Choose Kind", &TfrmCharacterCreation::cbCelestialKindChange);
    concept_.lbWord = Label(details, "lbWord", QStringLiteral("Word"), 230, 36);
    concept_.edWord = Edit(details, "edWord", 280, 32, 145);
    guard_.Connect(concept_.edWord, &QLineEdit::textChanged, this, TUndoStep::Typing("Edit Word", *concept_.edWord), &TfrmCharacterCreation::edWordChange);
    concept_.lbSuperior = Label(details, "lbSuperior", QStringLiteral("Superior"), 224, 76);
    concept_.cbSuperior = DropDown(details, "cbSuperior", 280, 72, 145);
    guard_.Connect(concept_.cbSuperior, &QComboBox::activated, this, "Choose Superior", &TfrmCharacterCreation::cbSuperiorChange);
    concept_.lbMortalSuperior = Label(details, "lbMortalSuperior", QStringLiteral("Superior"), 224, 36);
    concept_.lbMortalSuperior->hide();
    concept_.edMortalSuperior = Edit(details, "edMortalSuperior", 280, 32, 145);
    concept_.edMortalSuperior->hide();
    guard_.Connect(concept_.edMortalSuperior, &QLineEdit::textChanged, this, TUndoStep::Typing("Edit Superior", *concept_.edMortalSuperior), &TfrmCharacterCreation::edMortalSuperiorChange);
    LiftLengthLimit({concept_.edName, concept_.edWord, concept_.edMortalSuperior});
}

void TfrmCharacterCreation::FillSuperiorList(QComboBox* list) {
    list->clear();
    for (std::uint8_t row : rules_->SuperiorChoices()) list->addItem(Q(SuperiorNames[row]));
    list->setCurrentIndex(rules_->SuperiorChoicePosition().value_or(-1));
}

void TfrmCharacterCreation::ApplyConceptLayout() {
    const TConceptLayout layout = rules_->ConceptLayout();
    SetShown({concept_.lbKind, concept_.cbCelestialKind}, layout.KindShown);
    SetShown({concept_.lbWord, concept_.edWord}, layout.WordShown);
    SetShown({concept_.lbSuperior, concept_.cbSuperior}, layout.SuperiorShown);
    SetShown({concept_.lbMortalSuperior, concept_.edMortalSuperior}, layout.MortalSuperiorShown);
    for (std::int32_t step : {StepAttunements, StepSongs, StepArtifacts})
        pcCharacterCreationSteps->SetTabVisible(step, layout.TabVisible(step));
}

void TfrmCharacterCreation::tsConceptShow() {
    const THalvaneCharacter& c = rules_->Character();
    filling_ = true;
    concept_.cbCharacterConcept->clear();
    for (std::string_view name : Concepts) concept_.cbCharacterConcept->addItem(Q(name));
    concept_.cbCharacterConcept->setCurrentIndex(c.Concept ? *c.Concept : -1);

    // Every control is refilled from the record (an undo may have taken the
    // concept, the kind or the superior back).
    const std::vector<std::uint8_t> kinds = rules_->KindChoices();
    concept_.cbCelestialKind->clear();
    int selected = -1;
    for (std::size_t p = 0; p < kinds.size(); ++p) {
        concept_.cbCelestialKind->addItem(Q(CelestialKinds[kinds[p]]));
        if (c.CelestialKind == kinds[p]) selected = static_cast<int>(p);
    }
    concept_.cbCelestialKind->setCurrentIndex(selected);
    FillSuperiorList(concept_.cbSuperior);
    concept_.edName->setText(Q(c.Name));
    concept_.edWord->setText(Q(c.Word));
    const bool mortalSuperior = c.Concept && IsMortalConcept(*c.Concept) && c.Superior() != nullptr;
    concept_.edMortalSuperior->setText(mortalSuperior ? Q(c.Superior()->Name) : QString());
    if (c.Concept)
        concept_.mmBriefDescription->setPlainText(Q(ConceptDescriptions.at(*c.Concept)));
    else
        concept_.mmBriefDescription->clear();
    ApplyConceptLayout();
    filling_ = false;
}

void TfrmCharacterCreation::cbCharacterConceptChange(int index) {
    rules_->SelectConcept(index);
    const THalvaneCharacter& c = rules_->Character();
    concept_.mmBriefDescription->setPlainText(Q(ConceptDescriptions.at(*c.Concept)));
    ApplyConceptLayout();
    filling_ = true;
    concept_.edName->clear();
    concept_.edWord->clear();
    concept_.edMortalSuperior->clear();
    concept_.cbSuperior->clear();
    if (!IsMortalConcept(index)) {
        concept_.cbCelestialKind->clear();
        for (std::uint8_t row : rules_->KindChoices()) concept_.cbCelestialKind->addItem(Q(CelestialKinds[row]));
        concept_.cbCelestialKind->setCurrentIndex(-1);
    }
    filling_ = false;
}

void TfrmCharacterCreation::cbCelestialKindChange(int index) {
    rules_->SelectKind(index);
    concept_.cbSuperior->setCurrentIndex(-1);
    FillSuperiorList(concept_.cbSuperior);
}

void TfrmCharacterCreation::cbSuperiorChange(int index) { rules_->SelectSuperior(index); }

void TfrmCharacterCreation::edNameChange(const QString& text) {
    if (!filling_) rules_->SetCharacterName(S(text));
}

void TfrmCharacterCreation::edWordChange(const QString& text) {
    if (!filling_) rules_->SetCharacterWord(S(text));
}

void TfrmCharacterCreation::edMortalSuperiorChange(const QString& text) {
    if (!filling_) rules_->SetMortalSuperior(S(text));
}

} // namespace halvane
