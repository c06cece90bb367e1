/*
 * Builds the wizard's artifacts step: a list of the artifacts owned, a tab widget with one page
 * per realm (0 corporeal, 1 ethereal, 2 celestial), and buy and remove buttons. Each realm page
 * has a description and a level edit. The ethereal page adds a skill drop-down, and the celestial
 * page a song drop-down and two check boxes. Every input change and every tab switch goes through
 * ShowBuyPrice. It uses Purchase to gather the current tab's inputs, and that same
 * TArtifactPurchase is what btArtifactBuyClick hands to rules_.BuyArtifact. The
 * programArtifactPage_ flag is held true while the code itself turns the tab, so that
 * pcArtifactRealmChange keeps the inputs instead of clearing them.
 */
#include "gui/wizard/pages/uArtifactsPage.h"

#include "gui/wizard/pages/uPageKit.h"
#include "core/creation/uCreationLimits.h"
#include "gui/wizard/uChoiceBox.h"
#include "gui/wizard/uTabListAccessible.h"
#include "gui/wizard/uWizardStyle.h"

#include <QAccessible>
#include <QCheckBox>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>


namespace halvane {

using namespace wizard_kit;

namespace {

// The realm tabs of the artifact editor with less padding around their captions.
// (The wizard's style itself, not a style over it: the platform's code asks
// the outermost style alone for its metrics.)
class TCompactTabStyle : public TWizardStyle {
public:
    // Only the horizontal space around a tab's caption changes, to 10 pixels; every other metric
    // is TWizardStyle's.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return TWizardStyle::pixelMetric(metric, option, widget);
    }
};

// The realm tabs as a screen reader meets them: a list of page tabs named
// for what they choose (Qt's own names a tab bar by its current tab).
class TRealmTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;
};

// Feeds TTabListAccessible the bar's tabs. Captions lose their '&' mnemonic marks, so "&Foo" reads
// "Foo". Every tab counts as shown, and the list's own name is left empty.
struct TRealmBarTabs {
    static int Count(TRealmTabBar* bar) { return bar->count(); }
    static QString Caption(TRealmTabBar* bar, int index) { return bar->tabText(index).remove(QLatin1Char('&')); }
    static QRect Rect(TRealmTabBar* bar, int index) { return bar->tabRect(index); }
    static int At(TRealmTabBar* bar, QPoint point) { return bar->tabAt(point); }
    static int Current(TRealmTabBar* bar) { return bar->currentIndex(); }
    static bool Shown(TRealmTabBar*, int) { return true; }
    static QString ListName() { return {}; }  // the editor names it
};
using TRealmTabsAccessible = TTabListAccessible<TRealmTabBar, TRealmBarTabs>;

// Both tests must pass: the moc class name ending in ::TRealmTabBar and the qobject_cast. For
// every other object it returns null, leaving that object to other factories or Qt's default
// interface.
QAccessibleInterface* RealmTabsAccessibleFactory(const QString& className, QObject* object) {
    // moc names the class with its namespaces, however it spells the unnamed one.
    if (className.endsWith(QLatin1String("::TRealmTabBar")) && qobject_cast<TRealmTabBar*>(object) != nullptr)
        return new TRealmTabsAccessible(static_cast<TRealmTabBar*>(object));
    return nullptr;
}

// The tab widget with the realm tabs above.
class TRealmTabs : public QTabWidget {
public:
    explicit TRealmTabs(QWidget* parent) : QTabWidget(parent) {
        // A function-local static, so the factory is installed once per process however many
        // TRealmTabs are built.
        static const bool factoryInstalled = [] {
            QAccessible::installFactory(RealmTabsAccessibleFactory);
            return true;
        }();
        Q_UNUSED(factoryInstalled);
        // Qt requires the tab bar to be replaced before any tab is added; the constructor's addTab
        // calls come only after this.
        setTabBar(new TRealmTabBar(this));
    }
};

} // namespace

TArtifactsPage::TArtifactsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepArtifacts, rules, host, parent) {
    QGroupBox* gbArtifacts = MakeResourcesBox("gbArtifacts");
    QLabel* yours = Label(gbArtifacts, "lbYourArtifacts", tr("Your Artifacts"), 10, 18);
    lbArtifacts = ListBox(gbArtifacts, "lbArtifacts", 10, 34, 225, 191);
    Names(yours, lbArtifacts);
    // A double-click loads the chosen artifact back into its realm's inputs (lbArtifactsDblClick).
    ConnectCommand(lbArtifacts, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(),
                   &TArtifactsPage::lbArtifactsDblClick);

    pcArtifactRealm = Make<TRealmTabs>(gbArtifacts, "pcArtifactRealm");
    pcArtifactRealm->setGeometry(245, 16, 201, 175);
    // Three realm tabs must fit the editor's width without scroll buttons.
    pcArtifactRealm->setUsesScrollButtons(false);
    pcArtifactRealm->setElideMode(Qt::ElideNone);
    // The tab bar draws the tabs, so it is the one that needs the style; a
    // style given to the tab widget does not reach it.
    auto* compact = new TCompactTabStyle;
    // QWidget::setStyle does not take ownership of a style, so parenting it to the tab widget
    // deletes it along with the tab widget.
    compact->setParent(pcArtifactRealm);
    pcArtifactRealm->setStyle(compact);
    pcArtifactRealm->tabBar()->setStyle(compact);
    // Each array is indexed by realm, the same index as the tab's position and as Realms[r].
    const char* pageNames[3] = {"tsCorporealArtifact", "tsEtherealArtifact", "tsCelestialArtifact"};
    const char* descriptionLabels[3] = {"lbCorporealArtifactDescription", "lbEtherealArtifactDescription",
                                        "lbCelestialArtifactDescription"};
    const char* descriptionEdits[3] = {"edCorporealArtifactDescription", "edEtherealArtifactDescription",
                                       "edCelestialArtifactDescription"};
    const char* levelLabels[3] = {"lbCorporealArtifactLevel", "lbEtherealArtifactLevel", "lbCelestialArtifactLevel"};
    const char* levelEdits[3] = {"edCorporealArtifactLevel", "edEtherealArtifactLevel", "edCelestialArtifactLevel"};
    QWidget* realmPages[3] = {};
    for (int r = 0; r < 3; ++r) {
        // Made without a parent; addTab reparents the page into the tab widget.
        realmPages[r] = Make<QWidget>(nullptr, pageNames[r]);
        pcArtifactRealm->addTab(realmPages[r], Q(Realms[static_cast<std::size_t>(r)]));
        QLabel* description = Label(realmPages[r], descriptionLabels[r], tr("Description"), 8, 14);
        edArtifactDescription[r] = Edit(realmPages[r], descriptionEdits[r], 74, 10, 113);
        Names(description, edArtifactDescription[r]);
        // Below the skill or song, which take two lines.
        const int levelTop = r == 0 ? 38 : 76;
        QLabel* level = Label(realmPages[r], levelLabels[r], tr("Level"), 8, levelTop + 4);
        edArtifactLevel[r] = Edit(realmPages[r], levelEdits[r], 74, levelTop, 33);
        Names(level, edArtifactLevel[r]);
    }
    QLabel* skill = Label(realmPages[1], "lbEtherealArtifactSkill", tr("Skill"), 8, 48);
    cbEtherealArtifactSkill = DropDown<TChoiceBox>(realmPages[1], "cbEtherealArtifactSkill", 74, 38, 113);
    Names(skill, cbEtherealArtifactSkill);
    cbEtherealArtifactSkill->resize(113, TwoLineHeight);
    QLabel* song = Label(realmPages[2], "lbCelestialArtifactSong", tr("Song"), 8, 48);
    cbCelestialArtifactSong = DropDown<TChoiceBox>(realmPages[2], "cbCelestialArtifactSong", 74, 38, 113);
    Names(song, cbCelestialArtifactSong);
    cbCelestialArtifactSong->resize(113, TwoLineHeight);
    // Toggling runs cbCelestialArtifactReliquaryClick, which keeps the drawn box enabled only
    // while this one is checked.
    cbCelestialArtifactReliquary = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactReliquary");
    cbCelestialArtifactReliquary->setText(tr("&Is reliquary"));
    cbCelestialArtifactReliquary->setGeometry(8, 104, 84, 20);
    ConnectCommand(cbCelestialArtifactReliquary, &QCheckBox::toggled, TUndoStep::Unnamed(),
                   &TArtifactsPage::cbCelestialArtifactReliquaryClick);
    cbCelestialArtifactCanBeDrawned = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactCanBeDrawned");
    cbCelestialArtifactCanBeDrawned->setGeometry(98, 104, 18, 20);
    // Starts disabled because the reliquary box starts unchecked.
    cbCelestialArtifactCanBeDrawned->setEnabled(false);
    // The check box's caption is this label, and so is its mnemonic.
    Label(realmPages[2], "lbCelestialArtifactCanBeDrawned", tr("Its essence\ncan be &drawn"), 118, 100)
        ->setBuddy(cbCelestialArtifactCanBeDrawned);
    // Turning the tab clears every realm's inputs, except while programArtifactPage_ is set.
    ConnectCommand(pcArtifactRealm, &QTabWidget::currentChanged, TUndoStep::Unnamed(),
                   &TArtifactsPage::pcArtifactRealmChange);

    auto* remove = Button(gbArtifacts, "btArtifactRemove", tr("&Remove Artifact"), 245, 198, 98, 25);
    // QT_TRANSLATE_NOOP only marks the undo step's name for translation in the TUndoStep context;
    // it is not translated here.
    ConnectCommand(remove, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Remove Artifact"),
                   &TArtifactsPage::btArtifactRemoveClick);
    auto* buy = Button(gbArtifacts, "btArtifactBuy", tr("&Buy Artifact"), 348, 198, 98, 25);
    ConnectCommand(buy, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Buy Artifact"),
                   &TArtifactsPage::btArtifactBuyClick);

    // Named for what it chooses: without a name of its own the tab list
    // would be read by its current tab, and the frame that passes the focus
    // on to it by the resource points of the group it stands in.
    const QString realmName = tr("Artifact realm");
    pcArtifactRealm->setAccessibleName(realmName);
    pcArtifactRealm->tabBar()->setAccessibleName(realmName);

    const char* priceNames[3] = {"lbCorporealArtifactPrice", "lbEtherealArtifactPrice", "lbCelestialArtifactPrice"};
    // Each price sits below the last input of its page. Celestial's sits at 128, clear of the
    // check boxes at 104 that are 20 high.
    const int priceTops[3] = {66, 102, 128};
    for (int r = 0; r < 3; ++r) {
        lbArtifactPrice[r] = MakePriceLabel(realmPages[r], priceNames[r], 8, priceTops[r], 180);
        // Any edit to a realm's fields, drop-downs or boxes, and any tab switch, recomputes the
        // shown price.
        connect(edArtifactDescription[r], &QLineEdit::textChanged, this, &TArtifactsPage::ShowBuyPrice);
        connect(edArtifactLevel[r], &QLineEdit::textChanged, this, &TArtifactsPage::ShowBuyPrice);
    }
    connect(cbEtherealArtifactSkill, &QComboBox::currentIndexChanged, this, &TArtifactsPage::ShowBuyPrice);
    connect(cbCelestialArtifactSong, &QComboBox::currentIndexChanged, this, &TArtifactsPage::ShowBuyPrice);
    for (QCheckBox* box : {cbCelestialArtifactReliquary, cbCelestialArtifactCanBeDrawned})
        connect(box, &QCheckBox::toggled, this, &TArtifactsPage::ShowBuyPrice);
    connect(pcArtifactRealm, &QTabWidget::currentChanged, this, &TArtifactsPage::ShowBuyPrice);

    Grow(gbArtifacts, grow::All);
    Grow(lbArtifacts, grow::All);
    Grow(pcArtifactRealm, grow::RightColumn);
    Grow(remove, grow::BottomRight);
    Grow(buy, grow::BottomRight);

    for (int r = 0; r < 3; ++r) edArtifactDescription[r]->setToolTip(tr("The artifact's name; the same name changes the one you hold."));
    edArtifactLevel[0]->setToolTip(tr("A corporeal artifact costs its level in points, at least 1."));
    edArtifactLevel[1]->setToolTip(tr("An ethereal artifact costs 2 points a level and serves a skill."));
    edArtifactLevel[2]->setToolTip(tr("A celestial artifact costs 3 points a level, 5 as a reliquary, 6 if its essence "
                                      "can be drawn; it holds a song."));
    cbEtherealArtifactSkill->setToolTip(tr("The skill the artifact serves."));
    cbCelestialArtifactSong->setToolTip(tr("The song the artifact holds."));
    cbCelestialArtifactReliquary->setToolTip(tr("A reliquary costs 5 points a level instead of 3."));
    cbCelestialArtifactCanBeDrawned->setToolTip(tr("A reliquary whose essence can be drawn costs 6 points a level."));
}

// The description edit of the current realm. When currentIndex is -1 (no tab) or otherwise out of
// 0..2, it falls back to the corporeal one.
QWidget* TArtifactsPage::FirstField() const {
    const int realm = pcArtifactRealm->currentIndex();
    return edArtifactDescription[realm >= 0 && realm <= 2 ? realm : 0];
}

// Only the current tab shows a price: the other two labels are emptied. With no current tab all
// three are emptied and nothing is priced. The purchase is captured by value into the callable
// ShowPrice runs.
void TArtifactsPage::ShowBuyPrice() {
    const int realm = pcArtifactRealm->currentIndex();
    for (int r = 0; r < 3; ++r)
        if (r != realm) lbArtifactPrice[r]->clear();
    if (realm < 0 || realm > 2) return;
    const TArtifactPurchase purchase = Purchase(realm);
    ShowPrice(lbArtifactPrice[realm], [purchase](TCreationRules& r) { return r.BuyArtifact(purchase); });
}

// The realm must be 0..2, which callers check. Skill applies only to realm 1, and song and the two
// boxes only to realm 2; the rest keep TArtifactPurchase's defaults.
TArtifactPurchase TArtifactsPage::Purchase(int realm) const {
    TArtifactPurchase purchase;
    purchase.Realm = static_cast<std::uint8_t>(realm);
    purchase.Description = S(edArtifactDescription[realm]->text());
    purchase.Level = S(edArtifactLevel[realm]->text());
    if (realm == 1) purchase.SkillPosition = Chosen(cbEtherealArtifactSkill);
    if (realm == 2) {
        purchase.SongPosition = Chosen(cbCelestialArtifactSong);
        purchase.IsReliquary = cbCelestialArtifactReliquary->isChecked();
        purchase.EssenceCanBeDrawn = cbCelestialArtifactCanBeDrawned->isChecked();
    }
    return purchase;
}

void TArtifactsPage::Fill() { tsArtifactsShow(); }

void TArtifactsPage::FillArtifactList() { FillList(lbArtifacts, Views().OwnedArtifacts()); }

// Order matters. The tab is reset to corporeal under the flag, so the inputs are not wiped. The
// drop-downs are then refilled with no choice made (-1). Then the list is refilled, and the price
// is shown last so that it reflects the refilled drop-downs.
void TArtifactsPage::tsArtifactsShow() {
    RefreshResourcePoints();
    {
        // The rollback restores the flag's previous value when the block ends, not simply false.
        const QScopedValueRollback<bool> turning(programArtifactPage_, true);
        pcArtifactRealm->setCurrentIndex(0);
    }
    cbEtherealArtifactSkill->clear();
    cbEtherealArtifactSkill->addItems(Texts(Views().SkillChoices()));
    cbEtherealArtifactSkill->setCurrentIndex(-1);
    cbCelestialArtifactSong->clear();
    cbCelestialArtifactSong->addItems(Texts(Views().ArtifactSongChoices()));
    cbCelestialArtifactSong->setCurrentIndex(-1);
    FillArtifactList();
    ShowBuyPrice();
}

// Clears all three realms, not just the current one.
void TArtifactsPage::ClearArtifactInputs() {
    for (int r = 0; r < 3; ++r) {
        edArtifactDescription[r]->clear();
        edArtifactLevel[r]->clear();
    }
    cbEtherealArtifactSkill->setCurrentIndex(-1);
    cbCelestialArtifactSong->setCurrentIndex(-1);
    cbCelestialArtifactReliquary->setChecked(false);
    cbCelestialArtifactCanBeDrawned->setChecked(false);
}

// Reached only when the user turns the tab.
void TArtifactsPage::pcArtifactRealmChange(int) {
    if (!programArtifactPage_) ClearArtifactInputs();
}

void TArtifactsPage::cbCelestialArtifactReliquaryClick() {
    const bool reliquary = cbCelestialArtifactReliquary->isChecked();
    // Unchecking the reliquary also unchecks the drawn box, so a non-reliquary never carries
    // EssenceCanBeDrawn.
    if (!reliquary) cbCelestialArtifactCanBeDrawned->setChecked(false);
    cbCelestialArtifactCanBeDrawned->setEnabled(reliquary);
}

// An empty string from BuyArtifact means the purchase went through. Otherwise the error goes to
// RefuseAt with two pairs: the level refusal paired with the level edit, and the binding refusal
// paired with the skill drop-down (ethereal) or the song drop-down. On success the inputs are
// kept, and points, list and price are refreshed.
void TArtifactsPage::btArtifactBuyClick() {
    const int realm = pcArtifactRealm->currentIndex();
    if (realm < 0 || realm > 2) return;
    const TArtifactPurchase purchase = Purchase(realm);
    const std::string error = rules_.BuyArtifact(purchase);
    if (!error.empty()) {
        QWidget* binding = realm == 1 ? static_cast<QWidget*>(cbEtherealArtifactSkill) : cbCelestialArtifactSong;
        return RefuseAt(error, {{ArtifactLevelRefusal(ReadWholeNumber(purchase.Level)), edArtifactLevel[realm]},
                                {ArtifactBindingRefusal(purchase.Realm, purchase.SkillPosition.has_value(),
                                                        purchase.SongPosition.has_value()),
                                 binding}});
    }
    RefreshResourcePoints();
    FillArtifactList();
    ShowBuyPrice();
}

void TArtifactsPage::btArtifactRemoveClick() {
    // The price is shown again even when nothing was removed.
    if (RemoveSelectedResource(lbArtifacts)) FillArtifactList();
    ShowBuyPrice();
}

void TArtifactsPage::lbArtifactsDblClick() {
    const TArtifact* artifact = Selected<TArtifact>(lbArtifacts, rules_.Character());
    if (artifact == nullptr) return;
    const TArtifactInputs inputs = Views().ArtifactInputsFor(*artifact);
    // Realms beyond 2 have no tab and are ignored.
    if (inputs.Realm > 2) return;
    {
        const QScopedValueRollback<bool> turning(programArtifactPage_, true);
        // Turned under the flag so the change of tab keeps the inputs about to be filled.
        pcArtifactRealm->setCurrentIndex(inputs.Realm);
    }
    SetFieldText(edArtifactDescription[inputs.Realm], Q(inputs.Description));
    edArtifactLevel[inputs.Realm]->setText(Q(inputs.Level));
    // With no SkillPosition, the drop-down keeps whatever it showed.
    if (inputs.Realm == 1 && inputs.SkillPosition) cbEtherealArtifactSkill->setCurrentIndex(*inputs.SkillPosition);
    if (inputs.Realm == 2) {
        if (inputs.SongPosition) cbCelestialArtifactSong->setCurrentIndex(*inputs.SongPosition);
        // Clearing both boxes first makes setChecked(inputs.IsReliquary) a real change whenever it
        // is true. That way toggled fires and cbCelestialArtifactReliquaryClick enables the drawn
        // box before it is set.
        cbCelestialArtifactReliquary->setChecked(false);
        cbCelestialArtifactCanBeDrawned->setChecked(false);
        cbCelestialArtifactReliquary->setChecked(inputs.IsReliquary);
        cbCelestialArtifactCanBeDrawned->setChecked(inputs.EssenceCanBeDrawn);
    }
}

} // namespace halvane

#include "uArtifactsPage.moc"
