// The Discords step.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

void TfrmCharacterCreation::BuildDiscordsPage(QWidget* page) {
    discords_.gbDiscords = Group(page, "gbDiscords", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(discords_.gbDiscords, "lbYourDiscords", QStringLiteral("Your Discords"), 10, 18);
    discords_.lbDiscords = ListBox(discords_.gbDiscords, "lbDiscords", 10, 34, 205, 191);
    guard_.Connect(discords_.lbDiscords, &QListWidget::itemDoubleClicked, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::lbDiscordsDblClick);
    QGroupBox* inputs = Group(discords_.gbDiscords, "GroupBox2", QStringLiteral("Discords"), 222, 16, 225, 172);
    Label(inputs, "lbDiscordDescription", QStringLiteral("Discord"), 10, 28);
    discords_.cbAvailableDiscords = DropDown(inputs, "cbAvailableDiscords", 60, 24, 155);
    guard_.Connect(discords_.cbAvailableDiscords, &QComboBox::activated, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::cbAvailableDiscordsChange);
    discords_.lbDiscordSpecification = Label(inputs, "lbDiscordSpecification", QStringLiteral("Specific."), 10, 55);
    discords_.lbDiscordSpecification->hide();
    discords_.edDiscordSpecification = Edit(inputs, "edDiscordSpecification", 60, 51, 155);
    LiftLengthLimit({discords_.edDiscordSpecification});
    discords_.edDiscordSpecification->hide();
    discords_.rgDiscordRealm = RadioGroup(inputs, "rgDiscordRealm", QString(), RealmItems(), 3, 6, 76, 213, 36);
    discords_.rgDiscordRealm->SetItemIndex(0);
    guard_.Connect(discords_.rgDiscordRealm, &TRadioGroup::Click, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::rgDiscordRealmClick);
    Label(inputs, "lbDiscordLevel", QStringLiteral("Level"), 10, 124);
    discords_.edDiscordLevel = Edit(inputs, "edDiscordLevel", 60, 120, 40);
    auto* buy = Button(inputs, "btDiscordBuy", QStringLiteral("&Buy Discord"), 125, 140, 90, 25);
    guard_.Connect(buy, &QPushButton::clicked, this, "Buy Discord", &TfrmCharacterCreation::btDiscordBuyClick);
    auto* remove = Button(discords_.gbDiscords, "btDiscordRemove", QStringLiteral("&Remove Discord"), 355, 198, 90, 25);
    guard_.Connect(remove, &QPushButton::clicked, this, "Remove Discord", &TfrmCharacterCreation::btDiscordRemoveClick);
}

void TfrmCharacterCreation::FillDiscordList() { FillList(discords_.lbDiscords, rules_->OwnedDiscords()); }

void TfrmCharacterCreation::tsDiscordsShow() {
    discords_.edDiscordLevel->clear();
    RefreshResourcePoints();
    discords_.cbAvailableDiscords->clear();
    const int realm = discords_.rgDiscordRealm->ItemIndex();
    if (realm >= 0) discords_.cbAvailableDiscords->addItems(Texts(rules_->DiscordChoices(static_cast<std::uint8_t>(realm))));
    discords_.cbAvailableDiscords->setCurrentIndex(-1);
    FillDiscordList();
}

void TfrmCharacterCreation::rgDiscordRealmClick() {
    discords_.edDiscordLevel->clear();
    discords_.edDiscordSpecification->clear();
    discords_.cbAvailableDiscords->clear();
    const int realm = discords_.rgDiscordRealm->ItemIndex();
    if (realm >= 0) discords_.cbAvailableDiscords->addItems(Texts(rules_->DiscordChoices(static_cast<std::uint8_t>(realm))));
    discords_.cbAvailableDiscords->setCurrentIndex(-1);
}

void TfrmCharacterCreation::cbAvailableDiscordsChange() {
    const int realm = discords_.rgDiscordRealm->ItemIndex();
    const int position = discords_.cbAvailableDiscords->currentIndex();
    if (realm < 0 || position < 0) return;
    const bool needed = rules_->DiscordSpecificationNeeded(static_cast<std::uint8_t>(realm), position);
    SetShown({discords_.lbDiscordSpecification, discords_.edDiscordSpecification}, needed);
    discords_.edDiscordSpecification->clear();
    discords_.edDiscordLevel->clear();
}

void TfrmCharacterCreation::btDiscordBuyClick() {
    const int realm = discords_.rgDiscordRealm->ItemIndex();
    const int position = discords_.cbAvailableDiscords->currentIndex();
    if (realm < 0 || position < 0) return;
    const std::string error = rules_->BuyDiscord(static_cast<std::uint8_t>(realm), position,
                                                 S(discords_.edDiscordLevel->text()), S(discords_.edDiscordSpecification->text()));
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillDiscordList();
}

void TfrmCharacterCreation::btDiscordRemoveClick() {
    if (RemoveSelectedResource(discords_.lbDiscords)) FillDiscordList();
}

void TfrmCharacterCreation::lbDiscordsDblClick() {
    const TDiscord* discord = Selected<TDiscord>(discords_.lbDiscords, rules_->Character());
    if (discord == nullptr) return;
    const TDiscordInputs inputs = rules_->DiscordInputsFor(*discord);
    discords_.rgDiscordRealm->SetItemIndex(inputs.Realm);
    if (inputs.DiscordPosition) {
        discords_.cbAvailableDiscords->setCurrentIndex(*inputs.DiscordPosition);
        cbAvailableDiscordsChange();
    }
    discords_.edDiscordSpecification->setText(Q(inputs.Specification));
    discords_.edDiscordLevel->setText(Q(inputs.Level));
}

} // namespace halvane
