/*
 * Builds the page where the player spreads the concept's forces over the three realms, splits each
 * realm's characteristic points over its two characteristics, and reads the hits that follow. The
 * realm radio group picks one group: only that group's force field is editable, and the
 * characteristic fields and their labels show that group. Field edits write through
 * rules_.SetForces and rules_.SetCharacteristic, then titles, fields and hits are redrawn from the
 * record. filling_ is held while the page writes record values into fields, so the change handlers
 * ignore those writes instead of sending them back.
 */
#include "gui/wizard/pages/uForcesPage.h"

#include "gui/wizard/pages/uPageKit.h"

#include <QApplication>
#include <QPalette>
#include <QScopedValueRollback>

#include <algorithm>

namespace halvane {

using namespace wizard_kit;

TForcesPage::TForcesPage(TCreationRules& rules, IPageHost& host, QWidget* parent)
    : TWizardPage(StepForces, rules, host, parent) {
    gbForces = Group(this, "gbForces", tr("Forces"), 5, 5, 455, 115);
    rgForces = RadioGroup(gbForces, "rgForces", QString(), RealmItems(), 1, 54, 16, 106, 85);
    rgForces->SetItemIndex(0);
    ConnectCommand(rgForces, &TRadioGroup::Click, TUndoStep::Unnamed(), &TForcesPage::rgForcesClick);
    Label(gbForces, "lbCorporeal", QStringLiteral("Corporeal"), 256, 23);
    Label(gbForces, "lbEthereal", QStringLiteral("Ethereal"), 262, 55);
    Label(gbForces, "lbCelestial", QStringLiteral("Celestial"), 262, 87);
    // Object names in realm order; edForces uses the same group number, 0 to 2, as the radio group
    // and GetForces, and the fields stand 32 pixels apart, at y 19, 51 and 83.
    const char* names[3] = {"edCorporealForces", "edEtherealForces", "edCelestialForces"};
    for (int g = 0; g < 3; ++g) {
        edForces[g] = Edit(gbForces, names[g], 360, 19 + 32 * g, 49);
        edForces[g]->setText(QStringLiteral("0"));
        // Its label says only the force, as the choice beside it does.
        edForces[g]->setAccessibleName(
            tr("%1 forces", "a realm's name before it").arg(Q(Realms[static_cast<std::size_t>(g)])));
        // Each force field reports its own group through the captured g, and typing in it is
        // recorded as an Edit Forces undo step.
        ConnectCommand(edForces[g], &QLineEdit::textChanged,
                       TUndoStep::Typing(QT_TRANSLATE_NOOP("TUndoStep", "Edit Forces"), *edForces[g]),
                       [this, g] { edForcesChange(g); });
    }

    gbCharacteristics = Group(this, "gbCharacteristics", tr("Characteristics"), 5, 125, 215, 115);
    lbAttribute1 = Label(gbCharacteristics, "lbAttribute1", QStringLiteral("Attribute1"), 29, 33);
    lbAttribute2 = Label(gbCharacteristics, "lbAttribute2", QStringLiteral("Attribute2"), 125, 33);
    edAttribute1 = Edit(gbCharacteristics, "edAttribute1", 21, 57, 73);
    edAttribute2 = Edit(gbCharacteristics, "edAttribute2", 117, 57, 73);
    // The labels follow the force chosen, and so do the fields' names.
    Names(lbAttribute1, edAttribute1);
    Names(lbAttribute2, edAttribute2);
    // which, 1 or 2, names the characteristic each field edits and is what edAttributeChange
    // passes to GetForces and SetCharacteristic.
    for (int which : {1, 2}) {
        QLineEdit* field = which == 1 ? edAttribute1 : edAttribute2;
        ConnectCommand(field, &QLineEdit::textChanged,
                       TUndoStep::Typing(QT_TRANSLATE_NOOP("TUndoStep", "Edit Characteristics"), *field),
                       [this, which] { edAttributeChange(which); });
    }

    QGroupBox* hits = Group(this, "Hits", tr("Hits"), 230, 125, 230, 115);
    lbBodyHits = Label(hits, "lbBodyHits", tr("Base Body Hits"), 20, 21);
    QLabel* lbMindHits = Label(hits, "lbMindHits", tr("Mind Hits"), 48, 53);
    QLabel* lbSoulHits = Label(hits, "lbSoulHits", tr("Soul Hits"), 50, 85);
    edBodyHits = Edit(hits, "edBodyHits", 112, 17, 73);
    edMindHits = Edit(hits, "edMindHits", 112, 49, 73);
    edSoulHits = Edit(hits, "edSoulHits", 112, 81, 73);
    Names(lbBodyHits, edBodyHits);
    Names(lbMindHits, edMindHits);
    Names(lbSoulHits, edSoulHits);
    // The hits follow from the forces and characteristics: values to read,
    // not fields to type in, and no stop for Tab.
    for (QLineEdit* value : {edBodyHits, edMindHits, edSoulHits}) {
        value->setReadOnly(true);
        value->setFrame(false);
        value->setFocusPolicy(Qt::NoFocus);
        QPalette palette = value->palette();
        palette.setBrush(QPalette::Base, palette.window());
        value->setPalette(palette);
        value->setToolTip(tr("Worked out from the forces and characteristics of its realm."));
    }

    rgForces->setToolTip(tr("The realm whose forces and characteristics you change."));
    for (QLineEdit* field : edForces)
        field->setToolTip(tr("Spread the concept's forces over the three realms; each force gives characteristic "
                             "points in its realm and 4 resource points."));
    for (QLineEdit* field : {edAttribute1, edAttribute2})
        field->setToolTip(tr("Spread the realm's characteristic points over its two characteristics."));
}

// Starts on the selected group's force field, the only one RefreshForces leaves editable.
QWidget* TForcesPage::FirstField() const { return edForces[SelectedForcesGroup()]; }

void TForcesPage::Fill() { tsForcesAndCharacteristicsShow(); }

// Clamps an unset radio index of -1 to group 0, so callers can index edForces and the record
// without a check.
int TForcesPage::SelectedForcesGroup() const { return std::max(0, rgForces->ItemIndex()); }

void TForcesPage::RefreshForces() {
    gbForces->setTitle(tr("Forces: %1", "the force points left").arg(rules_.RemainingForces()));
    const int selected = SelectedForcesGroup();
    // The unselected groups' fields become read-only, frameless, painted with the window colour
    // and out of the Tab order, like the hits fields; the selected one gets the application's base
    // colour and strong focus back.
    for (int g = 0; g < 3; ++g) {
        const bool editable = g == selected;
        edForces[g]->setReadOnly(!editable);
        edForces[g]->setFrame(editable);
        QPalette palette = edForces[g]->palette();
        palette.setBrush(QPalette::Base, editable ? QApplication::palette().base() : QApplication::palette().window());
        edForces[g]->setPalette(palette);
        edForces[g]->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void TForcesPage::RefreshCharacteristics() {
    const int group = SelectedForcesGroup();
    gbCharacteristics->setTitle(
        tr("Characteristics: %1", "the characteristic points left").arg(rules_.RemainingCharacteristicPoints(group)));
    // AttributeNames holds a realm's first characteristic at its group number and its second at
    // group + 3; for group 1 the labels read entries 1 and 4.
    lbAttribute1->setText(Q(AttributeNames[static_cast<std::size_t>(group)]));
    lbAttribute1->adjustSize();
    lbAttribute2->setText(Q(AttributeNames[static_cast<std::size_t>(group + 3)]));
    lbAttribute2->adjustSize();
    const TForces& forces = rules_.Character().GetForces(group);
    // filling_ stays true until the scope ends, so setting the two fields does not reach
    // edAttributeChange as typing.
    const QScopedValueRollback<bool> filling(filling_, true);
    edAttribute1->setText(QString::number(forces.Characteristic1));
    edAttribute2->setText(QString::number(forces.Characteristic2));
}

void TForcesPage::RefreshHits(int group) {
    // Redraws the hits of one realm from the rules: 0 body, 1 mind, 2 soul; any other group
    // changes nothing.
    switch (group) {
    case 0:
        // Without a concept there are no body hits, and none of an earlier record may stay.
        if (const auto hits = rules_.BodyHits())
            edBodyHits->setText(Q(HitsText(*hits)));
        else
            edBodyHits->clear();
        break;
    case 1: edMindHits->setText(Q(HitsText(rules_.MindHits()))); break;
    case 2: edSoulHits->setText(Q(HitsText(rules_.SoulHits()))); break;
    default: break;
    }
}

void TForcesPage::tsForcesAndCharacteristicsShow() {
    const THalvaneCharacter& c = rules_.Character();
    {
        // The block holds filling_ while the forces are written and the radio reset, so none of it
        // reaches the change handlers; the refreshes after it run with filling_ restored.
        const QScopedValueRollback<bool> filling(filling_, true);
        if (c.Concept) {
            // A mortal concept's body hits are captioned Body Hits, any other's Base Body Hits;
            // the label is then right-aligned 8 pixels left of its field, so with the field at x
            // 112 a 70-pixel caption starts at x 34. Without a concept the caption stays as it
            // was.
            lbBodyHits->setText(IsMortalConcept(*c.Concept) ? tr("Body Hits") : tr("Base Body Hits"));
            lbBodyHits->adjustSize();
            lbBodyHits->move(edBodyHits->x() - 8 - lbBodyHits->width(), lbBodyHits->y());
        }
        for (int g = 0; g < 3; ++g) edForces[g]->setText(QString::number(c.GetForces(g).Forces));
        // Every showing starts on the first realm.
        rgForces->SetItemIndex(0);
    }
    RefreshForces();
    RefreshCharacteristics();
    for (int g = 0; g < 3; ++g) RefreshHits(g);
}

void TForcesPage::rgForcesClick() {
    // A new realm changes which force field is editable and whose characteristics show; the hits
    // need no redraw since all three are shown at once.
    RefreshForces();
    RefreshCharacteristics();
}

// Only the selected group's field can be edited, so group is the selected one.
void TForcesPage::edForcesChange(int group) {
    // Ignores writes made while filling, and ignores typing while the record has no concept; the
    // text is read as a whole number.
    if (filling_ || !rules_.Character().Concept) return;
    rules_.SetForces(group, ReadWholeNumber(S(edForces[group]->text())));
    RefreshForces();
    // Redrawn so the characteristics title shows the realm's remaining points after the change.
    RefreshCharacteristics();
}

void TForcesPage::edAttributeChange(int which) {
    if (filling_) return;
    const QLineEdit* field = which == 1 ? edAttribute1 : edAttribute2;
    const int group = SelectedForcesGroup();
    const std::int32_t value = ReadWholeNumber(S(field->text()));
    const std::int32_t stored = rules_.Character().GetForces(group).Characteristic(which);
    // An unchanged value is not written again, except when the stored value is 0, where the write
    // still happens.
    if (value == stored && stored != 0) return;
    rules_.SetCharacteristic(group, which, value);
    // Only a change to the first characteristic is followed by a redraw of that realm's hits;
    // RefreshCharacteristics then writes the record's values back into both fields under filling_.
    if (which == 1) RefreshHits(group);
    RefreshCharacteristics();
}

} // namespace halvane
