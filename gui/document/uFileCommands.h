#pragma once
// The File commands of a character window, apart from the window that shows
// them: Load, Save with its questions, Open Recent and Export PDF, with the
// dialogs they ask through and the messages a player can act on. They work on
// the window's character document; the window refreshes its pages after.

#include "gui/document/uRecentFiles.h"

#include <QObject>
#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace halvane {

class IDialogs;
class TCharacterDocument;

class TFileCommands : public QObject {
    Q_OBJECT
public:
    TFileCommands(TCharacterDocument& document, IDialogs& dialogs, QWidget* window);

    // Lists the characters loaded and saved in the user's settings (off
    // until called, so that a test writes none unless it says where).
    void EnableRecentFiles() { recent_.emplace(); }
    bool RecentFilesEnabled() const noexcept { return recent_.has_value(); }
    TRecentFiles* RecentFiles() noexcept { return recent_ ? &*recent_ : nullptr; }
    void ClearRecentFiles() {
        if (recent_) recent_->Clear();
    }

    // The file the character belongs to (empty: none yet), as Save proposes it.
    QString CharacterFile() const;

    // Asks whether to save changes that would be dropped; true to go on.
    bool ConfirmSetAside();
    // Save with its file dialog; false when the dialog was cancelled or the
    // character cannot be saved yet.
    bool Save();
    // Load with its file dialog, after the unsaved-changes question; false
    // when that question was cancelled, which leaves everything as it was.
    bool Load();
    // Loads fileName; announce: with the success box. A file that cannot be
    // loaded raises its message in words a player can act on.
    void LoadFile(const QString& fileName, bool announce);
    // The recent entry fileName, after the unsaved-changes question; true
    // when it was loaded. An entry whose file is gone leaves the list.
    bool OpenRecent(const QString& fileName);
    // A file chosen from a list of characters (the party window): Load's
    // question about unsaved changes, then the file.
    bool OpenChosen(const QString& fileName);
    // Export PDF with its file dialog.
    void ExportPdf(bool pencil = false, bool fillable = false);

    static QString PrintNeedsConcept();

private:
    TCharacterDocument& document_;
    IDialogs& dialogs_;
    QWidget* window_;
    std::optional<TRecentFiles> recent_;
};

// A file name made of a character's name and suffix (".pdf"): no folder
// separators or control characters, and a fallback for an empty name.
QString FileNameFor(const std::string& name, const QString& suffix);
// The PDF file to export to, asked with title (the character sheet's when
// empty), ".pdf" added to a bare name; empty when the user cancelled.
QString ChoosePdfFile(IDialogs& dialogs, QWidget* parent, const QString& proposedName, const QString& title = {});
// An export's failure in words a player can act on, naming fileName.
QString ExportErrorText(const std::exception& error, const QString& fileName);

// The name as the system keeps it, and as messages show it.
std::string Native(const QString& fileName);
QString ForMessage(const QString& fileName);

} // namespace halvane
