#include "gui/wizard/pages/uDiscordsPage.h"

#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

TDiscordsPage::TDiscordsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepDiscords, rules, host, parent) {
    QGroupBox* gbDiscords = MakeResourcesBox("gbDiscords");
    QLabel* yours = Label(gbDiscords, "lbYourDiscords", tr("Your Discords"), 10, 18);
    lbDiscords = ListBox(gbDiscords, "lbDiscords", 10, 34, 205, 191);
    Names(yours, lbDiscords);
    ConnectCommand(lbDiscords, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(),
                   &TDiscordsPage::lbDiscordsDblClick);
    QGroupBox* inputs = Group(gbDiscords, "GroupBox2", tr("Discords"), 222, 16, 225, 172);
    QLabel* discord = Label(inputs, "lbDiscordDescription", tr("Discord"), 10, 28);
    cbAvailableDiscords = DropDown(inputs, "cbAvailableDiscords", 60, 24, 155);
    Names(discord, cbAvailableDiscords);
    ConnectCommand(cbAvailableDiscords, &QComboBox::activated, TUndoStep::Unnamed(),
                   &TDiscordsPage::cbAvailableDiscordsChange);
    lbDiscordSpecification = Label(inputs, "lbDiscordSpecification", tr("Specific."), 10, 55);
    lbDiscordSpecification->hide();
    edDiscordSpecification = Edit(inputs, "edDiscordSpecification", 60, 51, 155);
    Names(lbDiscordSpecification, edDiscordSpecification);
    LiftLengthLimit({edDiscordSpecification});
    edDiscordSpecification->hide();
    rgDiscordRealm = RadioGroup(inputs, "rgDiscordRealm", QString(), RealmItems(), 3, 6, 76, 213, 36);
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
}

void TDiscordsPage::Fill() { tsDiscordsShow(); }

void TDiscordsPage::FillDiscordList() { FillList(lbDiscords, Views().OwnedDiscords()); }

void TDiscordsPage::tsDiscordsShow() {
    edDiscordLevel->clear();
    RefreshResourcePoints();
    cbAvailableDiscords->clear();
    const int realm = rgDiscordRealm->ItemIndex();
    if (realm >= 0) cbAvailableDiscords->addItems(Texts(Views().DiscordChoices(static_cast<std::uint8_t>(realm))));
    cbAvailableDiscords->setCurrentIndex(-1);
    FillDiscordList();
}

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
    const bool needed = Views().DiscordSpecificationNeeded(static_cast<std::uint8_t>(realm), position);
    SetShown({lbDiscordSpecification, edDiscordSpecification}, needed);
    edDiscordSpecification->clear();
    edDiscordLevel->clear();
}

void TDiscordsPage::btDiscordBuyClick() {
    const int realm = rgDiscordRealm->ItemIndex();
    const int position = cbAvailableDiscords->currentIndex();
    if (realm < 0 || position < 0) return;
    const std::string error = rules_.BuyDiscord(static_cast<std::uint8_t>(realm), position,
                                                S(edDiscordLevel->text()), S(edDiscordSpecification->text()));
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillDiscordList();
}

void TDiscordsPage::btDiscordRemoveClick() {
    if (RemoveSelectedResource(lbDiscords)) FillDiscordList();
}

void TDiscordsPage::lbDiscordsDblClick() {
    const TDiscord* discord = Selected<TDiscord>(lbDiscords, rules_.Character());
    if (discord == nullptr) return;
    const TDiscordInputs inputs = Views().DiscordInputsFor(*discord);
    rgDiscordRealm->SetItemIndex(inputs.Realm);
    if (inputs.DiscordPosition) {
        cbAvailableDiscords->setCurrentIndex(*inputs.DiscordPosition);
        cbAvailableDiscordsChange();
    }
    SetFieldText(edDiscordSpecification, Q(inputs.Specification));
    edDiscordLevel->setText(Q(inputs.Level));
}

} // namespace halvane
