#pragma once
// The main window: the eight-step creation wizard and its menu. It binds its
// controls to the creation rules, shows their messages and asks their
// questions; it keeps no character data of its own.

#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCreationRules.h"
#include "gui/wizard/uCommandGuard.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/pages/uPageHost.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace halvane {

class TAttunementsPage;
class TConceptPage;
class TForcesPage;
class TSkillsPage;
class TSongsPage;
class TPageControl;
class TRadioGroup;

class TfrmCharacterCreation : public QMainWindow, private IPageHost {
    Q_OBJECT
public:
    explicit TfrmCharacterCreation(IDialogs& dialogs, QWidget* parent = nullptr);
    ~TfrmCharacterCreation() override;

    TCreationRules& Rules() noexcept { return *rules_; }
    TPageControl* PageControl() const noexcept { return pcCharacterCreationSteps; }
    // The preview of the last Print while it is open.
    QWidget* PrintPreview() const noexcept { return preview_.data(); }
    const TCharacterHistory& History() const noexcept { return history_; }
    // Whether the record differs from what was last loaded or saved.
    bool HasUnsavedChanges() const { return history_.IsModified(rules_->Character()); }

    // Loads a character file named outside the window (the command line, a
    // file manager): as Load does, without the success box.
    void OpenCharacterFile(const QString& fileName);
    // Moves the window to its designed place, or as little as needed to be
    // wholly on the screen.
    void MoveOnScreen(const QPoint& designed);

public slots:
    // Shell.
    bool pcCharacterCreationStepsChanging(int from, int to);
    void btNextClick();
    void miLoadClick();
    void miSaveClick();
    void miPrintClick();
    void miExportPdfClick();
    void miQuitClick();
    void miUndoClick();
    void miRedoClick();
    void miAboutClick();
    void RefreshResourcePoints() override;

    // Vessels and servants.
    void tbVesselAndServantShow();
    void rgVesselOrServantClick();
    void btVesselOrServantBuyClick();
    void btVesselOrServantRemoveClick();
    void lbVesselsDblClick();
    void lbServantsDblClick();

    // Artifacts.
    void tsArtifactsShow();
    void pcArtifactRealmChange(int index);
    void cbCelestialArtifactReliquaryClick();
    void btArtifactBuyClick();
    void btArtifactRemoveClick();
    void lbArtifactsDblClick();

    // Discords.
    void tsDiscordsShow();
    void rgDiscordRealmClick();
    void cbAvailableDiscordsChange();
    void btDiscordBuyClick();
    void btDiscordRemoveClick();
    void lbDiscordsDblClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    void BuildVesselsPage(QWidget* page);
    void BuildArtifactsPage(QWidget* page);
    void BuildDiscordsPage(QWidget* page);
    QPushButton* AddNextButton(QWidget* page, int number);
    void PageShown(int index);

    void FillVesselLists();
    void FillArtifactList();
    void FillDiscordList();
    void ClearArtifactInputs();
    // Removes the resource of the list's selected entry and refreshes the
    // points; false when no entry is selected.
    bool RemoveSelectedResource(QListWidget* list);

    // After each outermost command: the step it made, if it changed the record.
    void AfterCommand(const TUndoStep& step);
    void UpdateEditActions();
    // Puts the state before (back) or after the current one in place.
    void StepThroughHistory(bool back);
    // After the record was replaced: the tabs, the page shown and the points.
    void RefreshFromRecord();
    // Asks whether to save changes that would be dropped; true to go on.
    bool ConfirmSetAside();
    // Save with its file dialog; false when the dialog was cancelled.
    bool SaveCharacter();
    void LoadCharacterFile(const QString& fileName, bool announce);

    // What the pages ask of the window.
    TCommandGuard& Guard() override { return guard_; }
    void ShowRefusal(const std::string& message) override;
    void SetStepVisible(int step, bool visible) override;

    IDialogs& dialogs_;
    std::unique_ptr<TCreationRules> rules_;
    QPointer<QWidget> preview_;
    TCharacterHistory history_;
    TCommandGuard guard_;
    bool programArtifactPage_ = false;

    // Shell.
    TPageControl* pcCharacterCreationSteps = nullptr;
    TConceptPage* tsConcept = nullptr;
    TForcesPage* tsForcesAndCharacteristics = nullptr;
    TAttunementsPage* tsAttunements = nullptr;
    TSongsPage* tsSongs = nullptr;
    TSkillsPage* tsSkills = nullptr;
    QWidget* tbVesselAndServant = nullptr;
    QWidget* tsArtifacts = nullptr;
    QWidget* tsDiscords = nullptr;
    QMenu* miFile = nullptr;
    QAction* miLoad = nullptr;
    QAction* miSave = nullptr;
    QAction* miPrint = nullptr;
    QAction* miExportPdf = nullptr;
    QAction* miQuit = nullptr;
    QMenu* miEdit = nullptr;
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QAction* miAbout = nullptr;

    // Vessels and servants.
    struct TVesselsControls {
        QGroupBox* gbVesselsAndServants = nullptr;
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
    };
    // Artifacts.
    struct TArtifactsControls {
        QGroupBox* gbArtifacts = nullptr;
        QListWidget* lbArtifacts = nullptr;
        QTabWidget* pcArtifactRealm = nullptr;
        QLineEdit* edArtifactDescription[3] = {};
        QLineEdit* edArtifactLevel[3] = {};
        QComboBox* cbEtherealArtifactSkill = nullptr;
        QComboBox* cbCelestialArtifactSong = nullptr;
        QCheckBox* cbCelestialArtifactReliquary = nullptr;
        QCheckBox* cbCelestialArtifactCanBeDrawned = nullptr;
    };
    // Discords.
    struct TDiscordsControls {
        QGroupBox* gbDiscords = nullptr;
        QListWidget* lbDiscords = nullptr;
        QComboBox* cbAvailableDiscords = nullptr;
        QLabel* lbDiscordSpecification = nullptr;
        QLineEdit* edDiscordSpecification = nullptr;
        TRadioGroup* rgDiscordRealm = nullptr;
        QLineEdit* edDiscordLevel = nullptr;
    };

    // Each page's controls, made by its Build...Page.
    TVesselsControls vessels_;
    TArtifactsControls artifacts_;
    TDiscordsControls discords_;
};

} // namespace halvane
