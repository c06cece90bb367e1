#include "gui/wizard/pages/uArtifactsPage.h"

#include "gui/wizard/pages/uPageKit.h"
#include "gui/wizard/uChoiceBox.h"
#include "gui/wizard/uWizardStyle.h"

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
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return TWizardStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TArtifactsPage::TArtifactsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepArtifacts, rules, host, parent) {
    QGroupBox* gbArtifacts = MakeResourcesBox("gbArtifacts");
    QLabel* yours = Label(gbArtifacts, "lbYourArtifacts", tr("Your Artifacts"), 10, 18);
    lbArtifacts = ListBox(gbArtifacts, "lbArtifacts", 10, 34, 225, 191);
    Names(yours, lbArtifacts);
    ConnectCommand(lbArtifacts, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(),
                   &TArtifactsPage::lbArtifactsDblClick);

    pcArtifactRealm = Make<QTabWidget>(gbArtifacts, "pcArtifactRealm");
    pcArtifactRealm->setGeometry(245, 16, 201, 175);
    // Three realm tabs must fit the editor's width without scroll buttons.
    pcArtifactRealm->setUsesScrollButtons(false);
    pcArtifactRealm->setElideMode(Qt::ElideNone);
    // The tab bar draws the tabs, so it is the one that needs the style; a
    // style given to the tab widget does not reach it.
    auto* compact = new TCompactTabStyle;
    compact->setParent(pcArtifactRealm);
    pcArtifactRealm->setStyle(compact);
    pcArtifactRealm->tabBar()->setStyle(compact);
    const char* pageNames[3] = {"tsCorporealArtifact", "tsEtherealArtifact", "tsCelestialArtifact"};
    const char* descriptionLabels[3] = {"lbCorporealArtifactDescription", "lbEtherealArtifactDescription",
                                        "lbCelestialArtifactDescription"};
    const char* descriptionEdits[3] = {"edCorporealArtifactDescription", "edEtherealArtifactDescription",
                                       "edCelestialArtifactDescription"};
    const char* levelLabels[3] = {"lbCorporealArtifactLevel", "lbEtherealArtifactLevel", "lbCelestialArtifactLevel"};
    const char* levelEdits[3] = {"edCorporealArtifactLevel", "edEtherealArtifactLevel", "edCelestialArtifactLevel"};
    QWidget* realmPages[3] = {};
    for (int r = 0; r < 3; ++r) {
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
    cbCelestialArtifactReliquary = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactReliquary");
    cbCelestialArtifactReliquary->setText(tr("&Is reliquary"));
    cbCelestialArtifactReliquary->setGeometry(8, 104, 84, 20);
    ConnectCommand(cbCelestialArtifactReliquary, &QCheckBox::toggled, TUndoStep::Unnamed(),
                   &TArtifactsPage::cbCelestialArtifactReliquaryClick);
    cbCelestialArtifactCanBeDrawned = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactCanBeDrawned");
    cbCelestialArtifactCanBeDrawned->setGeometry(98, 104, 18, 20);
    cbCelestialArtifactCanBeDrawned->setEnabled(false);
    // The check box's caption is this label, and so is its mnemonic.
    Label(realmPages[2], "lbCelestialArtifactCanBeDrawned", tr("Its essence\ncan be &drawn"), 118, 100)
        ->setBuddy(cbCelestialArtifactCanBeDrawned);
    ConnectCommand(pcArtifactRealm, &QTabWidget::currentChanged, TUndoStep::Unnamed(),
                   &TArtifactsPage::pcArtifactRealmChange);

    auto* remove = Button(gbArtifacts, "btArtifactRemove", tr("&Remove Artifact"), 245, 198, 98, 25);
    ConnectCommand(remove, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Remove Artifact"),
                   &TArtifactsPage::btArtifactRemoveClick);
    auto* buy = Button(gbArtifacts, "btArtifactBuy", tr("&Buy Artifact"), 348, 198, 98, 25);
    ConnectCommand(buy, &QPushButton::clicked, QT_TRANSLATE_NOOP("TUndoStep", "Buy Artifact"),
                   &TArtifactsPage::btArtifactBuyClick);
}

void TArtifactsPage::Fill() { tsArtifactsShow(); }

void TArtifactsPage::FillArtifactList() { FillList(lbArtifacts, Views().OwnedArtifacts()); }

void TArtifactsPage::tsArtifactsShow() {
    RefreshResourcePoints();
    {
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
}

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

void TArtifactsPage::pcArtifactRealmChange(int) {
    if (!programArtifactPage_) ClearArtifactInputs();
}

void TArtifactsPage::cbCelestialArtifactReliquaryClick() {
    const bool reliquary = cbCelestialArtifactReliquary->isChecked();
    if (!reliquary) cbCelestialArtifactCanBeDrawned->setChecked(false);
    cbCelestialArtifactCanBeDrawned->setEnabled(reliquary);
}

void TArtifactsPage::btArtifactBuyClick() {
    const int realm = pcArtifactRealm->currentIndex();
    if (realm < 0 || realm > 2) return;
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
    const std::string error = rules_.BuyArtifact(purchase);
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillArtifactList();
}

void TArtifactsPage::btArtifactRemoveClick() {
    if (RemoveSelectedResource(lbArtifacts)) FillArtifactList();
}

void TArtifactsPage::lbArtifactsDblClick() {
    const TArtifact* artifact = Selected<TArtifact>(lbArtifacts, rules_.Character());
    if (artifact == nullptr) return;
    const TArtifactInputs inputs = Views().ArtifactInputsFor(*artifact);
    if (inputs.Realm > 2) return;
    {
        const QScopedValueRollback<bool> turning(programArtifactPage_, true);
        pcArtifactRealm->setCurrentIndex(inputs.Realm);
    }
    SetFieldText(edArtifactDescription[inputs.Realm], Q(inputs.Description));
    edArtifactLevel[inputs.Realm]->setText(Q(inputs.Level));
    if (inputs.Realm == 1 && inputs.SkillPosition) cbEtherealArtifactSkill->setCurrentIndex(*inputs.SkillPosition);
    if (inputs.Realm == 2) {
        if (inputs.SongPosition) cbCelestialArtifactSong->setCurrentIndex(*inputs.SongPosition);
        cbCelestialArtifactReliquary->setChecked(false);
        cbCelestialArtifactCanBeDrawned->setChecked(false);
        cbCelestialArtifactReliquary->setChecked(inputs.IsReliquary);
        cbCelestialArtifactCanBeDrawned->setChecked(inputs.EssenceCanBeDrawn);
    }
}

} // namespace halvane
