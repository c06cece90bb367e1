#include "gui/document/uFileCommands.h"

#include "core/document/uCharacterDocument.h"
#include "core/text/uTranslation.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uPathForMessage.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/uCoreText.h"
#include "gui/wizard/uDialogs.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace halvane {

namespace {

QString Decoded(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

// The filters keep their patterns ("*.hcs") in every language.
TFileDialogRequest LoadDialog() {
    return {TFileCommands::tr("Load your character sheet..."),
            TFileCommands::tr("Halvane characters (*.hcs)"),
            QStringLiteral("hcs"),
            {}};
}
TFileDialogRequest SaveDialog() {
    return {TFileCommands::tr("Save you character sheet..."),
            TFileCommands::tr("Halvane characters (*.hcs)"),
            QStringLiteral("hcs"),
            {}};
}

QString SaveNeedsConcept() {
    return TFileCommands::tr("You must choose a concept before saving the character.");
}
QString SaveChangesQuestion() {
    return TFileCommands::tr(
        "Your character has changes that are not saved yet. Do you want to save them first?");
}

// What a load left out or replaced, as a warning shows it.
QString SkippedText(const std::vector<std::string>& skipped) {
    constexpr std::size_t Shown = 10;
    QString text = TFileCommands::tr(
        "Some of what the file holds is unknown to this program or "
        "could not be read, and was left out or replaced:");
    text += QLatin1Char('\n');
    for (std::size_t i = 0; i < skipped.size() && i < Shown; ++i) text += QStringLiteral("\n    ") + Q(skipped[i]);
    if (skipped.size() > Shown) {
        const int more = static_cast<int>(skipped.size() - Shown);
        text += QStringLiteral("\n    ") +
                Q(Tr("halvane::TFileCommands", "and %n more", "entries of the file left out", more));
    }
    text += QStringLiteral("\n\n") + TFileCommands::tr("Saving the character will not keep them.");
    return text;
}

enum class TFileCommand { Load, Save, Export };

// The message of a file error in words a player can act on, with the file
// and the place in it; the store's own words stay as the detail where they
// help to mend a file edited by hand. Errors with no such cause keep the
// store's message.
QString FileErrorText(const std::exception& error, TFileCommand command, const QString& fileName) {
    const TFileProblemInfo info = ProblemOf(error);
    const QString file = Q(PathForMessage(QFile::encodeName(fileName).toStdString()));
    // The lead is a whole clause ("Cannot load ..."); each reason follows it as %1.
    const QString lead =
        command == TFileCommand::Load
            ? TFileCommands::tr("Cannot load \"%1\"", "the file; a reason follows after a colon").arg(file)
        : command == TFileCommand::Save
            ? TFileCommands::tr("Cannot save the character to \"%1\"", "the file; a reason follows after a colon")
                  .arg(file)
            : TFileCommands::tr("Cannot export the character sheet to \"%1\"",
                                "the file; a reason follows after a colon")
                  .arg(file);
    const QString detail = Q(info.Detail);
    switch (info.Problem) {
    case TFileProblem::NotARegularFile:
        if (command == TFileCommand::Load)
            return TFileCommands::tr(
                       "%1: it is %2, not a character file. Choose a character file (*.hcs).",
                       "\"Cannot load ...\" with its file, what the file is (\"a folder\", \"a named pipe\")")
                .arg(lead, detail);
        return TFileCommands::tr("%1: it is %2, not a file, and was left as it is. Choose another name.",
                                 "\"Cannot save ...\" with its file, what is there (\"a folder\", \"a named pipe\")")
            .arg(lead, detail);
    case TFileProblem::NotACharacterFile:
        if (info.Where.empty())
            return TFileCommands::tr(
                       "%1: it is not a character file, or it was damaged. Choose another "
                       "character file; if this one was edited by hand, mend it.\n\nWhat was "
                       "found: %2.",
                       "\"Cannot load ...\" with its file, what was found")
                .arg(lead, detail);
        return TFileCommands::tr(
                   "%1: it is not a character file, or it was damaged at %2. Choose another "
                   "character file; if this one was edited by hand, mend it there.\n\nWhat "
                   "was found: %3.",
                   "\"Cannot load ...\" with its file, where (line 3, column 7), what was found")
            .arg(lead, Q(info.Where), detail);
    case TFileProblem::FolderNotWritable:
        return TFileCommands::tr(
                   "%1: you may not create files in the folder \"%2\", so nothing was written. "
                   "Choose another folder, such as your home folder.",
                   "\"Cannot save ...\" with its file, the folder")
            .arg(lead, detail);
    case TFileProblem::FolderMissing:
        return TFileCommands::tr(
                   "%1: the folder \"%2\" does not exist, so nothing was written. Choose a "
                   "folder that exists.",
                   "\"Cannot save ...\" with its file, the folder")
            .arg(lead, detail);
    case TFileProblem::AlreadyExists:  // the window always replaces; only made files refuse
    case TFileProblem::Other: break;
    }
    return QString::fromUtf8(error.what());
}

} // namespace

// A file name made of the character's name and suffix (".pdf"): no folder
// separators or control characters, and a fallback for an empty name.
QString FileNameFor(const std::string& name, const QString& suffix) {
    QString base = Q(name).simplified();
    for (QChar& c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral(".."))
        base = TFileCommands::tr("character", "a file name for a character without a name");
    return base + suffix;
}

// The file to export the sheet to, or empty text when the user cancelled.
// The dialog asks before it accepts an existing file. It gets no default
// suffix: the platform's dialogs ask about the name as typed, and a suffix
// added after them would make a name nobody confirmed. So ".pdf" is added
// here, to a name without an extension, and an existing file of that name is
// asked about here; No goes back to the dialog, as the dialog's own No does.
QString ChoosePdfFile(IDialogs& dialogs, QWidget* parent, const QString& proposedName, const QString& title) {
    TFileDialogRequest request{title.isEmpty() ? TFileCommands::tr("Export the character sheet...") : title,
                               TFileCommands::tr("PDF documents (*.pdf)"),
                               {},
                               proposedName,
                               true};
    for (;;) {
        QString file = dialogs.SaveFileName(parent, request);
        if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty()) return file;
        file += QStringLiteral(".pdf");
        if (!QFileInfo::exists(file) || dialogs.AskReplaceFile(parent, file)) return file;
        request.ProposedName = file;
    }
}

QString ExportErrorText(const std::exception& error, const QString& fileName) {
    return FileErrorText(error, TFileCommand::Export, fileName);
}

std::string Native(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }
QString ForMessage(const QString& fileName) { return Q(PathForMessage(Native(fileName))); }

QString TFileCommands::PrintNeedsConcept() {
    return tr("You must choose a concept before printing the character sheet.");
}

TFileCommands::TFileCommands(TCharacterDocument& document, IDialogs& dialogs, QWidget* window)
    : QObject(window), document_(document), dialogs_(dialogs), window_(window) {}

QString TFileCommands::CharacterFile() const { return Decoded(document_.FileName()); }

bool TFileCommands::ConfirmSetAside() {
    if (!document_.IsModified()) return true;
    switch (dialogs_.AskSaveChanges(window_, SaveChangesQuestion())) {
    case TSaveChangesAnswer::Save: return Save();
    case TSaveChangesAnswer::Discard: return true;
    case TSaveChangesAnswer::Cancel: break;
    }
    return false;
}

void TFileCommands::LoadFile(const QString& fileName, bool announce) {
    std::vector<std::string> skipped;
    try {
        skipped = document_.Load(Native(fileName));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(S(FileErrorText(e, TFileCommand::Load, fileName)));
    }
    if (recent_) recent_->Add(fileName);
    // One box: the warning about what was left out says the load happened.
    if (!skipped.empty())
        dialogs_.ShowWarning(window_, SkippedText(skipped));
    else if (announce)
        dialogs_.ShowInformation(window_, tr("File loaded sucessfully!"));
}

bool TFileCommands::Load() {
    // Cancelling the question leaves the user where they were.
    if (!ConfirmSetAside()) return false;
    const QString file = dialogs_.OpenFileName(window_, LoadDialog());
    if (file.isEmpty()) return true;
    // The folder counts as used even when its file does not load.
    document_.UseFolder(Native(QFileInfo(file).absolutePath()));
    LoadFile(file, true);
    return true;
}

bool TFileCommands::OpenRecent(const QString& fileName) {
    if (!QFileInfo(fileName).exists()) {
        if (recent_) recent_->Remove(fileName);
        dialogs_.ShowError(window_, tr("The character file \"%1\" no longer exists; it was removed from the recent "
                                       "characters.",
                                       "the file")
                                        .arg(ForMessage(fileName)));
        return false;
    }
    return OpenChosen(fileName);
}

bool TFileCommands::OpenChosen(const QString& fileName) {
    // The same question as Load; Cancel leaves everything as it was.
    if (!ConfirmSetAside()) return false;
    LoadFile(fileName, false);
    return true;
}

bool TFileCommands::Save() {
    const THalvaneCharacter& character = document_.Character();
    if (!character.Concept) {
        dialogs_.ShowError(window_, SaveNeedsConcept());
        return false;
    }
    // The file the character came from or was last saved to; a new
    // character's file is named after it, in the folder last used.
    TFileDialogRequest request = SaveDialog();
    if (!document_.FileName().empty()) {
        const QFileInfo known(CharacterFile());
        request.Folder = known.absolutePath();
        request.ProposedName = known.fileName();
    } else {
        request.Folder = Decoded(document_.LastFolder());
        request.ProposedName = FileNameFor(character.Name, QStringLiteral(".hcs"));
    }
    QString file;
    for (;;) {
        file = dialogs_.SaveFileName(window_, request);
        if (file.isEmpty()) return false;
        // Not every file dialog adds the extension to a bare name. A name that
        // ends in a slash names a folder, which the save refuses as such.
        if (QFileInfo(file).suffix().isEmpty() && !file.endsWith(QLatin1Char('/'))) file += QStringLiteral(".hcs");
        // The character's own file, replaced or rewritten since it was loaded
        // or saved here: newer work would be lost without a word.
        if (!document_.FileChangedSince(Native(file))) break;
        const TFileChangedAnswer answer = dialogs_.AskFileChanged(
            window_, tr("The file \"%1\" has changed since the character was loaded or last saved, perhaps in "
                        "another window or by another program. Saving will overwrite those changes.\n\nOverwrite "
                        "it, or save the character under another name?",
                        "the file")
                         .arg(ForMessage(file)));
        if (answer == TFileChangedAnswer::Overwrite) break;
        if (answer == TFileChangedAnswer::Cancel) return false;
        // Save As: the dialog again, asking before it takes any file that exists.
        request.ConfirmOverwrite = true;
        request.Folder = QFileInfo(file).absolutePath();
        request.ProposedName = QFileInfo(file).fileName();
    }
    TCharacterDocument::TSaveResult saved;
    try {
        saved = document_.Save(Native(file));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(S(FileErrorText(e, TFileCommand::Save, file)));
    }
    if (recent_) recent_->Add(file);
    QStringList warnings;
    if (saved.Unsafe) warnings << Q(*saved.Unsafe);
    if (warnings.isEmpty()) dialogs_.ShowInformation(window_, tr("File saved sucessfully!"));
    for (const std::string& warning : saved.Warnings) warnings << Q(warning);
    if (!warnings.isEmpty()) dialogs_.ShowWarning(window_, warnings.join(QStringLiteral("\n\n")));
    return true;
}

void TFileCommands::ExportPdf(bool pencil, bool fillable) {
    const THalvaneCharacter& c = document_.Character();
    if (!c.Concept) return dialogs_.ShowError(window_, PrintNeedsConcept());
    const QString file = ChoosePdfFile(dialogs_, window_, FileNameFor(c.Name, QStringLiteral(".pdf")));
    if (file.isEmpty()) return;
    TfrmCharacterSheet sheet;
    sheet.FillCharacterSheet(c);
    sheet.SetPencil(pencil);
    sheet.SetFillable(fillable);
    // Refuses a character file, whatever the answer to the question was;
    // the file this character came from under any name, too.
    try {
        sheet.WritePdf(file, document_.FileName());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(S(FileErrorText(e, TFileCommand::Export, file)));
    }
    dialogs_.ShowInformation(window_, tr("Character sheet exported to %1.", "the PDF file's name")
                                          .arg(Q(PathForMessage(Native(QFileInfo(file).fileName())))));
}

} // namespace halvane
