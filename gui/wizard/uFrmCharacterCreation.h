#pragma once
// The main window: the eight-step creation wizard and its menu. It holds the
// pages, the creation rules they work on, the undo history and the guard
// every command runs through, and carries out the File and Edit commands; it
// keeps no character data of its own. Each step's page is a class of its own
// (gui/wizard/pages/) that reaches the window through IPageHost.

#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCreationRules.h"
#include "core/store/uRecoveryFiles.h"
#include "gui/wizard/pages/uPageHost.h"
#include "gui/wizard/uCommandGuard.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uRecentFiles.h"
#include "gui/wizard/uRecoveryCopy.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPushButton;

namespace halvane {

class TArtifactsPage;
class TAttunementsPage;
class TConceptPage;
class TDiscordsPage;
class TForcesPage;
class TPageControl;
class TSkillsPage;
class TSongsPage;
class TToDoStrip;
class TVesselsPage;
class TWizardPage;

class TfrmCharacterCreation : public QMainWindow, private IPageHost {
    Q_OBJECT
public:
    explicit TfrmCharacterCreation(IDialogs& dialogs, QWidget* parent = nullptr);
    ~TfrmCharacterCreation() override;

    TCreationRules& Rules() noexcept { return *rules_; }
    TPageControl* PageControl() const noexcept { return pcCharacterCreationSteps; }
    TToDoStrip* StillToDoStrip() const noexcept { return stStillToDo; }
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

    // Keeps a recovery copy of unsaved work in the recovery folder of the
    // state folder stateFolder from now on (off until called: a window made
    // for a test writes nothing unless told where).
    void EnableRecovery(const QString& stateFolder);
    TRecoveryCopy& Recovery() noexcept { return *recovery_; }
    // Asks whether to bring back the copies of windows that no longer run,
    // if there are any: a handful listed, newest first, with a count of the
    // rest. Restore brings back the first (into this window unless it
    // already holds a character, else into a window of its own) and asks
    // again about the others; Discard deletes them all; Not Now keeps them.
    void OfferRecovery();
    // Lists the characters loaded and saved in File, Open Recent, kept in the
    // user's settings (off until called, so that a test writes none unless
    // it says where).
    void EnableRecentFiles() { recent_.emplace(); }
    // The file the character belongs to (empty: none yet), as Save proposes it.
    QString CharacterFile() const { return characterFile_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildMenu();
    // Makes the page of the next step inside the page control, with its tab
    // and its Next button.
    template <class Page>
    Page* AddStep();
    QPushButton* AddNextButton(QWidget* page, int number);
    std::array<TWizardPage*, Steps.size()> Pages() const;

    // Handlers of the page control, the Next buttons and the menu.
    bool pcCharacterCreationStepsChanging(int from, int to);
    void PageShown(int index);
    void btNextClick();
    void miLoadClick();
    void FillRecentMenu();
    void OpenRecent(const QString& fileName);
    void miNewRandomClick();
    void miSaveClick();
    void miPrintClick();
    void miExportPdfClick();
    void miQuitClick();
    void miUndoClick();
    void miRedoClick();
    void miAboutClick();

    // After each outermost command: the step it made, if it changed the record.
    void AfterCommand(const TUndoStep& step);
    void UpdateEditActions();
    // The strip's list, from the rules as the record stands.
    void UpdateStillToDo();
    // Puts the state before (back) or after the current one in place.
    void StepThroughHistory(bool back);
    // After the record was replaced: the tabs, the page shown and the points.
    void RefreshFromRecord();
    // Asks whether to save changes that would be dropped; true to go on.
    bool ConfirmSetAside();
    // Save with its file dialog; false when the dialog was cancelled or the
    // character cannot be saved yet.
    bool SaveCharacter();
    // The character now belongs to fileName, just loaded or saved.
    void RememberFile(const QString& fileName);
    void LoadCharacterFile(const QString& fileName, bool announce);
    // After every command: a copy is due while changes are unsaved, and none
    // is kept once they are not.
    void KeepRecoveryCopy();
    void WriteRecoveryCopy();
    // Puts a found copy's character in place of the record, unsaved, and
    // makes the copy this window's own.
    void RestoreCopy(std::unique_ptr<THalvaneCharacter> character, TFoundRecoveryCopy&& copy);

    // What the pages ask of the window.
    TCommandGuard& Guard() override { return guard_; }
    void ShowRefusal(const std::string& message) override;
    void RefreshResourcePoints() override;
    void SetStepVisible(int step, bool visible) override;

    IDialogs& dialogs_;
    std::unique_ptr<TCreationRules> rules_;
    QPointer<QWidget> preview_;
    // The file the character came from or was last saved to (empty for a
    // character never loaded or saved), and the folder of the last load or save.
    QString characterFile_;
    QString lastFolder_;
    // The file as it was when loaded or last saved, so that a save notices
    // it was replaced or rewritten since.
    TFileFingerprint characterPrint_;
    std::optional<TRecentFiles> recent_;
    TCharacterHistory history_;
    TCommandGuard guard_;

    TPageControl* pcCharacterCreationSteps = nullptr;
    TConceptPage* tsConcept = nullptr;
    TForcesPage* tsForcesAndCharacteristics = nullptr;
    TAttunementsPage* tsAttunements = nullptr;
    TSongsPage* tsSongs = nullptr;
    TSkillsPage* tsSkills = nullptr;
    TVesselsPage* tbVesselAndServant = nullptr;
    TArtifactsPage* tsArtifacts = nullptr;
    TDiscordsPage* tsDiscords = nullptr;
    TToDoStrip* stStillToDo = nullptr;
    QMenu* miFile = nullptr;
    QAction* miNewRandom = nullptr;
    QAction* miLoad = nullptr;
    QMenu* miOpenRecent = nullptr;
    QAction* miClearRecent = nullptr;
    QAction* miSave = nullptr;
    QAction* miPrint = nullptr;
    QAction* miExportPdf = nullptr;
    QAction* miQuit = nullptr;
    QMenu* miEdit = nullptr;
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QAction* miStillToDo = nullptr;
    QAction* miAbout = nullptr;

    // Last, so that it goes first: its timer calls back into the window.
    std::unique_ptr<TRecoveryCopy> recovery_;
};

} // namespace halvane
