/*
 * Builds the Attunements step and passes its purchases and removals to the rules object. The
 * constructor lays out a choir group, a servitor group driven by a chosen superior, the list of
 * owned attunements and a Remove button. The three buttons and the superior drop-down are wired
 * through ConnectCommand, each with an undo step. Fill runs tsAttunementsShow, which refills every
 * list from rules_ in a fixed order. After each successful purchase, and after every removal
 * attempt, the page refreshes the points, the owned list and the prices, and the price labels also
 * follow any change in either drop-down's selection.
 */
#include "gui/wizard/pages/uAttunementsPage.h"

#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

TAttunementsPage::TAttunementsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepAttunements, rules, host, parent) {
    QGroupBox* gbAttunements = MakeResourcesBox("gbAttunements");
    QGroupBox* choir = Group(gbAttunements, "gbChoirAttunements", tr("Choir Attunements"), 10, 19, 215, 88);
    cbChoirAttunements = DropDown(choir, "cbChoirAttunements", 10, 24, 195);
    cbChoirAttunements->setAccessibleName(choir->title());  // the group's caption is its label
    auto* addChoir = Button(choir, "btAddChoirAttunement", tr("Add &Choir Attunement"), 80, 52, 124, 25);
    // QT_TRANSLATE_NOOP only marks the step name for translation under the TUndoStep context; the
    // text is passed untranslated and is translated later.
    ConnectCommand(addChoir, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Add Choir Attunement"),
                   &TAttunementsPage::btAddChoirAttunementClick);
    QLabel* yours = Label(gbAttunements, "lbYourAttunements", tr("Your Attunements"), 10, 112);
    lbAttunements = ListBox(gbAttunements, "lbAttunements", 10, 128, 215, 97);
    Names(yours, lbAttunements);

    QGroupBox* servitor = Group(gbAttunements, "gbServitorAttunements", tr("Servitor Attunements"), 240, 18, 206, 148);
    QLabel* superior = Label(servitor, "lbSuperior2", tr("Superior"), 16, 18);
    cbSuperior1 = DropDown(servitor, "cbSuperior1", 16, 34, 177);
    Names(superior, cbSuperior1);
    // activated is emitted only for a user's choice, so when FillSuperiorList sets the index from
    // code, the servitor list is not refilled through this path.
    ConnectCommand(cbSuperior1, &QComboBox::activated, TUndoStep::Unnamed(), &TAttunementsPage::cbSuperior1Change);
    QLabel* servitorLabel = Label(servitor, "lbServitorAttunements", tr("Servitor Attunements"), 16, 66);
    cbServitorAttunements = DropDown(servitor, "cbServitorAttunements", 16, 82, 177);
    Names(servitorLabel, cbServitorAttunements);
    auto* addServitor = Button(servitor, "btAddServitorAttunement", tr("Add &Servitor Attunement"), 64, 112, 131, 25);
    ConnectCommand(addServitor, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Add Servitor Attunement"),
                   &TAttunementsPage::btAddServitorAttunementClick);
    auto* remove = Button(gbAttunements, "btRemoveAttunement", tr("&Remove Attunement"), 240, 200, 121, 25);
    ConnectCommand(remove, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Remove Attunement"),
                   &TAttunementsPage::btRemoveAttunementClick);

    lbChoirPrice = MakePriceLabel(choir, "lbChoirAttunementPrice", 10, 52, 66);
    lbServitorPrice = MakePriceLabel(gbAttunements, "lbServitorAttunementPrice", 242, 170, 204);
    // currentIndexChanged also fires on clear() and setCurrentIndex(-1) during a refill, so the
    // prices track every change to either list, not only the user's.
    connect(cbChoirAttunements, &QComboBox::currentIndexChanged, this, &TAttunementsPage::ShowPrices);
    connect(cbServitorAttunements, &QComboBox::currentIndexChanged, this, &TAttunementsPage::ShowPrices);

    Grow(gbAttunements, grow::All);
    Grow(lbAttunements, grow::All);
    Grow(servitor, grow::RightColumn);
    Grow(lbServitorPrice, grow::RightColumn);
    Grow(remove, grow::BottomRight);

    const QString choirRule = tr("A choir attunement costs 5 points; the one your superior grants for your kind is free.");
    cbChoirAttunements->setToolTip(choirRule);
    addChoir->setToolTip(choirRule);
    cbSuperior1->setToolTip(tr("The superior whose servitor attunements are listed."));
    const QString servitorRule =
        tr("A servitor attunement costs 10 points: one of your superior's, or of another superior of your side.");
    cbServitorAttunements->setToolTip(servitorRule);
    addServitor->setToolTip(servitorRule);
    remove->setToolTip(tr("The attunement your superior grants for your kind stays."));
}

QWidget* TAttunementsPage::FirstField() const { return cbChoirAttunements; }

// ShowPrice is given a function that tries the purchase on a TCreationRules it supplies; the
// function returns an empty string when the outcome would be Done and "-" otherwise. The choices
// are captured by value, so the function holds no reference to the drop-downs.
void TAttunementsPage::ShowPrices() {
    // The optional is passed to BuyChoirAttunement unchanged, so the rules also judge the case
    // where no choir attunement is chosen.
    const std::optional<std::int32_t> choir = Chosen(cbChoirAttunements);
    ShowPrice(lbChoirPrice, [choir](TCreationRules& r) {
        const TRuleResult result = r.BuyChoirAttunement(choir);
        return result.Outcome == TRuleResult::Done ? std::string() : std::string("-");
    });
    // With nothing chosen (index -1, as FillServitorList leaves it), an empty name is tried
    // instead of whatever text the combo box still shows.
    const std::string servitor = cbServitorAttunements->currentIndex() < 0 ? std::string()
                                                                             : S(cbServitorAttunements->currentText());
    ShowPrice(lbServitorPrice, [servitor](TCreationRules& r) {
        const TRuleResult result = r.BuyServitorAttunement(servitor);
        return result.Outcome == TRuleResult::Done ? std::string() : std::string("-");
    });
}

void TAttunementsPage::Fill() { tsAttunementsShow(); }

void TAttunementsPage::FillServitorList() {
    cbServitorAttunements->clear();
    const int position = cbSuperior1->currentIndex();
    // The list stays empty when no superior is chosen or the character has no concept yet.
    if (position < 0 || !rules_.Character().Concept) return;
    const std::vector<std::uint8_t> rows = rules_.SuperiorChoices();
    // The drop-down position indexes into SuperiorChoices: with rows {3, 7}, position 1 lists the
    // servitor attunements of row 7, and position 2 lists nothing.
    if (position >= static_cast<int>(rows.size())) return;
    for (const TServitorAttunement* a : rules_.ServitorAttunementChoices(rows[static_cast<std::size_t>(position)]))
        cbServitorAttunements->addItem(Q(a->Name));
    // No attunement is preselected, so Add Servitor does nothing until the user picks one.
    cbServitorAttunements->setCurrentIndex(-1);
}

void TAttunementsPage::FillAttunementList() { FillList(lbAttunements, Views().OwnedAttunements()); }

// The order matters: cbSuperior1 must be refilled before FillServitorList reads its index, and
// ShowPrices runs last so it sees the refilled drop-downs.
void TAttunementsPage::tsAttunementsShow() {
    RefreshResourcePoints();
    FillSuperiorList(cbSuperior1, rules_);
    cbChoirAttunements->clear();
    for (const TChoirAttunement* a : rules_.ChoirAttunementChoices()) cbChoirAttunements->addItem(Q(a->Name));
    cbChoirAttunements->setCurrentIndex(-1);
    FillServitorList();
    FillAttunementList();
    ShowPrices();
}

// The index argument is ignored; FillServitorList reads cbSuperior1's current index itself.
void TAttunementsPage::cbSuperior1Change(int) { FillServitorList(); }

void TAttunementsPage::btAddChoirAttunementClick() {
    const TRuleResult result = rules_.BuyChoirAttunement(Chosen(cbChoirAttunements));
    // The attunement chosen is what was refused.
    if (result.Outcome == TRuleResult::Refused) RefuseAt(result.Message, {{result.Message, cbChoirAttunements}});
    // Only Done changes the page; any other outcome leaves the points, the list and the prices as
    // they were.
    if (result.Outcome == TRuleResult::Done) {
        RefreshResourcePoints();
        FillAttunementList();
        ShowPrices();
    }
}

void TAttunementsPage::btAddServitorAttunementClick() {
    // With no superior or no servitor attunement chosen, the click does nothing and no refusal is
    // shown.
    if (cbSuperior1->currentIndex() < 0 || cbServitorAttunements->currentIndex() < 0) return;
    const TRuleResult result = rules_.BuyServitorAttunement(S(cbServitorAttunements->currentText()));
    if (result.Outcome == TRuleResult::Refused) RefuseAt(result.Message, {{result.Message, cbServitorAttunements}});
    if (result.Outcome == TRuleResult::Done) {
        RefreshResourcePoints();
        FillAttunementList();
        ShowPrices();
    }
}

void TAttunementsPage::btRemoveAttunementClick() {
    TAttunement* attunement = Selected<TAttunement>(lbAttunements, rules_.Character());
    // Nothing selected in the list means nothing is removed.
    if (attunement == nullptr) return;
    const TRuleResult result = rules_.RemoveAttunement(attunement);
    // A refusal is shown without pointing at a field, since the selection in the list is what was
    // refused.
    if (result.Outcome == TRuleResult::Refused) ShowRefusal(result.Message);
    // The page is refreshed whether or not the removal was refused.
    RefreshResourcePoints();
    FillAttunementList();
    ShowPrices();
}

} // namespace halvane
