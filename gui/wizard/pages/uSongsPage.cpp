// The Songs step.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"
#include "gui/wizard/uChoiceBox.h"

namespace halvane {

using namespace wizard_kit;

void TfrmCharacterCreation::BuildSongsPage(QWidget* page) {
    songs_.gbSongs = Group(page, "gbSongs", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(songs_.gbSongs, "lbYourSongs", QStringLiteral("Your Songs"), 10, 18);
    songs_.lbSongs = ListBox(songs_.gbSongs, "lbSongs", 10, 34, 205, 191);
    guard_.Connect(songs_.lbSongs, &QListWidget::itemDoubleClicked, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::lbSongsDblClick);
    QGroupBox* available = Group(songs_.gbSongs, "gbAvailableSongs", QStringLiteral("Songs"), 222, 16, 225, 172);
    Label(available, "lbSongDescription", QStringLiteral("Song"), 10, 28);
    songs_.cbAvailableSongs = DropDown<TChoiceBox>(available, "cbAvailableSongs", 44, 24, 171);
    guard_.Connect(songs_.cbAvailableSongs, &QComboBox::activated, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::cbAvailableSongsChange);
    songs_.rgSongRealm = RadioGroup(available, "rgSongRealm", QString(), RealmItems(), 3, 6, 52, 213, 36);
    songs_.rgSongRealm->SetItemIndex(0);
    guard_.Connect(songs_.rgSongRealm, &TRadioGroup::Click, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::rgSongRealmClick);
    Label(available, "lbSongLevel", QStringLiteral("Level"), 10, 104);
    songs_.edSongLevel = Edit(available, "edSongLevel", 44, 100, 40);
    auto* buy = Button(available, "btSongBuy", QStringLiteral("&Buy Song"), 125, 134, 90, 25);
    guard_.Connect(buy, &QPushButton::clicked, this, "Buy Song", &TfrmCharacterCreation::btSongBuyClick);
    auto* remove = Button(songs_.gbSongs, "btSongRemove", QStringLiteral("&Remove Song"), 355, 198, 90, 25);
    guard_.Connect(remove, &QPushButton::clicked, this, "Remove Song", &TfrmCharacterCreation::btSongRemoveClick);
}

void TfrmCharacterCreation::FillSongList() { FillList(songs_.lbSongs, rules_->OwnedSongs()); }

void TfrmCharacterCreation::tsSongsShow() {
    RefreshResourcePoints();
    if (rules_->Character().Concept) {
        QStringList items;
        for (std::uint8_t realm : rules_->SongRealmChoices()) items << Q(Realms[realm]);
        songs_.rgSongRealm->SetItems(items);
        songs_.rgSongRealm->SetItemIndex(0);
        songs_.cbAvailableSongs->clear();
        songs_.cbAvailableSongs->addItems(Texts(rules_->SongChoices(0)));
        songs_.cbAvailableSongs->setCurrentIndex(-1);
    }
    FillSongList();
}

void TfrmCharacterCreation::rgSongRealmClick() {
    songs_.edSongLevel->clear();
    songs_.cbAvailableSongs->clear();
    const int realm = songs_.rgSongRealm->ItemIndex();
    if (realm >= 0) songs_.cbAvailableSongs->addItems(Texts(rules_->SongChoices(static_cast<std::uint8_t>(realm))));
    songs_.cbAvailableSongs->setCurrentIndex(-1);
}

void TfrmCharacterCreation::cbAvailableSongsChange() { songs_.edSongLevel->clear(); }

void TfrmCharacterCreation::btSongBuyClick() {
    const int song = songs_.cbAvailableSongs->currentIndex();
    const int realm = songs_.rgSongRealm->ItemIndex();
    if (song < 0 || realm < 0) return;
    const std::string error = rules_->BuySong(song, static_cast<std::uint8_t>(realm), S(songs_.edSongLevel->text()));
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillSongList();
}

void TfrmCharacterCreation::btSongRemoveClick() {
    if (RemoveSelectedResource(songs_.lbSongs)) FillSongList();
}

void TfrmCharacterCreation::lbSongsDblClick() {
    const TSong* song = Selected<TSong>(songs_.lbSongs, rules_->Character());
    if (song == nullptr) return;
    const TSongInputs inputs = rules_->SongInputsFor(*song);
    songs_.rgSongRealm->SetItemIndex(inputs.Realm);
    songs_.cbAvailableSongs->setCurrentIndex(inputs.SongPosition.value_or(-1));
    cbAvailableSongsChange();
    songs_.edSongLevel->setText(Q(inputs.Level));
}

} // namespace halvane
