#pragma once
// The Concept step: the concept, kind, superior, name and word.

#include "gui/wizard/pages/uWizardPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace halvane {

class TConceptPage : public TWizardPage {
    Q_OBJECT
public:
    TConceptPage(TCreationRules& rules, IPageHost& host, QWidget* parent = nullptr);

    void Fill() override;
    // Shows the fields and the steps the chosen concept has.
    void ApplyConceptLayout();
    // What the character still lacks on this step leads here: the concept,
    // then a celestial's kind, then its superior; once those are settled,
    // the name. A concept once chosen never takes the focus by itself, as a
    // letter typed there would choose another.
    QWidget* FirstField() const override;

private:
    void tsConceptShow();
    void cbCharacterConceptChange(int index);
    void cbCelestialKindChange(int index);
    void cbSuperiorChange(int index);
    void edNameChange(const QString& text);
    void edWordChange(const QString& text);
    void edMortalSuperiorChange(const QString& text);

    // Set while the fields are filled from the record, so that filling them
    // does not write them back.
    bool filling_ = false;

    QComboBox* cbCharacterConcept = nullptr;
    QPlainTextEdit* mmBriefDescription = nullptr;
    QLineEdit* edName = nullptr;
    QLabel* lbKind = nullptr;
    QComboBox* cbCelestialKind = nullptr;
    QLabel* lbWord = nullptr;
    QLineEdit* edWord = nullptr;
    QLabel* lbSuperior = nullptr;
    QComboBox* cbSuperior = nullptr;
    QLabel* lbMortalSuperior = nullptr;
    QLineEdit* edMortalSuperior = nullptr;
};

} // namespace halvane
