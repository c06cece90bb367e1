// The Forces and Characteristics step, with the hits they give.
#include "gui/wizard/uFrmCharacterCreation.h"

#include "gui/wizard/pages/uPageKit.h"

#include <QApplication>
#include <QPalette>

namespace halvane {

using namespace wizard_kit;

void TfrmCharacterCreation::BuildForcesPage(QWidget* page) {
    forces_.gbForces = Group(page, "gbForces", QStringLiteral("Forces"), 5, 5, 455, 115);
    forces_.rgForces = RadioGroup(forces_.gbForces, "rgForces", QString(), RealmItems(), 1, 54, 16, 106, 85);
    forces_.rgForces->SetItemIndex(0);
    guard_.Connect(forces_.rgForces, &TRadioGroup::Click, this, TUndoStep::Unnamed(), &TfrmCharacterCreation::rgForcesClick);
    Label(forces_.gbForces, "lbCorporeal", QStringLiteral("Corporeal"), 256, 23);
    Label(forces_.gbForces, "lbEthereal", QStringLiteral("Ethereal"), 262, 55);
    Label(forces_.gbForces, "lbCelestial", QStringLiteral("Celestial"), 262, 87);
    const char* names[3] = {"edCorporealForces", "edEtherealForces", "edCelestialForces"};
    for (int g = 0; g < 3; ++g) {
        forces_.edForces[g] = Edit(forces_.gbForces, names[g], 360, 19 + 32 * g, 49);
        forces_.edForces[g]->setText(QStringLiteral("0"));
        guard_.Connect(forces_.edForces[g], &QLineEdit::textChanged, this, TUndoStep::Typing("Edit Forces", *forces_.edForces[g]),
                       [this, g] { edForcesChange(g); });
    }

    forces_.gbCharacteristics = Group(page, "gbCharacteristics", QStringLiteral("Characteristics"), 5, 125, 215, 115);
    forces_.lbAttribute1 = Label(forces_.gbCharacteristics, "lbAttribute1", QStringLiteral("Attribute1"), 29, 33);
    forces_.lbAttribute2 = Label(forces_.gbCharacteristics, "lbAttribute2", QStringLiteral("Attribute2"), 125, 33);
    forces_.edAttribute1 = Edit(forces_.gbCharacteristics, "edAttribute1", 21, 57, 73);
    forces_.edAttribute2 = Edit(forces_.gbCharacteristics, "edAttribute2", 117, 57, 73);
    for (int which : {1, 2}) {
        QLineEdit* field = which == 1 ? forces_.edAttribute1 : forces_.edAttribute2;
        guard_.Connect(field, &QLineEdit::textChanged, this, TUndoStep::Typing("Edit Characteristics", *field),
                       [this, which] { edAttributeChange(which); });
    }

    QGroupBox* hits = Group(page, "Hits", QStringLiteral("Hits"), 230, 125, 230, 115);
    forces_.lbBodyHits = Label(hits, "lbBodyHits", QStringLiteral("Base Body Hits"), 20, 21);
    Label(hits, "lbMindHits", QStringLiteral("Mind Hits"), 48, 53);
    Label(hits, "lbSoulHits", QStringLiteral("Soul Hits"), 50, 85);
    forces_.edBodyHits = Edit(hits, "edBodyHits", 112, 17, 73);
    forces_.edMindHits = Edit(hits, "edMindHits", 112, 49, 73);
    forces_.edSoulHits = Edit(hits, "edSoulHits", 112, 81, 73);
}

int TfrmCharacterCreation::SelectedForcesGroup() const { return std::max(0, forces_.rgForces->ItemIndex()); }

void TfrmCharacterCreation::RefreshForces() {
    forces_.gbForces->setTitle(QStringLiteral("Forces: %1").arg(rules_->RemainingForces()));
    const int selected = SelectedForcesGroup();
    for (int g = 0; g < 3; ++g) {
        const bool editable = g == selected;
        forces_.edForces[g]->setReadOnly(!editable);
        forces_.edForces[g]->setFrame(editable);
        QPalette palette = forces_.edForces[g]->palette();
        palette.setBrush(QPalette::Base, editable ? QApplication::palette().base() : QApplication::palette().window());
        forces_.edForces[g]->setPalette(palette);
        forces_.edForces[g]->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void TfrmCharacterCreation::RefreshCharacteristics() {
    const int group = SelectedForcesGroup();
    forces_.gbCharacteristics->setTitle(QStringLiteral("Characteristics: %1").arg(rules_->RemainingCharacteristicPoints(group)));
    forces_.lbAttribute1->setText(Q(AttributeNames[static_cast<std::size_t>(group)]));
    forces_.lbAttribute1->adjustSize();
    forces_.lbAttribute2->setText(Q(AttributeNames[static_cast<std::size_t>(group + 3)]));
    forces_.lbAttribute2->adjustSize();
    const TForces& forces = rules_->Character().GetForces(group);
    const bool wasFilling = filling_;
    filling_ = true;
    forces_.edAttribute1->setText(QString::number(forces.Characteristic1));
    forces_.edAttribute2->setText(QString::number(forces.Characteristic2));
    filling_ = wasFilling;
}

void TfrmCharacterCreation::RefreshHits(int group) {
    switch (group) {
    case 0:
        if (const auto hits = rules_->BodyHits()) forces_.edBodyHits->setText(Q(HitsText(*hits)));
        break;
    case 1: forces_.edMindHits->setText(Q(HitsText(rules_->MindHits()))); break;
    case 2: forces_.edSoulHits->setText(Q(HitsText(rules_->SoulHits()))); break;
    default: break;
    }
}

void TfrmCharacterCreation::tsForcesAndCharacteristicsShow() {
    const THalvaneCharacter& c = rules_->Character();
    filling_ = true;
    if (c.Concept) {
        forces_.lbBodyHits->setText(IsMortalConcept(*c.Concept) ? QStringLiteral("Body Hits") : QStringLiteral("Base Body Hits"));
        forces_.lbBodyHits->adjustSize();
        forces_.lbBodyHits->move(forces_.edBodyHits->x() - 8 - forces_.lbBodyHits->width(), forces_.lbBodyHits->y());
    }
    for (int g = 0; g < 3; ++g) forces_.edForces[g]->setText(QString::number(c.GetForces(g).Forces));
    forces_.rgForces->SetItemIndex(0);
    filling_ = false;
    RefreshForces();
    RefreshCharacteristics();
    for (int g = 0; g < 3; ++g) RefreshHits(g);
}

void TfrmCharacterCreation::rgForcesClick() {
    RefreshForces();
    RefreshCharacteristics();
}

// group: the field that changed. Only the selected group's field can be
// edited, so this is the selected group.
void TfrmCharacterCreation::edForcesChange(int group) {
    if (filling_ || !rules_->Character().Concept) return;
    rules_->SetForces(group, ReadWholeNumber(S(forces_.edForces[group]->text())));
    RefreshForces();
    RefreshCharacteristics();
}

// which: 1 or 2, the field that changed.
void TfrmCharacterCreation::edAttributeChange(int which) {
    if (filling_) return;
    const QLineEdit* field = which == 1 ? forces_.edAttribute1 : forces_.edAttribute2;
    const int group = SelectedForcesGroup();
    const std::int32_t value = ReadWholeNumber(S(field->text()));
    const std::int32_t stored = rules_->Character().GetForces(group).Characteristic(which);
    if (value == stored && stored != 0) return;
    rules_->SetCharacteristic(group, which, value);
    if (which == 1) RefreshHits(group);
    RefreshCharacteristics();
}

} // namespace halvane
