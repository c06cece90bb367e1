// The Artifacts step: one realm tab each for the three kinds of artifact.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"
#include "gui/wizard/uChoiceBox.h"

#include <QCheckBox>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace halvane {

using namespace wizard_kit;

namespace {

// The realm tabs of the artifact editor with less padding around their captions.
class TCompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void TfrmCharacterCreation::BuildArtifactsPage(QWidget* page) {
    artifacts_.gbArtifacts = Group(page, "gbArtifacts", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(artifacts_.gbArtifacts, "lbYourArtifacts", QStringLiteral("Your Artifacts"), 10, 18);
    artifacts_.lbArtifacts = ListBox(artifacts_.gbArtifacts, "lbArtifacts", 10, 34, 225, 191);
    guard_.Connect(artifacts_.lbArtifacts, &QListWidget::itemDoubleClicked, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::lbArtifactsDblClick);

    artifacts_.pcArtifactRealm = Make<QTabWidget>(artifacts_.gbArtifacts, "pcArtifactRealm");
    artifacts_.pcArtifactRealm->setGeometry(245, 16, 201, 175);
    // Three realm tabs must fit the editor's width without scroll buttons.
    artifacts_.pcArtifactRealm->setUsesScrollButtons(false);
    artifacts_.pcArtifactRealm->setElideMode(Qt::ElideNone);
    // The tab bar draws the tabs, so it is the one that needs the style; a
    // style given to the tab widget does not reach it.
    auto* compact = new TCompactTabStyle;
    compact->setParent(artifacts_.pcArtifactRealm);
    artifacts_.pcArtifactRealm->setStyle(compact);
    artifacts_.pcArtifactRealm->tabBar()->setStyle(compact);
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
        artifacts_.pcArtifactRealm->addTab(realmPages[r], Q(Realms[static_cast<std::size_t>(r)]));
        Label(realmPages[r], descriptionLabels[r], QStringLiteral("Description"), 8, 14);
        artifacts_.edArtifactDescription[r] = Edit(realmPages[r], descriptionEdits[r], 74, 10, 113);
        const int levelTop = r == 0 ? 38 : 66;
        Label(realmPages[r], levelLabels[r], QStringLiteral("Level"), 8, levelTop + 4);
        artifacts_.edArtifactLevel[r] = Edit(realmPages[r], levelEdits[r], 74, levelTop, 33);
    }
    Label(realmPages[1], "lbEtherealArtifactSkill", QStringLiteral("Skill"), 8, 42);
    artifacts_.cbEtherealArtifactSkill = DropDown<TChoiceBox>(realmPages[1], "cbEtherealArtifactSkill", 74, 38, 113);
    Label(realmPages[2], "lbCelestialArtifactSong", QStringLiteral("Song"), 8, 42);
    artifacts_.cbCelestialArtifactSong = DropDown<TChoiceBox>(realmPages[2], "cbCelestialArtifactSong", 74, 38, 113);
    artifacts_.cbCelestialArtifactReliquary = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactReliquary");
    artifacts_.cbCelestialArtifactReliquary->setText(QStringLiteral("Is reliquary"));
    artifacts_.cbCelestialArtifactReliquary->setGeometry(8, 100, 84, 20);
    guard_.Connect(artifacts_.cbCelestialArtifactReliquary, &QCheckBox::toggled, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::cbCelestialArtifactReliquaryClick);
    artifacts_.cbCelestialArtifactCanBeDrawned = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactCanBeDrawned");
    artifacts_.cbCelestialArtifactCanBeDrawned->setGeometry(98, 100, 18, 20);
    artifacts_.cbCelestialArtifactCanBeDrawned->setEnabled(false);
    Label(realmPages[2], "lbCelestialArtifactCanBeDrawned", QStringLiteral("Its essence\ncan be drawned"), 118, 96);
    guard_.Connect(artifacts_.pcArtifactRealm, &QTabWidget::currentChanged, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::pcArtifactRealmChange);

    auto* remove = Button(artifacts_.gbArtifacts, "btArtifactRemove", QStringLiteral("&Remove Artifact"), 245, 198, 98, 25);
    guard_.Connect(remove, &QPushButton::clicked, this, "Remove Artifact", &TfrmCharacterCreation::btArtifactRemoveClick);
    auto* buy = Button(artifacts_.gbArtifacts, "btArtifactBuy", QStringLiteral("&Buy Artifact"), 348, 198, 98, 25);
    guard_.Connect(buy, &QPushButton::clicked, this, "Buy Artifact", &TfrmCharacterCreation::btArtifactBuyClick);
}

void TfrmCharacterCreation::FillArtifactList() { FillList(artifacts_.lbArtifacts, rules_->OwnedArtifacts()); }

void TfrmCharacterCreation::tsArtifactsShow() {
    RefreshResourcePoints();
    programArtifactPage_ = true;
    artifacts_.pcArtifactRealm->setCurrentIndex(0);
    programArtifactPage_ = false;
    artifacts_.cbEtherealArtifactSkill->clear();
    artifacts_.cbEtherealArtifactSkill->addItems(Texts(rules_->SkillChoices()));
    artifacts_.cbEtherealArtifactSkill->setCurrentIndex(-1);
    artifacts_.cbCelestialArtifactSong->clear();
    artifacts_.cbCelestialArtifactSong->addItems(Texts(rules_->ArtifactSongChoices()));
    artifacts_.cbCelestialArtifactSong->setCurrentIndex(-1);
    FillArtifactList();
}

void TfrmCharacterCreation::ClearArtifactInputs() {
    for (int r = 0; r < 3; ++r) {
        artifacts_.edArtifactDescription[r]->clear();
        artifacts_.edArtifactLevel[r]->clear();
    }
    artifacts_.cbEtherealArtifactSkill->setCurrentIndex(-1);
    artifacts_.cbCelestialArtifactSong->setCurrentIndex(-1);
    artifacts_.cbCelestialArtifactReliquary->setChecked(false);
    artifacts_.cbCelestialArtifactCanBeDrawned->setChecked(false);
}

void TfrmCharacterCreation::pcArtifactRealmChange(int) {
    if (!programArtifactPage_) ClearArtifactInputs();
}

void TfrmCharacterCreation::cbCelestialArtifactReliquaryClick() {
    const bool reliquary = artifacts_.cbCelestialArtifactReliquary->isChecked();
    if (!reliquary) artifacts_.cbCelestialArtifactCanBeDrawned->setChecked(false);
    artifacts_.cbCelestialArtifactCanBeDrawned->setEnabled(reliquary);
}

void TfrmCharacterCreation::btArtifactBuyClick() {
    const int realm = artifacts_.pcArtifactRealm->currentIndex();
    if (realm < 0 || realm > 2) return;
    TArtifactPurchase purchase;
    purchase.Realm = static_cast<std::uint8_t>(realm);
    purchase.Description = S(artifacts_.edArtifactDescription[realm]->text());
    purchase.Level = S(artifacts_.edArtifactLevel[realm]->text());
    if (realm == 1) purchase.SkillPosition = Chosen(artifacts_.cbEtherealArtifactSkill);
    if (realm == 2) {
        purchase.SongPosition = Chosen(artifacts_.cbCelestialArtifactSong);
        purchase.IsReliquary = artifacts_.cbCelestialArtifactReliquary->isChecked();
        purchase.EssenceCanBeDrawn = artifacts_.cbCelestialArtifactCanBeDrawned->isChecked();
    }
    const std::string error = rules_->BuyArtifact(purchase);
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillArtifactList();
}

void TfrmCharacterCreation::btArtifactRemoveClick() {
    if (RemoveSelectedResource(artifacts_.lbArtifacts)) FillArtifactList();
}

void TfrmCharacterCreation::lbArtifactsDblClick() {
    const TArtifact* artifact = Selected<TArtifact>(artifacts_.lbArtifacts, rules_->Character());
    if (artifact == nullptr) return;
    const TArtifactInputs inputs = rules_->ArtifactInputsFor(*artifact);
    if (inputs.Realm > 2) return;
    programArtifactPage_ = true;
    artifacts_.pcArtifactRealm->setCurrentIndex(inputs.Realm);
    programArtifactPage_ = false;
    artifacts_.edArtifactDescription[inputs.Realm]->setText(Q(inputs.Description));
    artifacts_.edArtifactLevel[inputs.Realm]->setText(Q(inputs.Level));
    if (inputs.Realm == 1 && inputs.SkillPosition) artifacts_.cbEtherealArtifactSkill->setCurrentIndex(*inputs.SkillPosition);
    if (inputs.Realm == 2) {
        if (inputs.SongPosition) artifacts_.cbCelestialArtifactSong->setCurrentIndex(*inputs.SongPosition);
        artifacts_.cbCelestialArtifactReliquary->setChecked(false);
        artifacts_.cbCelestialArtifactCanBeDrawned->setChecked(false);
        artifacts_.cbCelestialArtifactReliquary->setChecked(inputs.IsReliquary);
        artifacts_.cbCelestialArtifactCanBeDrawned->setChecked(inputs.EssenceCanBeDrawn);
    }
}

} // namespace halvane
