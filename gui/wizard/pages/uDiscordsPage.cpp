/*
 * Builds the page where the player takes discords for a realm, sees the points Buy would give, and
 * removes held ones. The realm radio group decides the drop-down's choices, and the chosen discord
 * decides whether the specification field shows. Buy sends realm, choice position, level text and
 * specification text to rules_.BuyDiscord, whose non-empty return is a refusal. After a successful
 * buy or a removal the held list and the price label are redrawn. Double-clicking a held discord
 * loads its realm, choice, specification and level back into the inputs.
 */
#include "gui/wizard/pages/uDiscordsPage.h"

#include "core/creation/uCreationLimits.h"
#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

TDiscordsPage::TDiscordsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepDiscords, rules, host, parent) {
    QGroupBox* gbDiscords = MakeResourcesBox("gbDiscords");
    QLabel* yours = Label(gbDiscords, "lbYourDiscords", tr("Your Discords"), 10, 18);
    lbDiscords = ListBox(gbDiscords, "lbDiscords", 10, 34, 205, 191);
    Names(yours, lbDiscords);
    // A double-click on a held entry loads that discord back into the inputs, run as a command
    // with an unnamed undo step.
    ConnectCommand(lbDiscords, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(),
                   &TDiscordsPage::lbDiscordsDblClick);
    QGroupBox* inputs = Group(gbDiscords, "GroupBox2", tr("Discords"), 222, 16, 225, 172);
    QLabel* discord = Label(inputs, "lbDiscordDescription", tr("Discord"), 10, 28);
    cbAvailableDiscords = DropDown(inputs, "cbAvailableDiscords", 60, 24, 155);
    Names(discord, cbAvailableDiscords);
    // activated fires only on a choice the player makes, not on clear or setCurrentIndex, so the
    // specification and level are reset only then; the double-click handler calls the slot itself.
    ConnectCommand(cbAvailableDiscords, &QComboBox::activated, TUndoStep::Unnamed(),
                   &TDiscordsPage::cbAvailableDiscordsChange);
    lbDiscordSpecification = Label(inputs, "lbDiscordSpecification", tr("Specific."), 10, 55);
    // Stays hidden until a discord that needs a specification is chosen; cbAvailableDiscordsChange
    // shows or hides label and field together.
    lbDiscordSpecification->hide();
    edDiscordSpecification = Edit(inputs, "edDiscordSpecification", 60, 51, 155);
    Names(lbDiscordSpecification, edDiscordSpecification);
    LiftLengthLimit({edDiscordSpecification});
    edDiscordSpecification->hide();
    rgDiscordRealm = RadioGroup(inputs, "rgDiscordRealm", QString(), RealmItems(), 3, 6, 76, 213, 36);
    // Starts on the first realm so the drop-down has choices; the handlers still treat an index
    // below 0 as no realm.
    rgDiscordRealm->SetItemIndex(0);
    ConnectCommand(rgDiscordRealm, &TRadioGroup::Click, TUndoStep::Unnamed(), &TDiscordsPage::rgDiscordRealmClick);
    QLabel* level = Label(inputs, "lbDiscordLevel", tr("Level"), 10, 124);
    edDiscordLevel = Edit(inputs, "edDiscordLevel", 60, 120, 40);
    Names(level, edDiscordLevel);
    auto* buy = Button(inputs, "btDiscordBuy", tr("&Buy Discord"), 125, 140, 90, 25);
    ConnectCommand(buy, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Buy Discord"),
                   &TDiscordsPage::btDiscordBuyClick);
    auto* remove = Button(gbDiscords, "btDiscordRemove", tr("&Remove Discord"), 355, 198, 90, 25);
    ConnectCommand(remove, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Remove Discord"),
                   &TDiscordsPage::btDiscordRemoveClick);

    lbDiscordPrice = MakePriceLabel(inputs, "lbDiscordPrice", 10, 144, 110);
    // currentIndexChanged, unlike activated, also fires on clear and setCurrentIndex, so the price
    // follows every change of choice, including the reset to -1 that empties the label.
    connect(cbAvailableDiscords, &QComboBox::currentIndexChanged, this, &TDiscordsPage::ShowBuyPrice);
    connect(edDiscordLevel, &QLineEdit::textChanged, this, &TDiscordsPage::ShowBuyPrice);
    connect(edDiscordSpecification, &QLineEdit::textChanged, this, &TDiscordsPage::ShowBuyPrice);

    Grow(gbDiscords, grow::All);
    Grow(lbDiscords, grow::All);
    Grow(inputs, grow::RightColumn);
    Grow(remove, grow::BottomRight);

    const QString discordRule = tr("A discord gives back 3 points per level, from 1 to 6.");
    cbAvailableDiscords->setToolTip(discordRule);
    edDiscordLevel->setToolTip(discordRule);
    edDiscordSpecification->setToolTip(
        tr("What the discord is about; each specification is a discord of its own, taken apart."));
    rgDiscordRealm->setToolTip(tr("The realm whose discords are listed."));
    buy->setToolTip(tr("Takes the discord, or gives the one you hold the new level."));
}

QWidget* TDiscordsPage::FirstField() const { return cbAvailableDiscords; }

void TDiscordsPage::ShowBuyPrice() {
    const int realm = rgDiscordRealm->ItemIndex();
    const int position = cbAvailableDiscords->currentIndex();
    // With no realm or no discord chosen there is nothing to price, so the label is emptied
    // instead.
    if (realm < 0 || position < 0) return lbDiscordPrice->clear();
    // The texts are copied into strings before the lambda captures them by value, so ShowPrice
    // gets the inputs as they stand at this call.
    const std::string level = S(edDiscordLevel->text()), specification = S(edDiscordSpecification->text());
    ShowPrice(lbDiscordPrice, [=](TCreationRules& r) {
        return r.BuyDiscord(static_cast<std::uint8_t>(realm), position, level, specification);
    });
}

void TDiscordsPage::Fill() { tsDiscordsShow(); }

void TDiscordsPage::FillDiscordList() { FillList(lbDiscords, Views().OwnedDiscords()); }

// Fills the page from the record: level cleared, points shown, the selected realm's choices
// reloaded with none selected, held list refilled, and the price recomputed last so it sees the
// emptied inputs.
void TDiscordsPage::tsDiscordsShow() {
    edDiscordLevel->clear();
    RefreshResourcePoints();
    cbAvailableDiscords->clear();
    const int realm = rgDiscordRealm->ItemIndex();
    if (realm >= 0) cbAvailableDiscords->addItems(Texts(Views().DiscordChoices(static_cast<std::uint8_t>(realm))));
    // Leaves no discord selected, so Buy and the price do nothing until the player picks one.
    cbAvailableDiscords->setCurrentIndex(-1);
    FillDiscordList();
    ShowBuyPrice();
}

// A new realm offers other discords, so the inputs typed for the old choice are cleared and the
// drop-down is refilled with nothing selected.
void TDiscordsPage::rgDiscordRealmClick() {
    edDiscordLevel->clear();
    edDiscordSpecification->clear();
    cbAvailableDiscords->clear();
    const int realm = rgDiscordRealm->ItemIndex();
    if (realm >= 0) cbAvailableDiscords->addItems(Texts(Views().DiscordChoices(static_cast<std::uint8_t>(realm))));
    cbAvailableDiscords->setCurrentIndex(-1);
}

void TDiscordsPage::cbAvailableDiscordsChange() {
    const int realm = rgDiscordRealm->ItemIndex();
    const int position = cbAvailableDiscords->currentIndex();
    if (realm < 0 || position < 0) return;
    // Asks the views whether this realm's discord at this position needs a specification, and
    // shows or hides label and field to match.
    const bool needed = Views().DiscordSpecificationNeeded(static_cast<std::uint8_t>(realm), position);
    SetShown({lbDiscordSpecification, edDiscordSpecification}, needed);
    // Inputs typed for the previous discord do not carry over to the new one.
    edDiscordSpecification->clear();
    edDiscordLevel->clear();
}

void TDiscordsPage::btDiscordBuyClick() {
    const int realm = rgDiscordRealm->ItemIndex();
    const int position = cbAvailableDiscords->currentIndex();
    if (realm < 0 || position < 0) return;
    // BuyDiscord returns an empty string on success and the refusal message otherwise.
    const std::string error = rules_.BuyDiscord(static_cast<std::uint8_t>(realm), position,
                                                S(edDiscordLevel->text()), S(edDiscordSpecification->text()));
    if (!error.empty()) {
        // On a refusal each input is paired with the refusal its own value would draw: the level
        // read as a whole number, and the specification checked against whether this discord needs
        // one; RefuseAt gets the message with those pairs.
        const bool required = Views().DiscordSpecificationNeeded(static_cast<std::uint8_t>(realm), position);
        return RefuseAt(error, {{DiscordLevelRefusal(ReadWholeNumber(S(edDiscordLevel->text()))), edDiscordLevel},
                                {DiscordSpecificationRefusal(required, S(edDiscordSpecification->text())),
                                 edDiscordSpecification}});
    }
    RefreshResourcePoints();
    FillDiscordList();
    ShowBuyPrice();
}

void TDiscordsPage::btDiscordRemoveClick() {
    // The list is refilled only when something was removed; the price is recomputed in either case
    // against the record as it now stands.
    if (RemoveSelectedResource(lbDiscords)) FillDiscordList();
    ShowBuyPrice();
}

void TDiscordsPage::lbDiscordsDblClick() {
    // Selected returns null when nothing is selected or the entry's resource is no longer in the
    // record, so a stale entry is ignored.
    const TDiscord* discord = Selected<TDiscord>(lbDiscords, rules_.Character());
    if (discord == nullptr) return;
    const TDiscordInputs inputs = Views().DiscordInputsFor(*discord);
    rgDiscordRealm->SetItemIndex(inputs.Realm);
    // The choice is set only when the views found a position for it; the change handler is called
    // directly because setCurrentIndex does not emit activated.
    if (inputs.DiscordPosition) {
        cbAvailableDiscords->setCurrentIndex(*inputs.DiscordPosition);
        cbAvailableDiscordsChange();
    }
    // Specification and level are written after the change handler, which clears both;
    // SetFieldText shows the start of a long specification.
    SetFieldText(edDiscordSpecification, Q(inputs.Specification));
    edDiscordLevel->setText(Q(inputs.Level));
}

} // namespace halvane
