// The wizard window's File and About commands: load, save and their
// errors, the unsaved-changes question, export to PDF, print, a random
// character, quit and the about window.

#include "app/uLanguageFiles.h"
#include "core/creation/uCharacterHistory.h"
#include "core/creation/uExperience.h"
#include "core/creation/uRandomCharacter.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "gui/sheet/uFrmAbout.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uDialogs.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTreeWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QKeySequence>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <deque>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace halvane;
using namespace halvane::test;

// Each test drives the character-creation window through its menu actions with the scripted
// dialogs of TWindowFixture. It first queues the answers a dialog would give (saveFiles,
// openFiles, saveAnswers, replaceAnswers, randomAnswers, grantAnswers), then triggers the action.
// Last, it reads what the window reported through errors, warnings and informations, or the
// questions it asked. In the file lists an empty QString stands for a cancelled file dialog, and
// in randomAnswers and grantAnswers std::nullopt does.
class TestWindowFiles : public TWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and every data row. Tests that
    // need a second fresh window midway call cleanup() and init() themselves.
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // Three loads run in a row, and each one meets the unsaved-changes question because the seraph
    // is never saved. So three Discard answers are queued up front, one for each question.
    void loadCancelledFailedAndSucceeded() {
        MakeSeraphOfBlandine();
        ClickTab(StepSkills);
        // The changes are dropped knowingly each time.
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard, TSaveChangesAnswer::Discard, TSaveChangesAnswer::Discard};
        // An empty name is a cancelled open dialog. The record keeps its superior, yet the window
        // is back on the Concept step, as the checks below require.
        dialogs->openFiles = {QString()};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();  // cancelled
        QCOMPARE(dialogs->lastOpenRequest.Title, QStringLiteral("Load your character sheet..."));
        QVERIFY(dialogs->lastOpenRequest.Filter.contains(QStringLiteral("*.hcs")));
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Record().Superior()->Name, "Blandine");

        ClickTab(StepSkills);
        // A well-formed XML file whose Character element the store refuses. The load must fail
        // with one error that names the file.
        const QString broken = folder->filePath(QStringLiteral("broken.hcs"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Character concept=\"zero\"/>");
        file.close();
        // The address of the record is kept so that the check after the failed load proves the
        // very same object is still in place. A failed load leaves the record and the current step
        // as they were.
        const THalvaneCharacter* before = &Record();
        dialogs->openFiles = {broken};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("broken.hcs")), qPrintable(errors.first()));
        QVERIFY(dialogs->informations.isEmpty());
        QCOMPARE(&Record(), before);
        QCOMPARE(Page(), StepSkills);

        // The sample loads with exactly one information message. It also moves to the Concept step
        // and fills both the fields and the record.
        dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs")};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Find<QLineEdit>("edName")->text(), QStringLiteral("Nathaniel"));
        QCOMPARE(Find<QComboBox>("cbSuperior")->currentText(), QStringLiteral("Blandine"));
        QCOMPARE(Record().Name, "Nathaniel");
    }

    void saveAddsTheExtension() {
        MakeSeraphOfBlandine();
        // The name is typed without an extension. The window adds ".hcs", so only "angel.hcs" must
        // exist and the bare "angel" must not.
        const QString bare = folder->filePath(QStringLiteral("angel"));
        dialogs->saveFiles = {bare};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->lastSaveRequest.Title, QStringLiteral("Save you character sheet..."));
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QVERIFY(QFile::exists(bare + QStringLiteral(".hcs")));
        QVERIFY(!QFile::exists(bare));
        // Save never asks the dialog to confirm that it replaces a file. The export tests below
        // show the opposite flag for PDF export.
        QVERIFY(!dialogs->lastSaveRequest.ConfirmOverwrite);  // Save replaces without asking

        // A cancelled Save dialog writes nothing and reports neither success nor error.
        dialogs->saveFiles = {QString()};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();  // cancelled
        QVERIFY(dialogs->informations.isEmpty());
        QVERIFY(dialogs->errors.isEmpty());
    }

    // Save opens on the file the character came from or was last saved to;
    // a character without one is named after itself, in the folder last used.
    void saveKnowsTheCharacterFile() {
        // The helper saves to the given file and requires no error and one success message. A
        // failed QVERIFY or QCOMPARE inside the lambda returns only from the lambda, so the
        // failure is recorded and the test goes on.
        const auto save = [this](const QString& file) {
            dialogs->saveFiles = {file};
            Find<QAction>("miSave")->trigger();
            const QStringList errors = dialogs->TakeErrors();
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
            QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        };
        // This is the path the last save dialog opened on: its folder joined with its proposed
        // name. It is read after the save, so it shows what the dialog proposed before this save's
        // own file was chosen.
        const auto proposed = [this] {
            return QDir(dialogs->lastSaveRequest.Folder).filePath(dialogs->lastSaveRequest.ProposedName);
        };

        // Without a concept there is nothing to save: no dialog at all.
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You must choose a concept before saving the character.")});

        MakeSeraphOfBlandine();
        // The slash cannot stand in a file name. The expected proposal "Uriel _ of Dreams.hcs"
        // shows that it becomes an underscore, the spaces around it stay, and ".hcs" is added.
        Type("edName", QStringLiteral("Uriel / of Dreams"));
        const QString first = folder->filePath(QStringLiteral("first.hcs"));
        save(first);
        // On the first save the request carries an empty folder, so the dialog opens in the
        // working directory.
        QCOMPARE(dialogs->lastSaveRequest.Folder, QString());  // nothing used yet: the working directory
        QCOMPARE(dialogs->lastSaveRequest.ProposedName, QStringLiteral("Uriel _ of Dreams.hcs"));
        // The second save opens on the file the first one wrote.
        save(first);
        QCOMPARE(proposed(), first);

        // Loaded, and through the unsaved-changes question of the next load.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("sub")));
        // A copy in a subfolder is loaded, so the file the character came from differs from the
        // one it was saved to.
        const QString other = folder->filePath(QStringLiteral("sub/other.hcs"));
        QVERIFY(QFile::copy(first, other));
        dialogs->openFiles = {other};
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        Type("edWord", QStringLiteral("Dreams"));
        // A change makes the next Load ask the question. Its Save answer opens the save dialog,
        // which proposes the loaded file, and cancelling that dialog stops the load.
        dialogs->saveAnswers = {TSaveChangesAnswer::Save};
        dialogs->saveFiles = {QString()};  // cancelled: the load does not go on
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(proposed(), other);
        // The dialog for this save still opened on "sub/other.hcs". Only the save after it
        // proposes "third.hcs", the file last written.
        save(folder->filePath(QStringLiteral("third.hcs")));
        QCOMPARE(proposed(), other);
        save(folder->filePath(QStringLiteral("third.hcs")));
        QCOMPARE(proposed(), folder->filePath(QStringLiteral("third.hcs")));

        // Named on the command line.
        const QByteArray otherBytes = ReadBytes(other);
        cleanup();
        init();
        const QString named = folder->filePath(QStringLiteral("named.hcs"));
        QVERIFY(WriteBytes(named, otherBytes));
        // OpenCharacterFile is the path a file named on the command line takes. Save must then
        // open on that file.
        window->OpenCharacterFile(named);
        save(named);
        QCOMPARE(proposed(), named);

        // A new character after a load that failed: that load's folder, its own name.
        cleanup();
        init();
        // A failed load still counts as the folder last used. A new character made afterwards is
        // proposed as "character.hcs" in that folder, not under the broken file's name.
        const QString broken = folder->filePath(QStringLiteral("broken.hcs"));
        QVERIFY(WriteBytes(broken, "not a character"));
        dialogs->openFiles = {broken};
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(dialogs->TakeErrors().size(), 1);
        MakeSeraphOfBlandine();
        save(folder->filePath(QStringLiteral("fourth.hcs")));
        QCOMPARE(proposed(), folder->filePath(QStringLiteral("character.hcs")));
    }

    // File errors say what the player can do, with the file and the place in it.
    void fileErrorsInThePlayersWords() {
        // A directory with the character extension. Loading it must say "it is a folder", and
        // saving to it must refuse and leave it as it is.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("folder.hcs")));
        const QString outside = folder->filePath(QStringLiteral("outside.hcs"));
        QVERIFY(WriteBytes(outside, "<?xml version=\"1.0\"?>\n<Character/>\ntext"));
        const QString noConcept = folder->filePath(QStringLiteral("no-concept.hcs"));
        QVERIFY(WriteBytes(noConcept, "<?xml version=\"1.0\"?>\n<Character name=\"A\"/>"));
        // One wording serves both damaged files: %1 is the file, %2 the place in it, and %3 what
        // the parser found.
        const QString damaged = QStringLiteral(
            "Cannot load \"%1\": it is not a character file, or it was damaged at %2. Choose another character "
            "file; if this one was edited by hand, mend it there.\n\nWhat was found: %3.");
        struct TCase {
            QString file;
            QString message;
        };
        // Each case loads its file and must produce exactly its one message, word for word.
        for (const TCase& k :
             {TCase{folder->filePath(QStringLiteral("folder.hcs")),
                    QStringLiteral("Cannot load \"%1\": it is a folder, not a character file. Choose a character file "
                                   "(*.hcs).")
                        .arg(folder->filePath(QStringLiteral("folder.hcs")))},
              TCase{outside, damaged.arg(outside, QStringLiteral("line 2, column 13"),
                                         QStringLiteral("the file is not well-formed XML: text stands outside the "
                                                        "root element"))},
              TCase{noConcept, damaged.arg(noConcept, QStringLiteral("line 2, column 2"),
                                           QStringLiteral("element Character: attribute \"concept\" is missing"))}}) {
            dialogs->openFiles = {k.file};
            Find<QAction>("miLoad")->trigger();
            QCOMPARE(dialogs->TakeErrors(), QStringList{k.message});
        }

        MakeSeraphOfBlandine();
        // Neither "no" nor "no/such" exists. The message names the missing folder "no/such" as
        // well as the full path that was asked for.
        const QString missing = folder->filePath(QStringLiteral("no/such/x.hcs"));
        dialogs->saveFiles = {missing};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot save the character to \"%1\": the folder \"%2\" does not exist, "
                                            "so nothing was written. Choose a folder that exists.")
                                 .arg(missing, folder->filePath(QStringLiteral("no/such")))});
        dialogs->saveFiles = {folder->filePath(QStringLiteral("folder.hcs"))};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot save the character to \"%1\": it is a folder, not a file, and was "
                                            "left as it is. Choose another name.")
                                 .arg(folder->filePath(QStringLiteral("folder.hcs")))});
        // PDF export shares the missing-folder wording of Save, with "export the character sheet"
        // in its place.
        const QString pdf = folder->filePath(QStringLiteral("no/such/x.pdf"));
        dialogs->saveFiles = {pdf};
        Find<QAction>("miExportPdf")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot export the character sheet to \"%1\": the folder \"%2\" does not "
                                            "exist, so nothing was written. Choose a folder that exists.")
                                 .arg(pdf, folder->filePath(QStringLiteral("no/such")))});
        // None of the failures above may also report a success.
        QVERIFY(dialogs->informations.isEmpty());
    }

    void fileNamedOnTheCommandLine() {
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        // A file opened from the command line shows no "loaded" box. It counts as unsaved work
        // only once something changes, and it leaves nothing to undo.
        QVERIFY(dialogs->informations.isEmpty());  // the filled window is the confirmation
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Find<QLineEdit>("edName")->text(), QStringLiteral("Nathaniel"));
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY(!Find<QAction>("miUndo")->isEnabled());

        cleanup();
        init();
        // A missing file gives one error that names it. The record keeps no concept and the
        // concept combo shows no selection (index -1).
        window->OpenCharacterFile(folder->filePath(QStringLiteral("missing.hcs")));
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("missing.hcs")), qPrintable(errors.first()));
        QVERIFY(!Record().Concept);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentIndex(), -1);
    }

    void loadTellsWhatItLeftOut() {
        QFile sample(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QByteArray text = sample.readAll();
        QByteArray unknown;
        // Twelve skills the rules do not know, "Juggling 1" to "Juggling 12". They are inserted
        // right after the opening <Skills> tag of the sample.
        for (int i = 1; i <= 12; ++i)
            unknown += "<Skill description=\"Juggling " + QByteArray::number(i) + "\" specification=\"\" level=\"1\"/>";
        text.replace("<Skills>", "<Skills>" + unknown);
        const QString file = folder->filePath(QStringLiteral("unknown.hcs"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        out.close();

        dialogs->openFiles = {file};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        // One box, not a success and then a warning in a row.
        QVERIFY(dialogs->TakeInformations().isEmpty());
        const QStringList warnings = dialogs->TakeWarnings();
        QCOMPARE(warnings.size(), 1);
        const QString warning = warnings.first();
        // The warning names the first ten skills. "Juggling 1" and "Juggling 10" must be there,
        // "Juggling 11" must not, and 12 minus 10 gives "and 2 more". The closing quote in the
        // check keeps "Juggling 1" from matching "Juggling 10".
        QVERIFY2(warning.contains(QStringLiteral("skill \"Juggling 1\"")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("skill \"Juggling 10\"")), qPrintable(warning));
        QVERIFY2(!warning.contains(QStringLiteral("Juggling 11")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("and 2 more")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("Saving the character will not keep them.")), qPrintable(warning));
        QCOMPARE(Record().Name, "Nathaniel");

        // A file with nothing unknown loads without a warning.
        dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs")};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QVERIFY(dialogs->warnings.isEmpty());
    }

    // What a load replaced is said like what it left out; a file name is
    // shown escaped, on one line.
    void loadTellsWhatItReplacedAndNamesFilesEscaped() {
        // A fixture in windows-1252 holds bytes that charset cannot decode. The load replaces them
        // with U+FFFD and reports it, with line and column, as the one warning instead of a
        // success box.
        dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/store/match/windows-1252.hcs")};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QVERIFY(dialogs->TakeInformations().isEmpty());
        const QStringList warnings = dialogs->TakeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral(
                     "text that is not valid windows-1252 was replaced by \"\uFFFD\" at line 12, column 58")),
                 qPrintable(warnings.first()));
        QCOMPARE(Record().Name, "Zo\xC3\xAB \xE2\x82\xAC");

        // A file name holding a newline and an escape character. The error must show them as the
        // escapes \n and \x1B, and contain neither control character, so the message stays on one
        // line.
        window->OpenCharacterFile(folder->filePath(QStringLiteral("two\nlines\x1B.hcs")));
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("two\\nlines\\x1B.hcs")), qPrintable(errors.first()));
        QVERIFY2(!errors.first().contains(QLatin1Char('\n')) && !errors.first().contains(QChar(0x1B)),
                 qPrintable(errors.first()));
    }

    void saveThatFailsKeepsTheRecordAndSaysSo() {
        MakeSeraphOfBlandine();
        const std::string before = CharacterFingerprint(Record());
        const QString blocked = folder->filePath(QStringLiteral("taken"));
        // A folder stands where the file would go. "taken" gets ".hcs" appended and meets that
        // folder, so the save fails.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("taken.hcs")));  // a folder where the file would go
        dialogs->saveFiles = {blocked};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("taken.hcs")), qPrintable(errors.first()));
        QVERIFY(dialogs->informations.isEmpty());
        // The fingerprint proves the failed save did not alter the record, and the window still
        // counts it as unsaved.
        QCOMPARE(CharacterFingerprint(Record()), before);
        QVERIFY(window->HasUnsavedChanges());

        // A name ending in a slash gets no extension, which would make it a hidden file inside.
        dialogs->saveFiles = {folder->filePath(QStringLiteral("taken.hcs/"))};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        const QStringList again = dialogs->TakeErrors();
        QCOMPARE(again.size(), 1);
        QVERIFY2(again.first().endsWith(QStringLiteral("it is a folder, not a file, and was left as it is. Choose "
                                                       "another name.")),
                 qPrintable(again.first()));
        QVERIFY(dialogs->informations.isEmpty());
        // The folder must stay empty, hidden entries included. This proves no ".hcs" or other file
        // was written into it.
        QCOMPARE(QDir(folder->filePath(QStringLiteral("taken.hcs"))).entryList(QDir::AllEntries | QDir::Hidden |
                                                                             QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(window->HasUnsavedChanges());
    }

    // The other names of a hard-linked file keep the old character: the
    // save says so after its confirmation.
    void saveOverAFileWithOtherNamesTellsTheUser() {
        MakeSeraphOfBlandine();
        const QString file = folder->filePath(QStringLiteral("angel.hcs"));
        const QString other = folder->filePath(QStringLiteral("other-name.hcs"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // POSIX link() gives the same file a second name and returns 0 on success.
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        dialogs->saveFiles = {file};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        // The save succeeds and then warns about the other name. The other name still reads "old",
        // so the save put a new file under "angel.hcs" instead of writing into the file both names
        // shared.
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QCOMPARE(dialogs->TakeWarnings(),
                 QStringList{QStringLiteral("The character file \"%1\" had another name (a hard link), which still "
                                            "holds the character as it was before this save: saving writes a new "
                                            "file under this name only.")
                                 .arg(file)});
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(!window->HasUnsavedChanges());
        QFile kept(other);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    // The file holds the character once it is renamed into place; a failure
    // to flush the folder after that is told, and the character counts as
    // saved, so quitting goes on.
    void aSaveThatFailsAfterTheRenameCountsAsSaved() {
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        const QString file = folder->filePath(QStringLiteral("uriel.hcs"));
        // FileCalls() returns a replaceable table of system calls. The copy taken here is put back
        // right after the quit, so the stub does not outlive this test.
        const TFileCalls calls = FileCalls();
        // fsync fails with EIO only on a directory and passes any other descriptor to the system
        // call. Writing and renaming the file succeed, and only flushing its folder fails.
        FileCalls().Fsync = [](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) return errno = EIO, -1;
            return SystemFileCalls().Fsync(fd);
        };
        dialogs->saveAnswers = {TSaveChangesAnswer::Save};
        dialogs->saveFiles = {file};
        // Quit asks the question, the Save answer saves to the queued file, and the window closes
        // even though the folder flush failed.
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        // The table is restored before any check, because a failing QCOMPARE returns at once and
        // would skip a later restore.
        FileCalls() = calls;
        // The warning carries the system's text for EIO. There is no error or success box, and the
        // window counts the character as saved.
        QCOMPARE(dialogs->TakeWarnings(),
                 QStringList{QStringLiteral("Saved character file \"%1\", but its folder could not be flushed to "
                                            "disk (Input/output error), so it may not be safe on disk yet.")
                                 .arg(file)});
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(dialogs->informations.isEmpty());
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY(!window->isVisible());
        // Reading the file back with the store itself proves that the renamed file holds the
        // character.
        THalvaneXMLDAO store;
        store.FileName = file.toStdString();
        QCOMPARE(store.Load()->Name, std::string("Uriel"));
    }

    // ------------------------------------------------ unsaved changes

    void unsavedChangesAreNeverDroppedSilently_data() {
        // Three commands times five answers give fifteen rows, each named "command, answer".
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        for (const char* command : {"quit", "close box", "load"})
            for (const char* answer : {"cancel", "discard", "save", "save cancelled", "save fails"})
                QTest::addRow("%s, %s", command, answer) << QString::fromLatin1(command) << QString::fromLatin1(answer);
    }

    // Each way of leaving the current character must ask exactly once. Only Discard, or a Save
    // that really writes, lets the command go on; cancelling the question or the save dialog, or a
    // failing save, keeps the character and its step.
    void unsavedChangesAreNeverDroppedSilently() {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        ClickTab(StepSkills);
        QVERIFY(window->HasUnsavedChanges());

        const QString saved = folder->filePath(QStringLiteral("uriel.hcs"));
        // "save cancelled" and "save fails" also answer Save. They differ only in the file queued
        // for the save dialog.
        dialogs->saveAnswers = {answer == QLatin1String("cancel")    ? TSaveChangesAnswer::Cancel
                                : answer == QLatin1String("discard") ? TSaveChangesAnswer::Discard
                                                                     : TSaveChangesAnswer::Save};
        const bool goesOn = answer == QLatin1String("discard") || answer == QLatin1String("save");
        if (answer == QLatin1String("save")) dialogs->saveFiles = {saved};
        if (answer == QLatin1String("save cancelled")) dialogs->saveFiles = {QString()};
        // Three missing folders deep, so the save fails with an error that names "x.hcs".
        if (answer == QLatin1String("save fails"))
            dialogs->saveFiles = {folder->filePath(QStringLiteral("no/such/dir/x.hcs"))};
        // The sample is queued only when the load will go on. Otherwise the open dialog must never
        // be reached.
        if (command == QLatin1String("load") && goesOn)
            dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs")};

        if (command == QLatin1String("quit")) window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        if (command == QLatin1String("close box")) window->close();
        if (command == QLatin1String("load")) window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();

        QCOMPARE(dialogs->saveQuestions.size(), 1);
        if (command == QLatin1String("load")) {
            QCOMPARE(Record().Name, goesOn ? std::string("Nathaniel") : std::string("Uriel"));
            // After a refusal the user stays on the Skills step with "Uriel". A load that goes on
            // brings "Nathaniel" and the Concept step.
            QCOMPARE(Page(), goesOn ? StepConcept : StepSkills);  // a refusal leaves the user where they were
        } else {
            // Quit and the close box hide the window only when they go on.
            QCOMPARE(window->isVisible(), !goesOn);
        }
        QCOMPARE(QFile::exists(saved), answer == QLatin1String("save"));
        if (answer == QLatin1String("save fails")) {
            const QStringList errors = dialogs->TakeErrors();
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.first().contains(QStringLiteral("x.hcs")), qPrintable(errors.first()));
            QVERIFY(!dialogs->informations.contains(QStringLiteral("File saved sucessfully!")));
            QVERIFY(window->HasUnsavedChanges());
        } else {
            QVERIFY(dialogs->errors.isEmpty());
        }
        // Informations expected in order: the save's success first, then the load's, each only
        // when it happened.
        QStringList confirmations;
        if (answer == QLatin1String("save")) confirmations << QStringLiteral("File saved sucessfully!");
        if (command == QLatin1String("load") && goesOn) confirmations << QStringLiteral("File loaded sucessfully!");
        QCOMPARE(dialogs->TakeInformations(), confirmations);
    }

    // File, New (Ctrl+N) starts over after the same question as Load:
    // Cancel keeps everything, Discard gives the empty character of a start,
    // with nothing to undo, no file and nothing unsaved.
    void newStartsOverAfterTheQuestion() {
        // The Ctrl+N presses below reach the window through its shortcut, so the test waits for
        // the window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const auto title = [this] { return window->windowHandle()->title(); };
        MakeSeraphOfBlandine();
        const QString file = folder->filePath(QStringLiteral("angel.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        const QByteArray saved = ReadBytes(file);
        Type("edName", QStringLiteral("Raphael"));
        ClickTab(StepSkills);

        // A cancelled Load, then a cancelled Ctrl+N. The answer is queued again before each
        // question, and both questions must be word for word the same.
        dialogs->saveAnswers = {TSaveChangesAnswer::Cancel};
        Find<QAction>("miLoad")->trigger();
        dialogs->saveAnswers = {TSaveChangesAnswer::Cancel};
        QCOMPARE(Find<QAction>("miNew")->shortcut(), QKeySequence(QKeySequence::New));
        Key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(dialogs->saveQuestions.size(), 2);
        QCOMPARE(dialogs->saveQuestions[1], dialogs->saveQuestions[0]);  // the very question of Load
        QCOMPARE(Record().Name, std::string("Raphael"));
        QCOMPARE(Page(), StepSkills);

        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        Key(Qt::Key_N, Qt::ControlModifier);
        // Discard brings the record back to a default THalvaneCharacter, with no undo, no file,
        // the bare title, the Concept step and focus on the concept combo. The file saved earlier
        // stays byte for byte as it was.
        QCOMPARE(CharacterFingerprint(Record()), CharacterFingerprint(THalvaneCharacter()));
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY(!Find<QAction>("miUndo")->isEnabled());
        QCOMPARE(window->CharacterFile(), QString());
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator"));
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(FocusName(), QStringLiteral("cbCharacterConcept"));
        QCOMPARE(ReadBytes(file), saved);
        // Nothing unsaved: no question for the next one.
        Find<QAction>("miNew")->trigger();
        QCOMPARE(dialogs->saveQuestions.size(), 3);
    }

    void noQuestionAfterStartSaveOrLoadAndTheTitleFollows() {
        const auto title = [this] { return window->windowHandle()->title(); };
        // The title marks unsaved work with "*". After a save it becomes the file name, an em dash
        // and the program name, and the star goes after the file name.
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator"));
        MakeSeraphOfBlandine();
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator*"));
        dialogs->saveFiles = {folder->filePath(QStringLiteral("angel.hcs"))};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QCOMPARE(title(), QStringLiteral("angel.hcs \u2014 Halvane Character Generator"));
        // Quitting right after a save asks nothing. The window is shown again to go on with the
        // same state.
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!window->isVisible());
        window->show();

        Type("edName", QStringLiteral("Raphael"));
        QCOMPARE(title(), QStringLiteral("angel.hcs* \u2014 Halvane Character Generator"));
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        dialogs->openFiles = {folder->filePath(QStringLiteral("angel.hcs"))};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QCOMPARE(title(), QStringLiteral("angel.hcs \u2014 Halvane Character Generator"));
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!window->isVisible());
        // Of the two quits and the load, only the load that follows the typed name asks a
        // question.
        QCOMPARE(dialogs->saveQuestions.size(), 1);  // only for the typed name
    }

    void quitClosesAtOnceWithoutChanges() {
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!window->isVisible());
        QVERIFY(dialogs->questions.isEmpty());
        QVERIFY(dialogs->saveQuestions.isEmpty());
    }

    void exportPdfThroughTheSaveDialog() {
        // With no concept, export refuses before any dialog, so the last save request still has an
        // empty title.
        window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You must choose a concept before printing the character sheet.")});
        QVERIFY(dialogs->lastSaveRequest.Title.isEmpty());  // refused before any dialog

        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel/of Dreams"));
        dialogs->saveFiles = {folder->filePath(QStringLiteral("sheet"))};
        window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
        // As on Save, the slash becomes an underscore; here no spaces stood around it. The name
        // "sheet" is typed without an extension and gets ".pdf".
        QCOMPARE(dialogs->lastSaveRequest.ProposedName, QStringLiteral("Uriel_of Dreams.pdf"));
        QVERIFY(dialogs->lastSaveRequest.Filter.contains(QStringLiteral("*.pdf")));
        QVERIFY(dialogs->lastSaveRequest.ConfirmOverwrite);
        QFile pdf(folder->filePath(QStringLiteral("sheet.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF file starts with "%PDF-". With no /AcroForm dictionary the plain export holds
        // no interactive form.
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(!pdf.readAll().contains("/AcroForm"));
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("Character sheet exported to sheet.pdf.")});

        // Checked, Fillable PDF makes the export a form; Print is as it was.
        auto* fillable = window->findChild<QAction*>(QStringLiteral("miFillable"));
        QVERIFY(fillable != nullptr && fillable->isCheckable() && !fillable->isChecked());
        fillable->setChecked(true);
        dialogs->saveFiles = {folder->filePath(QStringLiteral("form.pdf"))};
        window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
        const QByteArray form = ReadBytes(folder->filePath(QStringLiteral("form.pdf")));
        // With Fillable PDF checked the export has a form: an /AcroForm dictionary and fields of
        // type /Tx, the PDF text field.
        QVERIFY(form.contains("/AcroForm") && form.contains("/FT /Tx"));
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("Character sheet exported to form.pdf.")});
    }

    // An existing file is replaced only when the user says so: asked by the
    // dialog about the name typed, or by the window about the name it made
    // by adding ".pdf", once either way. No writes nothing.
    void exportPdfAsksBeforeReplacingAFile() {
        MakeSeraphOfBlandine();
        const QString pdf = folder->filePath(QStringLiteral("sheet.pdf"));
        const QByteArray old = "%PDF-1.4\n% an old sheet\n%%EOF\n";
        struct TCase {
            const char* What;
            QString Typed;
        };
        // The name is typed once with ".pdf" and once without, so that first the dialog asks and
        // then the window asks about the name it made.
        for (const TCase& k : {TCase{"typed with .pdf", pdf}, TCase{"typed without", folder->filePath(QStringLiteral("sheet"))}}) {
            QVERIFY(WriteBytes(pdf, old));
            // No, then the dialog (back again) is cancelled.
            dialogs->saveFiles = {k.Typed, QString()};
            dialogs->replaceAnswers = {false};
            window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
            // std::exchange reads the questions and clears them. Each pass must ask about
            // sheet.pdf exactly once.
            QCOMPARE(std::exchange(dialogs->replaceQuestions, {}), QStringList{pdf});
            // The window's No brings the dialog back with the name it asked about.
            QCOMPARE(dialogs->lastSaveRequest.ProposedName, k.Typed == pdf ? QStringLiteral("character.pdf") : pdf);
            QCOMPARE(ReadBytes(pdf), old);
            // After No the old sheet is unchanged and it stays the only entry in the folder.
            QCOMPARE(Entries(), QStringList{QStringLiteral("sheet.pdf")});
            QVERIFY2(dialogs->informations.isEmpty() && dialogs->errors.isEmpty(), k.What);

            dialogs->saveFiles = {k.Typed};
            dialogs->replaceAnswers = {true};
            window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
            QCOMPARE(std::exchange(dialogs->replaceQuestions, {}), QStringList{pdf});
            const QByteArray sheet = ReadBytes(pdf);
            // The old sheet is 30 bytes, so a real export must be larger than 300. It must start
            // with "%PDF-" and end with "%%EOF", and it still leaves one file in the folder.
            QVERIFY2(sheet.startsWith("%PDF-") && sheet.size() > 10 * old.size(), k.What);
            QVERIFY2(sheet.trimmed().endsWith("%%EOF"), k.What);
            QCOMPARE(Entries(), QStringList{QStringLiteral("sheet.pdf")});
            QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("Character sheet exported to sheet.pdf.")});
        }
    }

    // The program's own dialogs: the save dialog asks before it accepts an
    // existing file only when told to, Save's never; the window's own
    // question has No as its default, as the dialog's has.
    void standardDialogsAskBeforeReplacingOnlyWhenTold() {
        const QString taken = folder->filePath(QStringLiteral("taken.pdf"));
        QVERIFY(WriteBytes(taken, "old"));
        const QString question = QStringLiteral("taken.pdf already exists.\nDo you want to replace it?");
        // With native dialogs off, the file dialog and message box are Qt widgets that
        // TModalAnswers can answer. The attribute is turned back off at the end.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        TStandardDialogs standard;
        struct TCase {
            const char* What;
            bool Confirm;
            std::deque<QMessageBox::StandardButton> Buttons;
            bool Accepted;
            QStringList Asked;
        };
        // Save's request does not confirm and accepts the taken file without asking. A confirming
        // request asks once: Yes accepts the file and No gives an empty name.
        for (const TCase& k : {TCase{"as Save", false, {}, true, {}},
                               TCase{"told to confirm, Yes", true, {QMessageBox::Yes}, true, {question}},
                               TCase{"told to confirm, No", true, {QMessageBox::No}, false, {question}}}) {
            TModalAnswers answers;
            answers.buttons = k.Buttons;
            const QString chosen = standard.SaveFileName(
                window.get(), TFileDialogRequest{QStringLiteral("Export"), QStringLiteral("PDF documents (*.pdf)"), {},
                                                 taken, k.Confirm});
            // Both sides are compared as canonical paths, which resolve links in the folder's
            // path. An empty result stays empty, since it has no canonical form.
            QVERIFY2((chosen.isEmpty() ? QString() : QFileInfo(chosen).canonicalFilePath()) ==
                         (k.Accepted ? QFileInfo(taken).canonicalFilePath() : QString()),
                     k.What);
            QVERIFY2(answers.asked == k.Asked, k.What);
        }
        {
            TModalAnswers answers;
            // With NoButton queued the box is left to its default, and AskReplaceFile must come
            // out false.
            answers.buttons = {QMessageBox::NoButton};
            QVERIFY(!standard.AskReplaceFile(window.get(), taken));
            QCOMPARE(answers.asked, QStringList{question});
        }
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        // None of the cases may have touched the taken file.
        QCOMPARE(ReadBytes(taken), QByteArray("old"));
    }

    // Typing the name of a character file, and saying yes to replacing it,
    // still leaves the character as it was.
    void exportPdfNeverReplacesACharacterFile() {
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        const QString character = folder->filePath(QStringLiteral("Uriel.hcs"));
        dialogs->saveFiles = {character};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        const QByteArray saved = ReadBytes(character);
        QVERIFY(saved.contains("<Character"));

        dialogs->saveFiles = {character};
        dialogs->replaceAnswers = {true};
        // The replace question is asked and answered Yes. The export still refuses to write over
        // the character file it is made from.
        window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
        QCOMPARE(dialogs->replaceQuestions, QStringList{character});
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot write PDF file \"%1\": it is the character file the sheet is "
                                            "made from; nothing was written.")
                                 .arg(character)});
        QVERIFY(dialogs->informations.isEmpty());
        // The character file keeps its saved bytes and stays the only entry, so no PDF was written
        // beside it either.
        QCOMPARE(ReadBytes(character), saved);
        QCOMPARE(Entries(), QStringList{QStringLiteral("Uriel.hcs")});
    }

    void printNeedsAConceptAndOpensOnePreview() {
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        // With no concept, Print refuses and opens no preview.
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You must choose a concept before printing the character sheet.")});
        QCOMPARE(dialogs->previewsOpened, 0);
        ChooseText("cbCharacterConcept", QStringLiteral("Undead"));
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        Type("edName", QStringLiteral("Azazel"));
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        // The second Print fills the preview that is still open again, with the name typed in
        // between, instead of opening another.
        QCOMPARE(dialogs->previewsOpened, 1);  // a second Print refills the open preview
        QCOMPARE(dialogs->previewsRefilled, 1);
        QVERIFY(dialogs->sheet != nullptr);
        QCOMPARE(dialogs->sheet->Content().CelestialTypeImage, TSheetPicture::Demon);
        QCOMPARE(dialogs->sheet->Element(QStringLiteral("qrlNameField"))->Text, QStringLiteral("Azazel"));
        // Resetting the scripted preview stands for the user closing it, so the next Print opens a
        // second one.
        dialogs->preview.reset();  // closed by the user
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        QCOMPARE(dialogs->previewsOpened, 2);
    }

    // The program's own preview, not the scripted one: a refill replaces the
    // sheet it shows and brings it back from the task bar.
    void standardPreviewIsRefilledAndRestored() {
        TStandardDialogs standard;
        // A sheet filled from a record with concept row 0 and the given name. The two sheets
        // differ only in their name field.
        auto sheetOf = [](const char* name) {
            THalvaneCharacter record;
            record.Concept = 0;
            record.Name = name;
            auto sheet = std::make_unique<TfrmCharacterSheet>();
            sheet->FillCharacterSheet(record);
            return sheet;
        };
        QPointer<QWidget> preview = standard.OpenPrintPreview(window.get(), sheetOf("Before"));
        QVERIFY(preview != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(preview.data()));
        const QRect screen = preview->screen()->availableGeometry();
        // The preview must open wholly inside the screen's available area.
        QVERIFY2(screen.contains(preview->geometry()), "the preview opens wholly on the screen");
        preview->showMinimized();
        // Minimizing reaches the window state through the event loop, so QTRY_ waits for it. The
        // same holds for the restore below.
        QTRY_VERIFY(preview->isMinimized());

        standard.RefillPrintPreview(preview, sheetOf("After"));
        // After the refill the preview holds exactly one sheet as a direct child, and that sheet
        // shows "After".
        const auto sheets = preview->findChildren<TfrmCharacterSheet*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.front()->Element(QStringLiteral("qrlNameField"))->Text, QStringLiteral("After"));
        QTRY_VERIFY(!preview->isMinimized());
        QVERIFY(preview->isVisible());
        // Closing deletes the preview, so the QPointer turns null once the deletion has run.
        preview->close();  // deletes itself, with its sheet and printer
        QTRY_VERIFY(preview.isNull());
    }

    // File, New Random Character: the unsaved-changes question of Load,
    // then the dialog; the character it makes replaces the record as one
    // step of the history, on the Concept step, unsaved and of no file.
    void newRandomCharacterAsksLikeLoadAndIsOneStep() {
        auto* random = Find<QAction>("miNewRandom");
        QCOMPARE(random->text(), QStringLiteral("New Ran&dom Character..."));
        TRandomCharacterRequest request;
        request.Seed = 7;
        request.Concept = ConceptRow::Demon;
        // A seed and a concept always make the same character. This fingerprint is what the window
        // must hold after the dialog answers with this request.
        const std::string made = CharacterFingerprint(*MakeRandomCharacter(request));

        // Nothing to lose yet: no question, and a cancelled dialog changes nothing.
        dialogs->randomAnswers = {std::nullopt};
        random->trigger();
        QCOMPARE(dialogs->randomAsked, 1);
        QVERIFY(dialogs->saveQuestions.isEmpty());
        QVERIFY(!Find<QAction>("miUndo")->isEnabled());

        MakeSeraphOfBlandine();
        ClickTab(StepForces);
        QCOMPARE(Page(), StepForces);
        const std::string seraph = CharacterFingerprint(Record());
        const std::string undoBefore = window->History().UndoName();
        // Cancel keeps the seraph and never shows the dialog.
        dialogs->saveAnswers = {TSaveChangesAnswer::Cancel};
        random->trigger();
        QCOMPARE(dialogs->saveQuestions.size(), 1);
        QCOMPARE(dialogs->randomAsked, 1);
        QCOMPARE(CharacterFingerprint(Record()), seraph);

        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        dialogs->randomAnswers = {request};
        random->trigger();
        QCOMPARE(dialogs->randomAsked, 2);
        // Discard then the request gives the seeded character, on the Concept step, as unsaved
        // work under the undo name "New Random Character".
        QCOMPARE(CharacterFingerprint(Record()), made);
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentText(), QStringLiteral("Demon"));
        QCOMPARE(Find<QLineEdit>("edName")->text(), QString::fromStdString(Record().Name));
        QVERIFY(window->HasUnsavedChanges());
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Halvane Character Generator*"));
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo New Random Character"));
        // A complete character: every step may be visited.
        for (int step = StepForces; step <= StepDiscords; ++step) {
            if (!Pages()->IsTabVisible(step)) continue;
            ClickTab(step);
            QCOMPARE(Page(), step);
        }
        QVERIFY(dialogs->questions.isEmpty());

        // Undo brings the seraph and its undo name back, so the random character was a single step
        // of the history; Redo returns it.
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(CharacterFingerprint(Record()), seraph);
        QCOMPARE(window->History().UndoName(), undoBefore);
        Find<QAction>("miRedo")->trigger();
        QCOMPARE(CharacterFingerprint(Record()), made);

        // Save asks for a file: the random character belongs to none.
        dialogs->saveFiles = {folder->filePath(QStringLiteral("demon.hcs"))};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        // The saved file is byte for byte what the store writes for the record.
        QCOMPARE(THalvaneXMLDAO().SaveToString(Record()),
                 std::string(ReadBytes(folder->filePath(QStringLiteral("demon.hcs"))).toStdString()));
    }

    // The program's own dialog: the seed it shows is the one it returns,
    // "Roll again" draws another, and the concept chosen goes with it.
    void standardRandomDialogShowsItsSeed() {
        TStandardDialogs standard;
        QString firstSeed, secondSeed, summary;
        bool answered = false;
        // singleShot(0) runs once the modal dialog's event loop has started, and the dialog is
        // then the active modal widget. A failed check inside returns only from the lambda, so the
        // flag answered is checked afterwards.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("edRandomSeed"));
            firstSeed = seed->text();
            // Roll again must draw a new seed. The request must carry the seed shown last, not the
            // first one.
            dialog->findChild<QPushButton*>(QStringLiteral("btRollAgain"))->click();
            secondSeed = seed->text();
            auto* concept_ = dialog->findChild<QComboBox*>(QStringLiteral("cbRandomConcept"));
            QCOMPARE(concept_->itemText(0), QStringLiteral("Any"));
            // "Any" takes row 0, so the concept at ConceptRow n sits at index 1 + n. The list
            // holds ten entries in all.
            QCOMPARE(concept_->count(), 10);
            concept_->setCurrentIndex(1 + ConceptRow::Undead);
            summary = dialog->findChild<QLabel*>(QStringLiteral("lbRandomCharacter"))->text();
            answered = true;
            dialog->accept();
        });
        const auto request = standard.AskRandomCharacter(window.get());
        QVERIFY(answered);
        QVERIFY(request.has_value());
        QVERIFY(firstSeed != secondSeed);
        QCOMPARE(QString::number(request->Seed), secondSeed);
        QCOMPARE(request->Concept, std::optional<std::uint8_t>(ConceptRow::Undead));
        QVERIFY2(summary.contains(QStringLiteral("Undead")), qPrintable(summary));
        // The summary begins with the name of the character the returned request makes.
        QVERIFY2(summary.startsWith(QString::fromStdString(MakeRandomCharacter(*request)->Name)), qPrintable(summary));
    }

    void standardRandomDialogTakesATypedSeed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<quint64>("seed");
        // Seeds run from 0 to 2^64 - 1, which is 18446744073709551615. Surrounding spaces are
        // trimmed.
        QTest::newRow("a seed") << QStringLiteral("2024") << true << quint64{2024};
        QTest::newRow("zero") << QStringLiteral("0") << true << quint64{0};
        QTest::newRow("the last seed") << QStringLiteral("18446744073709551615") << true
                                       << quint64{18446744073709551615ULL};
        QTest::newRow("pasted with spaces") << QStringLiteral(" 77 ") << true << quint64{77};
        // One past the last seed, a sign of either kind, hexadecimal, words and an empty field are
        // all refused.
        QTest::newRow("past the last seed") << QStringLiteral("18446744073709551616") << false << quint64{0};
        QTest::newRow("negative") << QStringLiteral("-1") << false << quint64{0};
        QTest::newRow("a sign") << QStringLiteral("+5") << false << quint64{0};
        QTest::newRow("hexadecimal") << QStringLiteral("0x10") << false << quint64{0};
        QTest::newRow("a word") << QStringLiteral("seven") << false << quint64{0};
        QTest::newRow("empty") << QString() << false << quint64{0};
    }
    // A typed seed makes the character hcstool random --seed makes; what is
    // not a seed takes nothing and says why, as the command line refuses it.
    void standardRandomDialogTakesATypedSeed() {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(quint64, seed);
        TStandardDialogs standard;
        bool okEnabled = false;
        QString summary;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edRandomSeed"));
            // The field is cleared first, because it opens holding a drawn seed. Then the text is
            // typed key by key, as a player would.
            field->clear();
            QTest::keyClicks(field, typed);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            // The Ok button's state is read before answering. A taken seed is confirmed with
            // Return in the field, and a refused one is rejected.
            okEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
            summary = dialog->findChild<QLabel*>(QStringLiteral("lbRandomCharacter"))->text();
            if (okEnabled)
                QTest::keyClick(field, Qt::Key_Return);
            else
                dialog->reject();
        });
        const auto request = standard.AskRandomCharacter(window.get());
        QCOMPARE(okEnabled, taken);
        QCOMPARE(request.has_value(), taken);
        if (!taken) {
            // A refused seed returns no request, and the summary says which seeds are valid.
            QCOMPARE(summary, QStringLiteral("The seed is a whole number from 0 to 18446744073709551615."));
            return;
        }
        QCOMPARE(request->Seed, seed);
        TRandomCharacterRequest same;
        same.Seed = seed;
        // A taken seed gives the same character the request with only that seed makes.
        QVERIFY2(summary.startsWith(QString::fromStdString(MakeRandomCharacter(same)->Name)), qPrintable(summary));
    }

    void aPlayerReadsTheLanguageWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileError");
        QTest::addColumn<QString>("undoStep");
        QTest::addColumn<QString>("vowelSong");
        QTest::addColumn<QString>("otherSong");
        QTest::addColumn<QString>("randomRefusal");
        // French puts a no-break space (U+00A0) before a colon and inside the guillemets, so the
        // expected texts are built with it.
        const QChar nb(0x00A0);
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringLiteral("Impossible de charger le fichier de personnage «%1FILE%1»%1: ").arg(nb)
                                << QStringLiteral("&Annuler%1: Achat du réceptacle Car Thief").arg(nb)
                                << QStringLiteral("Chant d'Attraction") << QStringLiteral("Chant de Dreams")
                                << QStringLiteral("le concept Demon ne peut pas avoir le supérieur Blandine");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringLiteral("Die Charakterdatei „FILE“ kann nicht geladen werden: ")
                                << QStringLiteral("&Rückgängig: Hülle Car Thief kaufen")
                                << QStringLiteral("Lied Attraction") << QStringLiteral("Lied Dreams")
                                << QStringLiteral("das Konzept Demon kann nicht das Oberhaupt Blandine haben");
    }
    // What a player reads where the program puts words round a name: a file
    // the store cannot load (the file named with its article), an undo step
    // (what was done, not a button's caption), a song (French elides before
    // a vowel, and only there), a refused random request (the game's English
    // concept names take no article of the language's own).
    void aPlayerReadsTheLanguageWhole() {
        QFETCH(QString, language);
        QFETCH(QString, fileError);
        QFETCH(QString, undoStep);
        QFETCH(QString, vowelSong);
        QFETCH(QString, otherSong);
        QFETCH(QString, randomRefusal);
        // The window takes its texts when it is made: a new one, in the language.
        window.reset();
        QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
        window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QString missing = folder->filePath(QStringLiteral("missing.hcs"));
        window->OpenCharacterFile(missing);
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        // "FILE" in the expected text stands for the missing file's path and is replaced by it
        // before comparing.
        QVERIFY2(errors.first().startsWith(QString(fileError).replace(QStringLiteral("FILE"), missing)),
                 qPrintable(errors.first()));

        // Songs whose names start with a vowel and with a consonant.
        QFile sample(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QString songs = folder->filePath(QStringLiteral("songs.hcs"));
        QFile out(songs);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The sample's Healing song is renamed Attraction, so one song name starts with a vowel,
        // where French elides, and one with a consonant.
        out.write(sample.readAll().replace("description=\"Healing\"", "description=\"Attraction\""));
        out.close();
        window->OpenCharacterFile(songs);
        QVERIFY(dialogs->TakeErrors().isEmpty());
        ClickTab(StepSongs);
        const QString lines = Lines("lbSongs").join(QLatin1Char('\n'));
        QVERIFY2(lines.contains(vowelSong) && lines.contains(otherSong), qPrintable(lines));

        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        dialogs->TakeWarnings();
        ClickTab(StepVesselsAndServants);
        // Filling the vessel fields and buying must succeed. The undo caption must then name the
        // purchase in the language, around the English vessel name.
        Type("edVesselOrServantDescription", QStringLiteral("Car Thief"));
        Type("edVesselOrServantLevel", QStringLiteral("1"));
        Type("edVesselCharismaLevel", QStringLiteral("0"));
        Type("edVesselRoleLevel", QStringLiteral("0"));
        Type("edVesselStatus", QStringLiteral("0"));
        Click("btVesselOrServantBuy");
        QVERIFY(dialogs->TakeErrors().isEmpty());
        QCOMPARE(Find<QAction>("miUndo")->text(), undoStep);

        TRandomCharacterRequest refused;
        refused.Concept = ConceptRow::Demon;
        refused.Superior = SuperiorRow::FirstArchangel;
        // A Demon asking for the superior row FirstArchangel is refused. The reason names the
        // concept and superior in English inside the language's sentence.
        QCOMPARE(QString::fromStdString(RandomRequestProblem(refused)), randomRefusal);
    }

    // A game master's grant after creation: one step of the history, spent
    // on the steps, written to the file with the journal, read back, and
    // the journal shown newest first.
    void grantSpendSaveReopenAndReadTheJournal() {
        TRandomCharacterRequest request;
        request.Seed = 7;
        request.Concept = ConceptRow::Demon;
        dialogs->randomAnswers = {request};
        Find<QAction>("miNewRandom")->trigger();
        const QString file = folder->filePath(QStringLiteral("demon.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        // The random Demon is complete once saved, so the strip says so with nothing left to
        // spend.
        QCOMPARE(Find<QPushButton>("stStillToDo")->text(), QStringLiteral("The character is complete."));

        QCOMPARE(Find<QAction>("miGrantExperience")->text(), QStringLiteral("&Grant Experience..."));
        // A cancelled grant changes neither the experience nor the saved state.
        dialogs->grantAnswers = {std::nullopt};
        Find<QAction>("miGrantExperience")->trigger();
        QVERIFY(Record().Experience.empty());
        QVERIFY(!window->HasUnsavedChanges());
        dialogs->grantAnswers = {TGrantRequest{5, "Session 4", "2026-12-13"}};
        Find<QAction>("miGrantExperience")->trigger();
        QCOMPARE(Record().Experience, (std::vector<TExperienceGrant>{{"2026-12-13", 5, "Session 4"}}));
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Grant Experience"));
        // A grant of five points is one undoable step, and the strip then counts the five points
        // still to spend.
        QCOMPARE(Find<QPushButton>("stStillToDo")->text(),
                 QStringLiteral("The character is complete; 5 experience points to spend."));
        Find<QAction>("miUndo")->trigger();
        QVERIFY(Record().Experience.empty());
        Find<QAction>("miRedo")->trigger();
        QCOMPARE(Record().Experience.size(), std::size_t{1});

        ClickTab(StepSkills);
        ChooseText("cbAvailableSkills", QStringLiteral("Knowledge"));
        // Spending the five points on Knowledge at level 5 brings the resources to 0, and the
        // strip is back to complete.
        Type("edSkillLevel", QStringLiteral("5"));
        Type("edSkillSpecification", QStringLiteral("Occult"));
        Click("btSkillBuy");
        QCOMPARE(Find<QGroupBox>("gbSkills")->title(), QStringLiteral("Resources: 0"));
        QCOMPARE(Find<QPushButton>("stStillToDo")->text(), QStringLiteral("The character is complete."));

        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        // The save writes a journal entry under today's date. It lists the changes since the last
        // save, the latest first: the skill bought, then the grant.
        const std::vector<TJournalEntry> journal = {
            {TodayIso(), {"Skill Knowledge (Occult) added (level 5)", "Experience +5: Session 4"}}};
        QCOMPARE(Record().Journal, journal);

        // New clears the journal, and loading the file brings back both the journal and the grant.
        // The journal command shows the loaded journal once.
        Find<QAction>("miNew")->trigger();
        QVERIFY(Record().Journal.empty());
        dialogs->openFiles = {file};
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QCOMPARE(Record().Journal, journal);
        QCOMPARE(Record().Experience.size(), std::size_t{1});
        Find<QAction>("miJournal")->trigger();
        QCOMPARE(dialogs->journalsShown, std::vector<std::vector<TJournalEntry>>{journal});
    }

    // The program's own dialogs: the grant's fields as typed, and the
    // journal newest first with each save's changes beneath it.
    void standardGrantAndJournalDialogs() {
        TStandardDialogs standard;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Grant Experience"));
            auto* date = dialog->findChild<QDateEdit*>(QStringLiteral("edGrantDate"));
            // The date field opens on today, and the test sets all three fields before accepting.
            QCOMPARE(date->date(), QDate::currentDate());
            dialog->findChild<QSpinBox*>(QStringLiteral("edGrantPoints"))->setValue(7);
            dialog->findChild<QLineEdit*>(QStringLiteral("edGrantNote"))->setText(QStringLiteral("Session 5"));
            date->setDate(QDate(2026, 12, 20));
            answered = true;
            dialog->accept();
        });
        const std::optional<TGrantRequest> grant = standard.AskGrantExperience(window.get());
        QVERIFY(answered);
        QVERIFY(grant.has_value());
        QCOMPARE(grant->Points, 7);
        QCOMPARE(grant->Note, std::string("Session 5"));
        // The chosen date comes back as an ISO string, year-month-day.
        QCOMPARE(grant->Date, std::string("2026-12-20"));

        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("twJournal"));
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                shown << tree->topLevelItem(i)->text(0);
                for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                    shown << QStringLiteral("  ") + tree->topLevelItem(i)->child(j)->text(0);
            }
            dialog->reject();
        });
        // The entries are passed oldest first. The tree must show them newest first, with the
        // number of changes (singular for one) and the changes indented beneath.
        standard.ShowJournal(window.get(), {{"2026-12-01", {"Experience +5: Session 4"}},
                                            {"2026-12-08", {"Name: Ada → Bea", "Skill Dodge 1 → 2"}}});
        QCOMPARE(shown, (QStringList{QStringLiteral("Saved 2026-12-08: 2 changes"), QStringLiteral("  Name: Ada → Bea"),
                                     QStringLiteral("  Skill Dodge 1 → 2"), QStringLiteral("Saved 2026-12-01: 1 change"),
                                     QStringLiteral("  Experience +5: Session 4")}));
    }

    void aboutGoesThroughTheSeam() {
        window->findChild<QAction*>(QStringLiteral("miAbout"))->trigger();
        // The About command goes through the dialogs seam, which counts one showing. The window
        // itself is then built directly to check it.
        QCOMPARE(dialogs->aboutsShown, 1);
        TfrmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.size(), QSize(468, 311));
        for (const char* memo : {"mmAbout", "mmObservation"}) {
            auto* text = about.findChild<QPlainTextEdit*>(QString::fromLatin1(memo));
            QVERIFY(text != nullptr);
            QVERIFY(text->isReadOnly());
            // Read-only text that takes no focus cannot be typed into, and it adds no hidden stop
            // to the Tab order.
            QCOMPARE(text->focusPolicy(), Qt::NoFocus);  // no invisible stop in the Tab chain
            const QString before = text->toPlainText();
            QTest::keyClicks(text, QStringLiteral("typed"));
            QCOMPARE(text->toPlainText(), before);
        }
        QVERIFY(about.findChild<QPlainTextEdit*>(QStringLiteral("mmObservation"))->toPlainText().startsWith(
            QStringLiteral("(*) - ")));
    }
};

// QTEST_MAIN makes the application and runs each private slot as a test. The moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestWindowFiles)
#include "test_window_files.moc"
