// The Vessels and Servants step.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

void TfrmCharacterCreation::BuildVesselsPage(QWidget* page) {
    vessels_.gbVesselsAndServants = Group(page, "gbVesselsAndServants", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(vessels_.gbVesselsAndServants, "lbYourVessels", QStringLiteral("Your Vessels"), 10, 18);
    vessels_.lbVessels = ListBox(vessels_.gbVesselsAndServants, "lbVessels", 10, 34, 228, 86);
    guard_.Connect(vessels_.lbVessels, &QListWidget::itemDoubleClicked, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::lbVesselsDblClick);
    Label(vessels_.gbVesselsAndServants, "lbYourServants", QStringLiteral("Your Servants"), 10, 124);
    vessels_.lbServants = ListBox(vessels_.gbVesselsAndServants, "lbServants", 10, 140, 228, 85);
    guard_.Connect(vessels_.lbServants, &QListWidget::itemDoubleClicked, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::lbServantsDblClick);

    QGroupBox* editor =
        Group(vessels_.gbVesselsAndServants, "gbVesselOrServant", QStringLiteral("Vessel/Servant"), 246, 12, 201, 217);
    vessels_.rgVesselOrServant = RadioGroup(editor, "rgVesselOrServant", QString(),
                                   {QStringLiteral("Vessel"), QStringLiteral("Servant")}, 2, 8, 11, 185, 33);
    guard_.Connect(vessels_.rgVesselOrServant, &TRadioGroup::Click, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::rgVesselOrServantClick);
    Label(editor, "lbVesselOrServantDescription", QStringLiteral("Description"), 8, 52);
    vessels_.edVesselOrServantDescription = Edit(editor, "edVesselOrServantDescription", 72, 48, 120);
    vessels_.lbVesselOrServantLevel = Label(editor, "lbVesselOrServantLevel", QStringLiteral("Level"), 39, 84);
    vessels_.edVesselOrServantLevel = Edit(editor, "edVesselOrServantLevel", 72, 80, 25);
    vessels_.lbVesselCharismaLevel = Label(editor, "lbVesselCharismaLevel", QStringLiteral("Charisma lvl."), 6, 116);
    vessels_.edVesselCharismaLevel = Edit(editor, "edVesselCharismaLevel", 72, 112, 25);
    vessels_.lbServantClass = Label(editor, "lbServantClass", QStringLiteral("Class"), 38, 116);
    vessels_.lbServantClass->hide();
    vessels_.cbServantClass = DropDown(editor, "cbServantClass", 72, 112, 121);
    vessels_.cbServantClass->hide();
    vessels_.lbVesselRoleLevel = Label(editor, "lbVesselRoleLevel", QStringLiteral("Role lvl."), 28, 148);
    vessels_.edVesselRoleLevel = Edit(editor, "edVesselRoleLevel", 72, 144, 25);
    vessels_.lbVesselStatus = Label(editor, "lbVesselStatus", QStringLiteral("Status"), 120, 148);
    vessels_.edVesselStatus = Edit(editor, "edVesselStatus", 160, 144, 25);
    vessels_.btVesselOrServantBuy = Button(editor, "btVesselOrServantBuy", QStringLiteral("Buy Vessel/Servant"), 8, 184, 89, 25);
    guard_.Connect(vessels_.btVesselOrServantBuy, &QPushButton::clicked, this, TUndoStep::CaptionOf(*vessels_.btVesselOrServantBuy), &TfrmCharacterCreation::btVesselOrServantBuyClick);
    vessels_.btVesselOrServantRemove =
        Button(editor, "btVesselOrServantRemove", QStringLiteral("Remove Vessel/Servant"), 104, 184, 89, 25);
    guard_.Connect(vessels_.btVesselOrServantRemove, &QPushButton::clicked, this, TUndoStep::CaptionOf(*vessels_.btVesselOrServantRemove), &TfrmCharacterCreation::btVesselOrServantRemoveClick);
}

void TfrmCharacterCreation::FillVesselLists() {
    FillList(vessels_.lbVessels, rules_->OwnedVessels());
    FillList(vessels_.lbServants, rules_->OwnedServants());
}

void TfrmCharacterCreation::tbVesselAndServantShow() {
    RefreshResourcePoints();
    vessels_.rgVesselOrServant->SetItemIndex(0);
    vessels_.cbServantClass->clear();
    for (std::string_view row : ServantClasses) vessels_.cbServantClass->addItem(Q(row));
    vessels_.cbServantClass->setCurrentIndex(-1);
    FillVesselLists();
}

void TfrmCharacterCreation::rgVesselOrServantClick() {
    const int mode = vessels_.rgVesselOrServant->ItemIndex();
    if (mode < 0) return;
    const auto layout = rules_->VesselEditorLayout(mode == 1 ? TVesselMode::Servant : TVesselMode::Vessel);
    if (!layout) return;
    for (QLineEdit* edit : {vessels_.edVesselOrServantDescription, vessels_.edVesselOrServantLevel, vessels_.edVesselCharismaLevel,
                            vessels_.edVesselRoleLevel, vessels_.edVesselStatus})
        edit->clear();
    vessels_.cbServantClass->setCurrentIndex(-1);
    vessels_.edVesselOrServantDescription->setReadOnly(!layout->DescriptionEditable);
    vessels_.edVesselOrServantDescription->setText(Q(layout->Description));
    SetShown({vessels_.lbVesselOrServantLevel, vessels_.edVesselOrServantLevel}, layout->LevelShown);
    SetShown({vessels_.lbVesselCharismaLevel, vessels_.edVesselCharismaLevel}, layout->CharismaShown);
    SetShown({vessels_.lbVesselRoleLevel, vessels_.edVesselRoleLevel}, layout->RoleLevelShown);
    SetShown({vessels_.lbVesselStatus, vessels_.edVesselStatus}, layout->StatusShown);
    SetShown({vessels_.lbServantClass, vessels_.cbServantClass}, layout->ClassShown);
    vessels_.btVesselOrServantBuy->setText(Q(layout->BuyCaption));
    vessels_.btVesselOrServantRemove->setText(Q(layout->RemoveCaption));
    vessels_.btVesselOrServantRemove->setVisible(layout->RemoveShown);
}

void TfrmCharacterCreation::btVesselOrServantBuyClick() {
    const THalvaneCharacter& c = rules_->Character();
    if (!c.Concept) return;
    const int mode = vessels_.rgVesselOrServant->ItemIndex();
    std::string error;
    if (mode == 1) {
        error = rules_->BuyServant(Chosen(vessels_.cbServantClass), S(vessels_.edVesselOrServantDescription->text()),
                                   S(vessels_.edVesselOrServantLevel->text()));
    } else if (mode == 0 && IsCelestialConcept(*c.Concept)) {
        error = rules_->BuyVessel(S(vessels_.edVesselOrServantDescription->text()), S(vessels_.edVesselOrServantLevel->text()),
                                  S(vessels_.edVesselCharismaLevel->text()), S(vessels_.edVesselRoleLevel->text()),
                                  S(vessels_.edVesselStatus->text()));
    } else if (mode == 0) {
        error = rules_->AlterMortalVessel(S(vessels_.edVesselCharismaLevel->text()), S(vessels_.edVesselStatus->text()));
    } else {
        return;
    }
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillVesselLists();
}

void TfrmCharacterCreation::btVesselOrServantRemoveClick() {
    const int mode = vessels_.rgVesselOrServant->ItemIndex();
    if (mode < 0) return;
    if (RemoveSelectedResource(mode == 0 ? vessels_.lbVessels : vessels_.lbServants)) FillVesselLists();
}

void TfrmCharacterCreation::lbVesselsDblClick() {
    const TVessel* vessel = Selected<TVessel>(vessels_.lbVessels, rules_->Character());
    if (vessel == nullptr) return;
    vessels_.rgVesselOrServant->SetItemIndex(0);
    const TVesselInputs inputs = TCreationRules::VesselInputsFor(*vessel);
    vessels_.edVesselOrServantDescription->setText(Q(inputs.Description));
    vessels_.edVesselOrServantLevel->setText(Q(inputs.Level));
    vessels_.edVesselCharismaLevel->setText(Q(inputs.Charisma));
    vessels_.edVesselRoleLevel->setText(Q(inputs.RoleLevel));
    vessels_.edVesselStatus->setText(Q(inputs.Status));
}

void TfrmCharacterCreation::lbServantsDblClick() {
    const TServant* servant = Selected<TServant>(vessels_.lbServants, rules_->Character());
    if (servant == nullptr) return;
    vessels_.rgVesselOrServant->SetItemIndex(1);
    const TServantInputs inputs = TCreationRules::ServantInputsFor(*servant);
    vessels_.edVesselOrServantDescription->setText(Q(inputs.Description));
    vessels_.edVesselOrServantLevel->setText(Q(inputs.Level));
    vessels_.cbServantClass->setCurrentIndex(inputs.ClassPosition);
}

} // namespace halvane
