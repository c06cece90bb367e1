#pragma once
// The Forces and Characteristics step, with the hits they give.

#include "gui/wizard/pages/uWizardPage.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace halvane {

class TRadioGroup;

class TForcesPage : public TWizardPage {
    Q_OBJECT
public:
    TForcesPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    // The forces of the realm chosen, where the step starts.
    QWidget* FirstField() const override;

private:
    void tsForcesAndCharacteristicsShow();
    void rgForcesClick();
    // group: the group whose field changed.
    void edForcesChange(int group);
    // which: the characteristic whose field changed, 1 or 2.
    void edAttributeChange(int which);

    void RefreshForces();
    void RefreshCharacteristics();
    void RefreshHits(int group);
    int SelectedForcesGroup() const;

    // Set while the fields are filled from the record, so that filling them
    // does not write them back.
    bool filling_ = false;

    QGroupBox* gbForces = nullptr;
    TRadioGroup* rgForces = nullptr;
    QLineEdit* edForces[3] = {};
    QGroupBox* gbCharacteristics = nullptr;
    QLabel* lbAttribute1 = nullptr;
    QLabel* lbAttribute2 = nullptr;
    QLineEdit* edAttribute1 = nullptr;
    QLineEdit* edAttribute2 = nullptr;
    QLabel* lbBodyHits = nullptr;
    QLineEdit* edBodyHits = nullptr;
    QLineEdit* edMindHits = nullptr;
    QLineEdit* edSoulHits = nullptr;
};

} // namespace halvane
