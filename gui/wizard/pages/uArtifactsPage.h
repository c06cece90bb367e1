#pragma once
// The Artifacts step: one realm tab each for the three kinds of artifact.

#include "core/creation/uCreationRules.h"
#include "gui/wizard/pages/uWizardPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace halvane {

class TArtifactsPage : public TWizardPage {
    Q_OBJECT
public:
    TArtifactsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    QWidget* FirstField() const override;

private:
    void tsArtifactsShow();
    void pcArtifactRealmChange(int index);
    void cbCelestialArtifactReliquaryClick();
    void btArtifactBuyClick();
    void btArtifactRemoveClick();
    void lbArtifactsDblClick();

    void FillArtifactList();
    void ClearArtifactInputs();

    // Set while the page itself turns the realm tabs, which keeps the inputs
    // that a switch by the user empties.
    bool programArtifactPage_ = false;

    QListWidget* lbArtifacts = nullptr;
    QTabWidget* pcArtifactRealm = nullptr;
    QLineEdit* edArtifactDescription[3] = {};
    QLineEdit* edArtifactLevel[3] = {};
    QComboBox* cbEtherealArtifactSkill = nullptr;
    QComboBox* cbCelestialArtifactSong = nullptr;
    QCheckBox* cbCelestialArtifactReliquary = nullptr;
    QCheckBox* cbCelestialArtifactCanBeDrawned = nullptr;

    // What Buy would do to the points with the inputs as they are.
    void ShowBuyPrice();
    // What the inputs of realm's page would buy.
    TArtifactPurchase Purchase(int realm) const;
    QLabel* lbArtifactPrice[3] = {};
};

} // namespace halvane
