/*
 * Builds and runs the Songs step: a list of owned songs beside an editor made of a realm radio
 * group, a song drop-down and a level field, with Buy and Remove connected through ConnectCommand
 * so that what they change becomes an undo step. Fill reloads the realms and song choices from the
 * character's concept, then the owned list and the price. Picking a realm refills the songs and
 * clears the level, and picking a song clears the level. Double-clicking an owned song loads its
 * realm, position and level back into the editor, so Buy can give it a new level.
 */
#include "gui/wizard/pages/uSongsPage.h"

#include "gui/wizard/pages/uPageKit.h"
#include "core/creation/uCreationLimits.h"
#include "gui/wizard/uChoiceBox.h"

namespace halvane {

using namespace wizard_kit;

TSongsPage::TSongsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepSongs, rules, host, parent) {
    QGroupBox* gbSongs = MakeResourcesBox("gbSongs");
    QLabel* yours = Label(gbSongs, "lbYourSongs", tr("Your Songs"), 10, 18);
    lbSongs = ListBox(gbSongs, "lbSongs", 10, 34, 205, 191);
    Names(yours, lbSongs);
    // The double-click handler only writes into the editor's controls, so its undo step is left
    // unnamed.
    ConnectCommand(lbSongs, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(), &TSongsPage::lbSongsDblClick);
    QGroupBox* available = Group(gbSongs, "gbAvailableSongs", tr("Songs"), 222, 16, 225, 172);
    QLabel* song = Label(available, "lbSongDescription", tr("Song"), 10, 34);
    // Two lines tall: a song's whole name shows, and the realms make room.
    cbAvailableSongs = DropDown<TChoiceBox>(available, "cbAvailableSongs", 44, 24, 171);
    cbAvailableSongs->resize(171, TwoLineHeight);
    ConnectCommand(cbAvailableSongs, &QComboBox::activated, TUndoStep::Unnamed(), &TSongsPage::cbAvailableSongsChange);
    rgSongRealm = RadioGroup(available, "rgSongRealm", QString(), RealmItems(), 3, 6, 60, 213, 36);
    // A realm is chosen from the start, so the handlers never see index -1 from a fresh page
    // before Fill replaces the items.
    rgSongRealm->SetItemIndex(0);
    ConnectCommand(rgSongRealm, &TRadioGroup::Click, TUndoStep::Unnamed(), &TSongsPage::rgSongRealmClick);
    QLabel* level = Label(available, "lbSongLevel", tr("Level"), 10, 104);
    edSongLevel = Edit(available, "edSongLevel", 44, 100, 40);
    Names(song, cbAvailableSongs);
    Names(level, edSongLevel);
    auto* buy = Button(available, "btSongBuy", tr("&Buy Song"), 125, 134, 90, 25);
    ConnectCommand(buy, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Buy Song"), &TSongsPage::btSongBuyClick);
    auto* remove = Button(gbSongs, "btSongRemove", tr("&Remove Song"), 355, 198, 90, 25);
    ConnectCommand(remove, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Remove Song"),
                   &TSongsPage::btSongRemoveClick);

    lbSongPrice = MakePriceLabel(available, "lbSongPrice", 10, 138, 110);
    // The price follows the song and the level. A realm click needs no connection of its own:
    // clearing the drop-down emits currentIndexChanged with -1, which empties the label.
    connect(cbAvailableSongs, &QComboBox::currentIndexChanged, this, &TSongsPage::ShowBuyPrice);
    connect(edSongLevel, &QLineEdit::textChanged, this, &TSongsPage::ShowBuyPrice);

    Grow(gbSongs, grow::All);
    Grow(lbSongs, grow::All);
    Grow(available, grow::RightColumn);
    Grow(remove, grow::BottomRight);

    const QString songRule = tr("A song costs its level in points, at least 1; mortals learn corporeal songs only.");
    cbAvailableSongs->setToolTip(songRule);
    edSongLevel->setToolTip(songRule);
    rgSongRealm->setToolTip(tr("The realm whose songs are listed."));
    buy->setToolTip(tr("Buys the song, or gives the one you hold the new level."));
}

QWidget* TSongsPage::FirstField() const { return cbAvailableSongs; }

void TSongsPage::ShowBuyPrice() {
    // The inputs are read before the check, and the lambda captures them by value, so the preview
    // uses the inputs as they stand at this moment.
    const int song = cbAvailableSongs->currentIndex();
    const int realm = rgSongRealm->ItemIndex();
    const std::string level = S(edSongLevel->text());
    // With no song or no realm chosen there is nothing to price, so the label is emptied rather
    // than left showing the last price.
    if (song < 0 || realm < 0) return lbSongPrice->clear();
    ShowPrice(lbSongPrice, [=](TCreationRules& r) { return r.BuySong(song, static_cast<std::uint8_t>(realm), level); });
}

void TSongsPage::Fill() { tsSongsShow(); }

void TSongsPage::FillSongList() { FillList(lbSongs, Views().OwnedSongs()); }

void TSongsPage::tsSongsShow() {
    RefreshResourcePoints();
    // Without a concept, the realm items and song choices stay as they were; only the owned list
    // and the price are refreshed.
    if (rules_.Character().Concept) {
        QStringList items;
        // The radio items follow SongRealmChoices in order, and index 0 is selected so the
        // drop-down is filled for the first realm listed.
        for (std::uint8_t realm : rules_.SongRealmChoices()) items << Q(Realms[realm]);
        rgSongRealm->SetItems(items);
        rgSongRealm->SetItemIndex(0);
        cbAvailableSongs->clear();
        cbAvailableSongs->addItems(Texts(Views().SongChoices(0)));
        // No song is preselected, so the price stays blank until the player picks one.
        cbAvailableSongs->setCurrentIndex(-1);
    }
    FillSongList();
    ShowBuyPrice();
}

void TSongsPage::rgSongRealmClick() {
    edSongLevel->clear();
    cbAvailableSongs->clear();
    const int realm = rgSongRealm->ItemIndex();
    // A negative realm leaves the drop-down empty, which keeps Buy and the price inert.
    if (realm >= 0) cbAvailableSongs->addItems(Texts(Views().SongChoices(static_cast<std::uint8_t>(realm))));
    cbAvailableSongs->setCurrentIndex(-1);
}

// A level typed for one song is not carried over to the next.
void TSongsPage::cbAvailableSongsChange() { edSongLevel->clear(); }

void TSongsPage::btSongBuyClick() {
    const int song = cbAvailableSongs->currentIndex();
    const int realm = rgSongRealm->ItemIndex();
    // With no song or realm chosen, Buy does nothing and shows no refusal.
    if (song < 0 || realm < 0) return;
    const std::string error = rules_.BuySong(song, static_cast<std::uint8_t>(realm), S(edSongLevel->text()));
    if (!error.empty())
        return RefuseAt(error, {{SongLevelRefusal(ReadWholeNumber(S(edSongLevel->text()))), edSongLevel}});
    RefreshResourcePoints();
    FillSongList();
    ShowBuyPrice();
}

void TSongsPage::btSongRemoveClick() {
    // The price is shown again even when nothing was removed, because a removal changes the points
    // left.
    if (RemoveSelectedResource(lbSongs)) FillSongList();
    ShowBuyPrice();
}

void TSongsPage::lbSongsDblClick() {
    const TSong* song = Selected<TSong>(lbSongs, rules_.Character());
    if (song == nullptr) return;
    const TSongInputs inputs = Views().SongInputsFor(*song);
    rgSongRealm->SetItemIndex(inputs.Realm);
    // A song without a position in the current choices sets -1, so no song is selected.
    cbAvailableSongs->setCurrentIndex(inputs.SongPosition.value_or(-1));
    // Setting the index by code does not emit activated, so the handler that clears the level is
    // called by hand; the level is written after it, or it would be wiped.
    cbAvailableSongsChange();
    edSongLevel->setText(Q(inputs.Level));
}

} // namespace halvane
