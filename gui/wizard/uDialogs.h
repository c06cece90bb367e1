#pragma once
// Every modal interaction of the wizard window goes through this seam: message
// and question boxes, the file dialogs, the print preview and the about
// window. The program uses TStandardDialogs; tests put in their own answers
// and file names, so they drive the real window without ever blocking.

#include <QCoreApplication>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPrinter;

#include "core/creation/uRandomCharacter.h"
#include "core/model/uHalvaneCharacter.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace halvane {

class TfrmCharacterSheet;

struct TFileDialogRequest {
    QString Title;
    QString Filter;
    QString DefaultSuffix;
    QString ProposedName;  // the file name a save dialog starts with, if any
    // A save dialog asks, the platform's way, before it accepts the name of a
    // file that exists, and returns the name it asked about. A name the
    // caller makes from it afterwards is the caller's to ask about
    // (AskReplaceFile). Off, the dialog accepts any name without asking.
    bool ConfirmOverwrite = false;
    // The folder the dialog opens in; empty: the working directory.
    QString Folder = QString();
};

// What Character, Grant Experience... asks: the points, a note, the date.
struct TGrantRequest {
    std::int32_t Points = 0;
    std::string Note;
    std::string Date;  // YYYY-MM-DD
};

enum class TSaveChangesAnswer { Save, Discard, Cancel };
enum class TRestoreAnswer { Restore, Discard, NotNow };
enum class TFileChangedAnswer { Overwrite, SaveAs, Cancel };

class IDialogs {
public:
    virtual ~IDialogs() = default;

    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
    virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No; true means Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& question) = 0;
    // Whether to save changes before they would be dropped: Save, Discard or Cancel.
    virtual TSaveChangesAnswer AskSaveChanges(QWidget* parent, const QString& question) = 0;
    // Whether to replace the existing file fileName, asked as a save dialog
    // asks it; true means replace.
    virtual bool AskReplaceFile(QWidget* parent, const QString& fileName) = 0;
    // Whether to bring back unsaved work found at start: question is the
    // question, details lists the copies (where each came from and when).
    virtual TRestoreAnswer AskRestore(QWidget* parent, const QString& question, const QString& details) = 0;
    // The file a save would replace changed on disk since it was loaded or
    // last saved: replace it anyway, choose another name, or save nothing.
    virtual TFileChangedAnswer AskFileChanged(QWidget* parent, const QString& question) = 0;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString OpenFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    virtual QString SaveFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    // A folder that exists, chosen starting at start; empty when cancelled.
    virtual QString ExistingFolder(QWidget* parent, const QString& title, const QString& start) = 0;
    // Shows the filled sheet's print preview without blocking and hands back
    // the preview window, which owns the sheet and releases both on close.
    virtual QWidget* OpenPrintPreview(QWidget* parent, std::unique_ptr<TfrmCharacterSheet> sheet) = 0;
    // Puts a freshly filled sheet in place of the one the open preview shows,
    // repaints it and brings the preview forward, restored if minimised.
    virtual void RefillPrintPreview(QWidget* preview, std::unique_ptr<TfrmCharacterSheet> sheet) = 0;
    // The same for pages of another kind (a party's printout), under title:
    // paint draws every page on the printer it is given, and is kept as
    // long as the preview is open.
    virtual QWidget* OpenPagesPreview(QWidget* parent, const QString& title,
                                      std::function<void(QPrinter* printer)> paint) = 0;
    virtual void ShowAbout(QWidget* parent) = 0;
    // File, New Random Character: the concept ("Any" or one of the nine)
    // and a seed, which "Roll again" draws anew; none when cancelled.
    virtual std::optional<TRandomCharacterRequest> AskRandomCharacter(QWidget* parent) = 0;
    // Character, Grant Experience...: the points, a note and the date
    // (today's unless changed); none when cancelled.
    virtual std::optional<TGrantRequest> AskGrantExperience(QWidget* parent) = 0;
    // Character, Journal...: what each save changed, newest first.
    virtual void ShowJournal(QWidget* parent, const std::vector<TJournalEntry>& journal) = 0;
};

class TStandardDialogs : public IDialogs {
public:
    void ShowError(QWidget* parent, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& text) override;
    void ShowWarning(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& question) override;
    TSaveChangesAnswer AskSaveChanges(QWidget* parent, const QString& question) override;
    bool AskReplaceFile(QWidget* parent, const QString& fileName) override;
    TRestoreAnswer AskRestore(QWidget* parent, const QString& question, const QString& details) override;
    TFileChangedAnswer AskFileChanged(QWidget* parent, const QString& question) override;
    QString OpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    QString SaveFileName(QWidget* parent, const TFileDialogRequest& request) override;
    QString ExistingFolder(QWidget* parent, const QString& title, const QString& start) override;
    QWidget* OpenPrintPreview(QWidget* parent, std::unique_ptr<TfrmCharacterSheet> sheet) override;
    void RefillPrintPreview(QWidget* preview, std::unique_ptr<TfrmCharacterSheet> sheet) override;
    QWidget* OpenPagesPreview(QWidget* parent, const QString& title,
                              std::function<void(QPrinter* printer)> paint) override;
    void ShowAbout(QWidget* parent) override;
    std::optional<TRandomCharacterRequest> AskRandomCharacter(QWidget* parent) override;
    std::optional<TGrantRequest> AskGrantExperience(QWidget* parent) override;
    void ShowJournal(QWidget* parent, const std::vector<TJournalEntry>& journal) override;
};

// Runs command and shows whatever it throws in an error box, so that no
// exception ever reaches the toolkit's event dispatch. False when it threw.
template <class F>
bool RunGuarded(IDialogs& dialogs, QWidget* parent, F&& command) noexcept {
    QString message;
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QCoreApplication::translate("TStandardDialogs", "An unexpected error occurred.");
    }
    try {
        dialogs.ShowError(parent, message);
    } catch (...) {
        // Nothing is left to tell the user with.
    }
    return false;
}

// Where a top-level window whose frame (title bar included) has frameSize
// should stand so that it is wholly inside available: at wanted when it fits
// there, else moved the least way in; a frame larger than the screen keeps
// its top-left corner (and so its title bar) on screen.
QPoint FitOnScreen(const QRect& available, const QSize& frameSize, const QPoint& wanted);

// The room a window manager's frame and title bar usually take, for windows
// whose frame is not known yet.
inline constexpr QSize DecorationAllowance{16, 48};

// Where a top-level window stands on a screen whose room is available: the
// top-left corner of its frame and its size without the frame. decoration is
// what the frame adds to the size. A resizable window takes the size it
// wants, or as much of it as the room leaves; any window is then put with
// its frame's corner at wanted, or moved the least way in (FitOnScreen).
QRect PlaceOnScreen(const QRect& available, const QSize& decoration, const QSize& size, bool resizable,
                    const QPoint& wanted);

// Places window on the screen by PlaceOnScreen, the one rule for every window
// of the program: the main window at its designed corner, the print preview
// and the about window centred over the window they belong to (over; without
// one, on the screen). A window of fixed size keeps it.
void PlaceWindow(QWidget* window, const QSize& wanted, const QWidget* over, const QPoint* designed = nullptr);

} // namespace halvane
