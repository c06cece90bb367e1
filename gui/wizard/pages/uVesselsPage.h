#pragma once
// The Vessels and Servants step.

#include "gui/wizard/pages/uWizardPage.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvane {

class TRadioGroup;

class TVesselsPage : public TWizardPage {
    Q_OBJECT
public:
    TVesselsPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    QWidget* FirstField() const override;

private:
    void tbVesselAndServantShow();
    void rgVesselOrServantClick();
    void btVesselOrServantBuyClick();
    void btVesselOrServantRemoveClick();
    void lbVesselsDblClick();
    void lbServantsDblClick();

    void FillVesselLists();
    // The Edit menu's name of the step the last Buy or Remove made, taken
    // when the command ends.
    std::string TakeDeed();

    std::string deed_;
    QListWidget* lbVessels = nullptr;
    QListWidget* lbServants = nullptr;
    TRadioGroup* rgVesselOrServant = nullptr;
    QLineEdit* edVesselOrServantDescription = nullptr;
    QLabel* lbVesselOrServantLevel = nullptr;
    QLineEdit* edVesselOrServantLevel = nullptr;
    QLabel* lbVesselCharismaLevel = nullptr;
    QLineEdit* edVesselCharismaLevel = nullptr;
    QLabel* lbServantClass = nullptr;
    QComboBox* cbServantClass = nullptr;
    QLabel* lbVesselRoleLevel = nullptr;
    QLineEdit* edVesselRoleLevel = nullptr;
    QLabel* lbVesselStatus = nullptr;
    QLineEdit* edVesselStatus = nullptr;
    QPushButton* btVesselOrServantBuy = nullptr;
    QPushButton* btVesselOrServantRemove = nullptr;

    // What Buy would do to the points with the inputs as they are.
    void ShowBuyPrice();
    QLabel* lbVesselOrServantPrice = nullptr;
};

} // namespace halvane
