// The Attunements step: choir and servitor attunements.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"

namespace halvane {

using namespace wizard_kit;

void TfrmCharacterCreation::BuildAttunementsPage(QWidget* page) {
    attunements_.gbAttunements = Group(page, "gbAttunements", QStringLiteral("Resources"), 5, 5, 455, 236);
    QGroupBox* choir = Group(attunements_.gbAttunements, "gbChoirAttunements", QStringLiteral("Choir Attunements"), 10, 19, 215, 88);
    attunements_.cbChoirAttunements = DropDown(choir, "cbChoirAttunements", 10, 24, 195);
    auto* addChoir = Button(choir, "btAddChoirAttunement", QStringLiteral("Add &Choir Attunement"), 80, 52, 124, 25);
    guard_.Connect(addChoir, &QPushButton::clicked, this, "Add Choir Attunement", &TfrmCharacterCreation::btAddChoirAttunementClick);
    Label(attunements_.gbAttunements, "lbYourAttunements", QStringLiteral("Your Attunements"), 10, 112);
    attunements_.lbAttunements = ListBox(attunements_.gbAttunements, "lbAttunements", 10, 128, 215, 97);

    QGroupBox* servitor =
        Group(attunements_.gbAttunements, "gbServitorAttunements", QStringLiteral("Servitor Attunements"), 240, 18, 206, 148);
    Label(servitor, "lbSuperior2", QStringLiteral("Superior"), 16, 18);
    attunements_.cbSuperior1 = DropDown(servitor, "cbSuperior1", 16, 34, 177);
    guard_.Connect(attunements_.cbSuperior1, &QComboBox::activated, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::cbSuperior1Change);
    Label(servitor, "lbServitorAttunements", QStringLiteral("Servitor Attunements"), 16, 66);
    attunements_.cbServitorAttunements = DropDown(servitor, "cbServitorAttunements", 16, 82, 177);
    auto* addServitor =
        Button(servitor, "btAddServitorAttunement", QStringLiteral("Add &Servitor Attunement"), 64, 112, 131, 25);
    guard_.Connect(addServitor, &QPushButton::clicked, this, "Add Servitor Attunement", &TfrmCharacterCreation::btAddServitorAttunementClick);
    auto* remove = Button(attunements_.gbAttunements, "btRemoveAttunement", QStringLiteral("&Remove Attunement"), 240, 200, 121, 25);
    guard_.Connect(remove, &QPushButton::clicked, this, "Remove Attunement", &TfrmCharacterCreation::btRemoveAttunementClick);
}

void TfrmCharacterCreation::FillServitorList() {
    attunements_.cbServitorAttunements->clear();
    const int position = attunements_.cbSuperior1->currentIndex();
    if (position < 0 || !rules_->Character().Concept) return;
    const std::vector<std::uint8_t> rows = rules_->SuperiorChoices();
    if (position >= static_cast<int>(rows.size())) return;
    for (const TServitorAttunement* a : rules_->ServitorAttunementChoices(rows[static_cast<std::size_t>(position)]))
        attunements_.cbServitorAttunements->addItem(Q(a->Name));
    attunements_.cbServitorAttunements->setCurrentIndex(-1);
}

void TfrmCharacterCreation::FillAttunementList() { FillList(attunements_.lbAttunements, rules_->OwnedAttunements()); }

void TfrmCharacterCreation::tsAttunementsShow() {
    RefreshResourcePoints();
    FillSuperiorList(attunements_.cbSuperior1, *rules_);
    attunements_.cbChoirAttunements->clear();
    for (const TChoirAttunement* a : rules_->ChoirAttunementChoices()) attunements_.cbChoirAttunements->addItem(Q(a->Name));
    attunements_.cbChoirAttunements->setCurrentIndex(-1);
    FillServitorList();
    FillAttunementList();
}

void TfrmCharacterCreation::cbSuperior1Change(int) { FillServitorList(); }

void TfrmCharacterCreation::btAddChoirAttunementClick() {
    const TRuleResult result = rules_->BuyChoirAttunement(Chosen(attunements_.cbChoirAttunements));
    if (result.Outcome == TRuleResult::Refused) ShowRefusal(result.Message);
    if (result.Outcome == TRuleResult::Done) {
        RefreshResourcePoints();
        FillAttunementList();
    }
}

void TfrmCharacterCreation::btAddServitorAttunementClick() {
    if (attunements_.cbSuperior1->currentIndex() < 0 || attunements_.cbServitorAttunements->currentIndex() < 0) return;
    const TRuleResult result = rules_->BuyServitorAttunement(S(attunements_.cbServitorAttunements->currentText()));
    if (result.Outcome == TRuleResult::Refused) ShowRefusal(result.Message);
    if (result.Outcome == TRuleResult::Done) {
        RefreshResourcePoints();
        FillAttunementList();
    }
}

void TfrmCharacterCreation::btRemoveAttunementClick() {
    TAttunement* attunement = Selected<TAttunement>(attunements_.lbAttunements, rules_->Character());
    if (attunement == nullptr) return;
    const TRuleResult result = rules_->RemoveAttunement(attunement);
    if (result.Outcome == TRuleResult::Refused) ShowRefusal(result.Message);
    RefreshResourcePoints();
    FillAttunementList();
}

} // namespace halvane
