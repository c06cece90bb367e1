/*
 * Builds the Vessels and Servants step: lists of owned vessels and servants above one editor whose
 * radio group picks the mode. The mode and the character's concept decide what Buy does: buy a
 * servant, buy a celestial's vessel, or alter a mortal's own body. Views().VesselEditorLayout
 * decides which fields the editor shows, its captions and whether the description can be typed.
 * Buy and Remove write deed_ while they run, and the undo step's name lambda takes it through
 * TakeDeed once the command ends, so the step is named after what was bought or removed.
 */
#include "gui/wizard/pages/uVesselsPage.h"

#include "gui/wizard/pages/uPageKit.h"
#include "core/creation/uCreationLimits.h"
#include "gui/wizard/uChoiceBox.h"

#include <QCoreApplication>

#include <utility>

namespace halvane {

using namespace wizard_kit;

TVesselsPage::TVesselsPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepVesselsAndServants, rules, host, parent) {
    QGroupBox* gbVesselsAndServants = MakeResourcesBox("gbVesselsAndServants");
    QLabel* vessels = Label(gbVesselsAndServants, "lbYourVessels", tr("Your Vessels"), 10, 18);
    lbVessels = ListBox(gbVesselsAndServants, "lbVessels", 10, 34, 228, 86);
    Names(vessels, lbVessels);
    ConnectCommand(lbVessels, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(), &TVesselsPage::lbVesselsDblClick);
    QLabel* servants = Label(gbVesselsAndServants, "lbYourServants", tr("Your Servants"), 10, 124);
    lbServants = ListBox(gbVesselsAndServants, "lbServants", 10, 140, 228, 85);
    Names(servants, lbServants);
    ConnectCommand(lbServants, &QListWidget::itemDoubleClicked, TUndoStep::Unnamed(),
                   &TVesselsPage::lbServantsDblClick);

    QGroupBox* editor = Group(gbVesselsAndServants, "gbVesselOrServant", tr("Vessel/Servant"), 246, 12, 201, 217);
    rgVesselOrServant =
        RadioGroup(editor, "rgVesselOrServant", QString(), {tr("Vessel"), tr("Servant")}, 2, 8, 11, 185, 33);
    ConnectCommand(rgVesselOrServant, &TRadioGroup::Click, TUndoStep::Unnamed(), &TVesselsPage::rgVesselOrServantClick);
    QLabel* description = Label(editor, "lbVesselOrServantDescription", tr("Description"), 8, 52);
    edVesselOrServantDescription = Edit(editor, "edVesselOrServantDescription", 72, 48, 120);
    Names(description, edVesselOrServantDescription);
    lbVesselOrServantLevel = Label(editor, "lbVesselOrServantLevel", tr("Level"), 39, 84);
    edVesselOrServantLevel = Edit(editor, "edVesselOrServantLevel", 72, 80, 25);
    Names(lbVesselOrServantLevel, edVesselOrServantLevel);
    lbVesselCharismaLevel = Label(editor, "lbVesselCharismaLevel", tr("Charisma lvl."), 6, 116);
    edVesselCharismaLevel = Edit(editor, "edVesselCharismaLevel", 72, 112, 25);
    Names(lbVesselCharismaLevel, edVesselCharismaLevel);
    lbServantClass = Label(editor, "lbServantClass", tr("Class"), 38, 129);
    lbServantClass->hide();
    // A servant has no role or status, so its class has their room too.
    cbServantClass = DropDown<TChoiceBox>(editor, "cbServantClass", 72, 112, 121);
    cbServantClass->resize(121, ThreeLineHeight);
    // Hidden until rgVesselOrServantClick shows it, along with its label, when the layout asks for
    // the class.
    cbServantClass->hide();
    // Named by its own label, not by the editor's frame.
    Names(lbServantClass, cbServantClass);
    lbVesselRoleLevel = Label(editor, "lbVesselRoleLevel", tr("Role lvl."), 28, 148);
    edVesselRoleLevel = Edit(editor, "edVesselRoleLevel", 72, 144, 25);
    Names(lbVesselRoleLevel, edVesselRoleLevel);
    lbVesselStatus = Label(editor, "lbVesselStatus", tr("Status"), 120, 148);
    edVesselStatus = Edit(editor, "edVesselStatus", 160, 144, 25);
    Names(lbVesselStatus, edVesselStatus);
    // Remove gets its mnemonic first, so Buy's can be chosen to avoid that letter.
    // rgVesselOrServantClick repeats this order for each mode's captions.
    const QString removeCaption = WithMnemonic(tr("Remove Vessel/Servant"));
    btVesselOrServantBuy = Button(editor, "btVesselOrServantBuy",
                                  WithMnemonic(tr("Buy Vessel/Servant"), MnemonicOf(removeCaption)), 8, 184, 89, 25);
    // The steps say what was bought or removed, not the button's caption.
    ConnectCommand(btVesselOrServantBuy, &QPushButton::clicked, TUndoStep::NamedBy([this] { return TakeDeed(); }),
                   &TVesselsPage::btVesselOrServantBuyClick);
    btVesselOrServantRemove = Button(editor, "btVesselOrServantRemove", removeCaption, 104, 184, 89, 25);
    ConnectCommand(btVesselOrServantRemove, &QPushButton::clicked, TUndoStep::NamedBy([this] { return TakeDeed(); }),
                   &TVesselsPage::btVesselOrServantRemoveClick);

    lbVesselOrServantPrice = MakePriceLabel(editor, "lbVesselOrServantPrice", 8, 166, 185);
    // Every typed field re-prices Buy, and so does a new class (connected below). A mode change
    // prices through rgVesselOrServantClick.
    for (QLineEdit* field : {edVesselOrServantDescription, edVesselOrServantLevel, edVesselCharismaLevel,
                             edVesselRoleLevel, edVesselStatus})
        connect(field, &QLineEdit::textChanged, this, &TVesselsPage::ShowBuyPrice);
    connect(cbServantClass, &QComboBox::currentIndexChanged, this, &TVesselsPage::ShowBuyPrice);

    // The two lists share the room the window gives them.
    Grow(gbVesselsAndServants, grow::All);
    Grow(lbVessels, {0, 0, 1, 0.5});
    Grow(servants, {0, 0.5, 0, 0.5});
    Grow(lbServants, {0, 0.5, 1, 1});
    Grow(editor, grow::RightColumn);

    rgVesselOrServant->setToolTip(tr("Whether you buy a vessel or a servant."));
    edVesselOrServantDescription->setToolTip(tr("The vessel or servant's name; the same name changes the one you hold."));
    edVesselOrServantLevel->setToolTip(tr("A vessel costs 3 points a level; a servant costs its level times its class, "
                                          "halved and rounded up. At least 1."));
    edVesselCharismaLevel->setToolTip(tr("Charisma costs 2 points a level, from -2 to 3."));
    edVesselRoleLevel->setToolTip(tr("The role's level, 0 or more; the role costs its level times its status, halved."));
    edVesselStatus->setToolTip(tr("The status in the role, not above the role's level."));
    cbServantClass->setToolTip(tr("The servant's class: the higher, the more each level costs."));
}

QWidget* TVesselsPage::FirstField() const { return rgVesselOrServant; }

void TVesselsPage::ShowBuyPrice() {
    const THalvaneCharacter& c = rules_.Character();
    const int mode = rgVesselOrServant->ItemIndex();
    // With no concept or no mode there is no Buy to price, so the label is emptied.
    if (!c.Concept || mode < 0) return lbVesselOrServantPrice->clear();
    const std::string description = S(edVesselOrServantDescription->text()), level = S(edVesselOrServantLevel->text()),
                      charisma = S(edVesselCharismaLevel->text()), role = S(edVesselRoleLevel->text()),
                      status = S(edVesselStatus->text());
    const std::optional<std::int32_t> servantClass = Chosen(cbServantClass);
    const bool celestial = IsCelestialConcept(*c.Concept);
    // The branches mirror btVesselOrServantBuyClick, so the preview prices the same call Buy would
    // make. A mortal's body uses only charisma and status.
    ShowPrice(lbVesselOrServantPrice, [=](TCreationRules& r) {
        if (mode == 1) return r.BuyServant(servantClass, description, level);
        if (celestial) return r.BuyVessel(description, level, charisma, role, status);
        return r.AlterMortalVessel(charisma, status);
    });
}

void TVesselsPage::Fill() { tbVesselAndServantShow(); }

void TVesselsPage::FillVesselLists() {
    FillList(lbVessels, Views().OwnedVessels());
    FillList(lbServants, Views().OwnedServants());
}

void TVesselsPage::tbVesselAndServantShow() {
    RefreshResourcePoints();
    // Each showing starts in Vessel mode with no class chosen.
    rgVesselOrServant->SetItemIndex(0);
    cbServantClass->clear();
    for (std::string_view row : ServantClasses) cbServantClass->addItem(Q(Tr("ServantClasses", row.data())));
    cbServantClass->setCurrentIndex(-1);
    // The editor as the record's concept has it, even where the mode stayed:
    // the record may have been replaced since (a mortal's body has its own name).
    rgVesselOrServantClick();
    // The lists are filled after the editor, from the character as it is now.
    FillVesselLists();
}

void TVesselsPage::rgVesselOrServantClick() {
    const int mode = rgVesselOrServant->ItemIndex();
    // With no mode, or no layout for it, the editor is left exactly as it was.
    if (mode < 0) return;
    const auto layout = Views().VesselEditorLayout(mode == 1 ? TVesselMode::Servant : TVesselMode::Vessel);
    if (!layout) return;
    for (QLineEdit* edit : {edVesselOrServantDescription, edVesselOrServantLevel, edVesselCharismaLevel,
                            edVesselRoleLevel, edVesselStatus})
        edit->clear();
    cbServantClass->setCurrentIndex(-1);
    // Read-only is set before the layout's description is written, so a fixed name fills a field
    // the player cannot edit.
    edVesselOrServantDescription->setReadOnly(!layout->DescriptionEditable);
    SetFieldText(edVesselOrServantDescription, Q(layout->Description));
    SetShown({lbVesselOrServantLevel, edVesselOrServantLevel}, layout->LevelShown);
    SetShown({lbVesselCharismaLevel, edVesselCharismaLevel}, layout->CharismaShown);
    SetShown({lbVesselRoleLevel, edVesselRoleLevel}, layout->RoleLevelShown);
    SetShown({lbVesselStatus, edVesselStatus}, layout->StatusShown);
    SetShown({lbServantClass, cbServantClass}, layout->ClassShown);
    // Remove takes its letter first and keeps it in every mode (R in
    // English); Buy takes another (B; Alter, which has neither a free A nor
    // a B, the V of Vessel).
    const QString removeCaption = WithMnemonic(Q(layout->RemoveCaption));
    btVesselOrServantBuy->setText(WithMnemonic(Q(layout->BuyCaption), MnemonicOf(removeCaption)));
    btVesselOrServantRemove->setText(removeCaption);
    // Remove is hidden in modes whose layout has nothing to remove.
    btVesselOrServantRemove->setVisible(layout->RemoveShown);
    ShowBuyPrice();
}

// std::exchange hands back the deed and leaves deed_ empty, so a command that sets no deed is not
// named after an earlier one.
std::string TVesselsPage::TakeDeed() { return std::exchange(deed_, {}); }

void TVesselsPage::btVesselOrServantBuyClick() {
    const THalvaneCharacter& c = rules_.Character();
    if (!c.Concept) return;
    const int mode = rgVesselOrServant->ItemIndex();
    const QString name = edVesselOrServantDescription->text();
    // Each branch sets deed_ before the rules call, so a refused Buy still names its step. A mode
    // below 0 returns with no deed and no change.
    std::string error;
    if (mode == 1) {
        deed_ = S(QCoreApplication::translate("TUndoStep", "Buy Servant %1", "the servant's description").arg(name));
        error = rules_.BuyServant(Chosen(cbServantClass), S(edVesselOrServantDescription->text()),
                                  S(edVesselOrServantLevel->text()));
    } else if (mode == 0 && IsCelestialConcept(*c.Concept)) {
        deed_ = S(QCoreApplication::translate("TUndoStep", "Buy Vessel %1", "the vessel's description").arg(name));
        error = rules_.BuyVessel(S(edVesselOrServantDescription->text()), S(edVesselOrServantLevel->text()),
                                 S(edVesselCharismaLevel->text()), S(edVesselRoleLevel->text()),
                                 S(edVesselStatus->text()));
    } else if (mode == 0) {
        // A mortal has no vessel to buy, only its own body to alter, so only charisma and status
        // go to the rules.
        deed_ = S(QCoreApplication::translate("TUndoStep", "Alter Vessel %1", "a mortal's body, by its description")
                      .arg(name));
        error = rules_.AlterMortalVessel(S(edVesselCharismaLevel->text()), S(edVesselStatus->text()));
    } else {
        return;
    }
    if (!error.empty()) {
        // Each field is paired with the words its own limit would give for what it now holds, and
        // RefuseAt focuses the first visible field whose words equal the error. The role is read
        // once because the status limit depends on it.
        const std::int32_t level = ReadWholeNumber(S(edVesselOrServantLevel->text()));
        const std::int32_t role = ReadWholeNumber(S(edVesselRoleLevel->text()));
        // Outside Servant mode the class's words are empty, and empty words never match, so the
        // class drop-down is never focused for a vessel.
        return RefuseAt(error, {{mode == 1 ? ServantClassRefusal(Chosen(cbServantClass)) : std::string(), cbServantClass},
                                {mode == 1 ? ServantLevelRefusal(level) : VesselLevelRefusal(level), edVesselOrServantLevel},
                                {CharismaRefusal(ReadWholeNumber(S(edVesselCharismaLevel->text()))), edVesselCharismaLevel},
                                {RoleLevelRefusal(role), edVesselRoleLevel},
                                {StatusRefusal(ReadWholeNumber(S(edVesselStatus->text())), role), edVesselStatus}});
    }
    // Reached only when the rules accepted the purchase: points, lists and price now follow the
    // changed character.
    RefreshResourcePoints();
    FillVesselLists();
    ShowBuyPrice();
}

void TVesselsPage::btVesselOrServantRemoveClick() {
    const int mode = rgVesselOrServant->ItemIndex();
    if (mode < 0) return;
    // Only the list that matches the mode is used, so an entry selected in the other list is not
    // removed.
    QListWidget* list = mode == 0 ? lbVessels : lbServants;
    // With nothing selected, deed_ stays empty and RemoveSelectedResource returns false.
    if (const TResource* chosen = Selected<TResource>(list, rules_.Character()))
        deed_ = S(mode == 0 ? QCoreApplication::translate("TUndoStep", "Remove Vessel %1", "the vessel's description")
                                  .arg(Q(chosen->Name))
                            : QCoreApplication::translate("TUndoStep", "Remove Servant %1", "the servant's description")
                                  .arg(Q(chosen->Name)));
    if (RemoveSelectedResource(list)) FillVesselLists();
}

void TVesselsPage::lbVesselsDblClick() {
    const TVessel* vessel = Selected<TVessel>(lbVessels, rules_.Character());
    if (vessel == nullptr) return;
    // The mode is switched first, then the vessel's stored values are written into the fields as
    // text.
    rgVesselOrServant->SetItemIndex(0);
    const TVesselInputs inputs = TPageViews::VesselInputsFor(*vessel);
    SetFieldText(edVesselOrServantDescription, Q(inputs.Description));
    edVesselOrServantLevel->setText(Q(inputs.Level));
    edVesselCharismaLevel->setText(Q(inputs.Charisma));
    edVesselRoleLevel->setText(Q(inputs.RoleLevel));
    edVesselStatus->setText(Q(inputs.Status));
}

void TVesselsPage::lbServantsDblClick() {
    const TServant* servant = Selected<TServant>(lbServants, rules_.Character());
    if (servant == nullptr) return;
    rgVesselOrServant->SetItemIndex(1);
    const TServantInputs inputs = TPageViews::ServantInputsFor(*servant);
    SetFieldText(edVesselOrServantDescription, Q(inputs.Description));
    edVesselOrServantLevel->setText(Q(inputs.Level));
    // A servant fills only the description, the level and the class; the vessel-only fields keep
    // whatever they held.
    cbServantClass->setCurrentIndex(inputs.ClassPosition);
}

} // namespace halvane
