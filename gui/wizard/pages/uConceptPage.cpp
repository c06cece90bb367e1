/*
 * Builds and drives the Concept step: a concept drop-down with its description, plus the name,
 * word, kind and superior fields, which the concept shows or hides. tsConceptShow refills every
 * control from the character record while filling_ is set, so the text handlers do not write the
 * same values back. The user's choices reach rules_ through the Change handlers, which are wired
 * as undoable commands. ApplyConceptLayout takes from the rules' views which fields, and which of
 * the Attunements, Songs and Artifacts steps, are visible. FirstField points at the first control
 * whose value the character still lacks.
 */
#include "gui/wizard/pages/uConceptPage.h"

#include "gui/wizard/pages/uPageKit.h"

#include <QFrame>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace halvane {

using namespace wizard_kit;

TConceptPage::TConceptPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepConcept, rules, host, parent) {
    QGroupBox* groupBox1 = Group(this, "GroupBox1", tr("Character concept"), 5, 5, 455, 115);
    cbCharacterConcept = DropDown(groupBox1, "cbCharacterConcept", 16, 28, 145);
    // No label of its own: the group's caption says what it is.
    cbCharacterConcept->setAccessibleName(groupBox1->title());
    ConnectCommand(cbCharacterConcept, &QComboBox::activated, QT_TRANSLATE_NOOP("TUndoStep", "Choose Concept"),
                   &TConceptPage::cbCharacterConceptChange);
    Label(groupBox1, "lbBriefDescriptionTitle", tr("Brief Description:"), 176, 10);
    // The bevel sits 3 pixels outside the borderless memo on every side: 176 + 3 = 179 and 266 - 6
    // = 260, so the frame shows around the text.
    auto* bevel = Make<QFrame>(groupBox1, "bBriefDescription");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(176, 28, 266, 77);
    mmBriefDescription = Make<QPlainTextEdit>(groupBox1, "mmBriefDescription");
    mmBriefDescription->setGeometry(179, 31, 260, 71);
    mmBriefDescription->setReadOnly(true);
    mmBriefDescription->setFocusPolicy(Qt::NoFocus);  // nothing to do there with the keyboard
    mmBriefDescription->setFrameStyle(QFrame::NoFrame);
    // The memo draws no background of its own and takes the window's role, so the description
    // reads as plain text on the page.
    mmBriefDescription->setBackgroundRole(QPalette::Window);
    mmBriefDescription->viewport()->setAutoFillBackground(false);
    Grow(groupBox1, grow::All);
    Grow(bevel, grow::All);
    Grow(mmBriefDescription, grow::All);

    QGroupBox* details = Group(this, "gbBasicDetails", tr("Basic Details"), 5, 125, 455, 115);
    Grow(details, {0, 1, 1, 1});
    QLabel* lbName = Label(details, "lbName", tr("Name"), 16, 36);
    edName = Edit(details, "edName", 56, 32, 145);
    Names(lbName, edName);
    ConnectCommand(edName, &QLineEdit::textChanged,
                   TUndoStep::Typing(QT_TRANSLATE_NOOP("TUndoStep", "Edit Name"), *edName),
                   &TConceptPage::edNameChange);
    lbKind = Label(details, "lbKind", tr("Kind"), 23, 76);
    cbCelestialKind = DropDown(details, "cbCelestialKind", 56, 72, 145);
    Names(lbKind, cbCelestialKind);
    ConnectCommand(cbCelestialKind, &QComboBox::activated, QT_TRANSLATE_NOOP("TUndoStep", "Choose Kind"),
                   &TConceptPage::cbCelestialKindChange);
    lbWord = Label(details, "lbWord", tr("Word"), 230, 36);
    edWord = Edit(details, "edWord", 280, 32, 145);
    Names(lbWord, edWord);
    ConnectCommand(edWord, &QLineEdit::textChanged,
                   TUndoStep::Typing(QT_TRANSLATE_NOOP("TUndoStep", "Edit Word"), *edWord),
                   &TConceptPage::edWordChange);
    lbSuperior = Label(details, "lbSuperior", tr("Superior"), 224, 76);
    cbSuperior = DropDown(details, "cbSuperior", 280, 72, 145);
    Names(lbSuperior, cbSuperior);
    ConnectCommand(cbSuperior, &QComboBox::activated, QT_TRANSLATE_NOOP("TUndoStep", "Choose Superior"),
                   &TConceptPage::cbSuperiorChange);
    // The mortal superior's label and edit have the same place as the word's (the edit is at 280,
    // 32, width 145) and start hidden; ApplyConceptLayout decides from the layout which of them
    // are shown.
    lbMortalSuperior = Label(details, "lbMortalSuperior", tr("Superior"), 224, 36);
    lbMortalSuperior->hide();
    edMortalSuperior = Edit(details, "edMortalSuperior", 280, 32, 145);
    edMortalSuperior->hide();
    Names(lbMortalSuperior, edMortalSuperior);
    ConnectCommand(edMortalSuperior, &QLineEdit::textChanged,
                   TUndoStep::Typing(QT_TRANSLATE_NOOP("TUndoStep", "Edit Superior"), *edMortalSuperior),
                   &TConceptPage::edMortalSuperiorChange);
    LiftLengthLimit({edName, edWord, edMortalSuperior});
    // Row by row, as the page reads: the name and the word (or a mortal's
    // superior, in the word's place), then the kind and the superior.
    QWidget::setTabOrder(cbCharacterConcept, edName);
    QWidget::setTabOrder(edName, edWord);
    QWidget::setTabOrder(edWord, edMortalSuperior);
    QWidget::setTabOrder(edMortalSuperior, cbCelestialKind);
    QWidget::setTabOrder(cbCelestialKind, cbSuperior);

    cbCharacterConcept->setToolTip(tr("What the character is. Another concept starts this step over: it removes the "
                                      "name, the choices and everything bought."));
    edName->setToolTip(tr("Any name. Choosing a concept empties it, so choose the concept first."));
    cbCelestialKind->setToolTip(tr("The choir or band of an angel or demon; a remnant's kind decides its side."));
    edWord->setToolTip(tr("The word the celestial stands for."));
    cbSuperior->setToolTip(tr("The superior grants its choir attunement of your kind for free. Choosing one removes "
                              "everything bought so far."));
    edMortalSuperior->setToolTip(tr("The power the mortal serves, by name; it may stay empty."));
}

QWidget* TConceptPage::FirstField() const {
    const THalvaneCharacter& c = rules_.Character();
    if (!c.Concept) return cbCharacterConcept;
    if (IsCelestialConcept(*c.Concept)) {
        const std::vector<std::uint8_t> kinds = rules_.KindChoices();
        // A stored kind that is no longer among KindChoices counts as missing: kind 4 with choices
        // {1, 2, 3} sends the focus to the kind.
        if (!c.CelestialKind || std::find(kinds.begin(), kinds.end(), *c.CelestialKind) == kinds.end())
            return cbCelestialKind;
        // The superior also counts as missing when the rules find no position for it among the
        // current choices.
        if (c.Superior() == nullptr || !rules_.SuperiorChoicePosition()) return cbSuperior;
    }
    // A mortal concept skips the kind and superior checks and goes straight to the name.
    return edName;
}

void TConceptPage::Fill() { tsConceptShow(); }

void TConceptPage::ApplyConceptLayout() {
    const TConceptLayout layout = Views().ConceptLayout();
    SetShown({lbKind, cbCelestialKind}, layout.KindShown);
    SetShown({lbWord, edWord}, layout.WordShown);
    SetShown({lbSuperior, cbSuperior}, layout.SuperiorShown);
    SetShown({lbMortalSuperior, edMortalSuperior}, layout.MortalSuperiorShown);
    // Only these three steps are toggled; the visibility of every other step is left alone.
    for (std::int32_t step : {StepAttunements, StepSongs, StepArtifacts})
        host_.SetStepVisible(step, layout.TabVisible(step));
}

void TConceptPage::tsConceptShow() {
    const THalvaneCharacter& c = rules_.Character();
    // The rollback keeps filling_ true until the function returns and then restores its earlier
    // value, so edit changes caused by the refill are ignored by the handlers.
    const QScopedValueRollback<bool> filling(filling_, true);
    cbCharacterConcept->clear();
    for (std::string_view name : Concepts) cbCharacterConcept->addItem(Q(name));
    // The concept value is its row in Concepts, so concept 2 selects the third item; with no
    // concept, nothing is selected.
    cbCharacterConcept->setCurrentIndex(c.Concept ? *c.Concept : -1);

    // Every control is refilled from the record (an undo may have taken the
    // concept, the kind or the superior back).
    const std::vector<std::uint8_t> kinds = rules_.KindChoices();
    cbCelestialKind->clear();
    int selected = -1;
    // selected is the position in the filtered list, not the row in CelestialKinds: with kinds {2,
    // 5, 7} and kind 5, position 1 is selected; a kind not in the list leaves -1.
    for (std::size_t p = 0; p < kinds.size(); ++p) {
        cbCelestialKind->addItem(Q(CelestialKinds[kinds[p]]));
        if (c.CelestialKind == kinds[p]) selected = static_cast<int>(p);
    }
    cbCelestialKind->setCurrentIndex(selected);
    FillSuperiorList(cbSuperior, rules_);
    SetFieldText(edName, Q(c.Name));
    SetFieldText(edWord, Q(c.Word));
    // The edit shows the superior's name only for a mortal concept that has a superior; in every
    // other case it is emptied.
    const bool mortalSuperior = c.Concept && IsMortalConcept(*c.Concept) && c.Superior() != nullptr;
    SetFieldText(edMortalSuperior, mortalSuperior ? Q(c.Superior()->Name) : QString());
    if (c.Concept)
        mmBriefDescription->setPlainText(Q(Tr("ConceptDescriptions", ConceptDescriptions.at(*c.Concept).data())));
    else
        mmBriefDescription->clear();
    ApplyConceptLayout();
}

void TConceptPage::cbCharacterConceptChange(int index) {
    // A new concept takes away what was bought, as it always has; the
    // player is told what, and how to have it back.
    const std::vector<std::string> lost = Views().LostWithConcept();
    rules_.SelectConcept(index);
    if (!lost.empty()) {
        QStringList names;
        for (const std::string& name : lost) names << Q(name);
        // The shortcut is shown in the platform's native text form.
        const QString undo = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
        const int count = static_cast<int>(lost.size());
        // One loss uses the singular text; more use the %n plural form with the count. The detail
        // line joins the names with commas, for example "Removed: A, B".
        host_.ShowNote(count == 1 ? tr("The new concept removed a resource; %1 brings it back.",
                                       "%1 is the key of Undo, such as Ctrl+Z")
                                        .arg(undo)
                                  : tr("The new concept removed %n resources; %1 brings them back.",
                                       "%1 is the key of Undo, such as Ctrl+Z", count)
                                        .arg(undo),
                       tr("Removed: %1", "a list of the resources").arg(names.join(QStringLiteral(", "))));
    }
    const THalvaneCharacter& c = rules_.Character();
    mmBriefDescription->setPlainText(Q(Tr("ConceptDescriptions", ConceptDescriptions.at(*c.Concept).data())));
    ApplyConceptLayout();
    // filling_ is set only here, after the rules have changed, so clearing the three edits does
    // not send empty text to the rules.
    const QScopedValueRollback<bool> filling(filling_, true);
    edName->clear();
    edWord->clear();
    edMortalSuperior->clear();
    // The superior list is left empty; it is refilled only when a kind is chosen.
    cbSuperior->clear();
    // For a celestial concept, the kind list is rebuilt from the new concept's KindChoices with
    // nothing selected; for a mortal concept, it is left untouched.
    if (!IsMortalConcept(index)) {
        cbCelestialKind->clear();
        for (std::uint8_t row : rules_.KindChoices()) cbCelestialKind->addItem(Q(CelestialKinds[row]));
        cbCelestialKind->setCurrentIndex(-1);
    }
}

void TConceptPage::cbCelestialKindChange(int index) {
    // index is the position in the filtered kind list and goes to SelectKind unchanged; the
    // superior's selection is cleared before its list is rebuilt for the new kind.
    rules_.SelectKind(index);
    cbSuperior->setCurrentIndex(-1);
    FillSuperiorList(cbSuperior, rules_);
}

void TConceptPage::cbSuperiorChange(int index) { rules_.SelectSuperior(index); }

void TConceptPage::edNameChange(const QString& text) {
    // While the fields are being filled from the record, the text is not written back to the
    // rules.
    if (!filling_) rules_.SetCharacterName(S(text));
}

void TConceptPage::edWordChange(const QString& text) {
    if (!filling_) rules_.SetCharacterWord(S(text));
}

void TConceptPage::edMortalSuperiorChange(const QString& text) {
    if (!filling_) rules_.SetMortalSuperior(S(text));
}

} // namespace halvane
