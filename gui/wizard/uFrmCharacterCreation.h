#pragma once
// The main window: the eight-step creation wizard and its menu. It shows one
// character document (the rules, the undo history and the file, in core/),
// holds the pages and the guard every command runs through, and wires the
// menu to the document's commands (gui/document/); it keeps no character
// data of its own. Each step's page is a class of its own
// (gui/wizard/pages/) that reaches the window through IPageHost.

#include "core/creation/uCreationSteps.h"
#include "core/document/uCharacterDocument.h"
#include "gui/document/uFileCommands.h"
#include "gui/document/uRecoveryCopy.h"
#include "gui/wizard/pages/uPageHost.h"
#include "gui/wizard/uCommandGuard.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uNotesWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QPushButton;

namespace halvane {

class TConceptPage;
class TMainMenu;
class TWindowGrowth;
class TPageControl;
class TToDoStrip;
class TWindowRegistry;
class TPartyWindow;
class TCompareWindow;
class TWizardPage;
class TWizardStyle;
class TFieldKeys;

// When the window makes the pages of the steps after the first.
enum class TPageBuilding {
    // All with the window.
    AllAtOnce,
    // The first step's page with the window, each other one when it is
    // first needed or when BuildRemainingPages is called: the program's
    // first window, which is shown sooner for it.
    FirstStepFirst,
};

class TfrmCharacterCreation : public QMainWindow, private IPageHost {
    Q_OBJECT
public:
    // registry: the windows this one belongs to, which it opens siblings
    // through; none: a registry of its own.
    explicit TfrmCharacterCreation(IDialogs& dialogs, QWidget* parent = nullptr,
                                   std::shared_ptr<TWindowRegistry> registry = nullptr,
                                   TPageBuilding building = TPageBuilding::AllAtOnce);
    ~TfrmCharacterCreation() override;

    TCharacterDocument& Document() noexcept { return document_; }
    TCreationRules& Rules() noexcept { return document_.Rules(); }
    TPageControl* PageControl() const noexcept { return pcCharacterCreationSteps; }
    TToDoStrip* StillToDoStrip() const noexcept { return stStillToDo; }
    // The preview of the last Print while it is open.
    QWidget* PrintPreview() const noexcept { return preview_.data(); }
    // The notes' window once Character, Notes opened it.
    TNotesWindow* NotesWindow() const noexcept { return notes_.data(); }
    const TCharacterHistory& History() const noexcept { return document_.History(); }
    // Whether the record differs from what was last loaded or saved.
    bool HasUnsavedChanges() const { return document_.IsModified(); }

    // Loads a character file named outside the window (the command line, a
    // file manager): as Load does, without the success box.
    void OpenCharacterFile(const QString& fileName);
    // Opens the party window for a folder of characters (File, Open Party
    // Folder); a row opened there is loaded here.
    TPartyWindow* OpenPartyFolder(const QString& folder);
    // File, Compare With: the character in file beside this window's.
    TCompareWindow* CompareWithFile(const QString& file);
    // Makes the pages not made yet (none after TPageBuilding::AllAtOnce).
    void BuildRemainingPages();
    // Moves the window to its designed place, or as little as needed to be
    // wholly on the screen.
    void MoveOnScreen(const QPoint& designed);

    // Keeps a recovery copy of unsaved work in the recovery folder of the
    // state folder stateFolder from now on (off until called: a window made
    // for a test writes nothing unless told where).
    void EnableRecovery(const QString& stateFolder);
    TRecoveryCopy& Recovery() noexcept { return *recovery_; }
    // Asks whether to bring back the copies of windows that no longer run
    // (TRecoveryOffer): the first into this window unless it already holds
    // a character, the others into windows of their own.
    void OfferRecovery();
    // Lists the characters loaded and saved in File, Open Recent, kept in the
    // user's settings (off until called, so that a test writes none unless
    // it says where).
    void EnableRecentFiles();
    // The file the character belongs to (empty: none yet), as Save proposes it.
    QString CharacterFile() const { return files_->CharacterFile(); }
    // A new window of the same registry, made like this one and shown beside it.
    TfrmCharacterCreation* OpenSibling();
    // Puts a found copy's character in place of the record, unsaved, and
    // makes the copy this window's own.
    void RestoreCopy(std::unique_ptr<THalvaneCharacter> character, TFoundRecoveryCopy&& copy);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Leaving a step changes the record only where leaving the forces step
    // settles the resource points, so that is what the Edit menu calls the step.
    static constexpr const char* LeaveStep = QT_TRANSLATE_NOOP("TUndoStep", "Settle Resource Points");

    static std::unique_ptr<THalvaneCharacter> LoadForComparison(const QString& file);
    void FormCreate(TPageBuilding building);
    void ConnectMenu();
    // Makes the page of the next step inside the page control, with its tab
    // and its Next button.
    template <class Page>
    Page* AddStep();
    // Makes the page of step in place of its stand-in, as AddStep would
    // have made it with the window.
    template <class Page>
    void BuildStep();
    void BuildStep(std::size_t step);
    void InstallStep(TWizardPage* page);
    QPushButton* AddNextButton(QWidget* page, int number);
    // The page of step, made first if it is not yet.
    TWizardPage* StepPage(std::size_t step);
    // Places the controls for the window's size now.
    void ApplyGrowth();

    // Handlers of the page control, the Next buttons and the menu.
    bool pcCharacterCreationStepsChanging(int from, int to);
    void PageShown(int index);
    void btNextClick();
    void miNewClick();
    void miNewRandomClick();
    void miGrantExperienceClick();
    void miPrintClick();
    void miPrintBlankClick();
    // Character, Portrait...: a picture chosen in a file dialog.
    void ChoosePortrait();
    void miNotesClick();

    // After each outermost command: the step it made, if it changed the record.
    void AfterCommand(const TUndoStep& step);
    void UpdateEditActions();
    // The strip's list and the title, as the record stands.
    void UpdateStillToDo();
    // Puts the state before (back) or after the current one in place.
    void StepThroughHistory(bool back);
    // After the record was replaced: the tabs, the page shown and the points.
    void RefreshFromRecord();
    // After a load or an opened recent file: the Concept step, filled anew.
    void ShowConceptStep();
    // After start, a load, New, a restored copy or a random character: the
    // focus on the control the still-to-do list leads to on the Concept
    // step (the name of a character whose concept is settled), never on a
    // list where a typed letter would change the concept.
    void FocusStartingField();
    // After every command: a copy is due while changes are unsaved, and none
    // is kept once they are not.
    void KeepRecoveryCopy();
    void WriteRecoveryCopy();

    // What the pages ask of the window.
    TCommandGuard& Guard() override { return guard_; }
    void ShowRefusal(const std::string& message) override;
    void RefreshResourcePoints() override;
    void SetStepVisible(int step, bool visible) override;
    void ShowNote(const QString& note, const QString& detail) override;

    IDialogs& dialogs_;
    std::shared_ptr<TWindowRegistry> registry_;
    TCharacterDocument document_;
    TFileCommands* files_ = nullptr;
    QPointer<QWidget> preview_;
    QPointer<TNotesWindow> notes_;
    TCommandGuard guard_;

    TPageControl* pcCharacterCreationSteps = nullptr;
    TConceptPage* tsConcept = nullptr;
    std::array<TWizardPage*, Steps.size()> pages_{};
    TToDoStrip* stStillToDo = nullptr;
    TMainMenu* menu_ = nullptr;
    QWidget* client_ = nullptr;
    TWindowGrowth* growth_ = nullptr;
    TWizardStyle* style_ = nullptr;
    TFieldKeys* fieldKeys_ = nullptr;
    // The character a note on the strip was said of: it goes once the
    // character changes.
    std::string noteSaidOf_;

    // Last, so that it goes first: its timer calls back into the window.
    std::unique_ptr<TRecoveryCopy> recovery_;
};

} // namespace halvane
