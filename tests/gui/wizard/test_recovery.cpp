// Unsaved work kept through a crash: the window's recovery copy (written
// after the changes stop, removed once nothing is unsaved, one per window),
// the question at start that brings it back, and a save that notices its
// file was replaced under the window. The windows are the real ones on the
// offscreen platform; the questions go through a scripted seam, except in
// the crash test, whose half that is killed runs the program's own dialogs.

#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uRecoveryFiles.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/wizard/uRecoveryCopy.h"
#include "gui/wizard/uToDoStrip.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvane;
using halvane::test::TScriptedDialogs;

namespace {

const QString Sample = QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs");
constexpr int Delay = 150;

QByteArray ReadBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Saved(const THalvaneCharacter& character) {
    return QByteArray::fromStdString(THalvaneXMLDAO().SaveToString(character));
}

// The copies in a recovery folder, by their character files.
QStringList Copies(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.hcs")}, QDir::Files, QDir::Name);
}

// Types text at the end of the name, as a player adds to it.
void TypeName(TfrmCharacterCreation& window, const QString& text) {
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("edName"));
    QVERIFY(field != nullptr);
    field->end(false);
    QTest::keyClicks(field, text);
}

void Save(TfrmCharacterCreation& window) { window.findChild<QAction*>(QStringLiteral("miSave"))->trigger(); }

// The half of the crash test that is killed: the real window with the
// program's own dialogs, which changes a character, waits for its copy and
// says what the character saves as. It runs until it is killed.
int RunCrashChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString expected = QString::fromLocal8Bit(argv[3]);
    TStandardDialogs dialogs;
    TfrmCharacterCreation window(dialogs);
    window.EnableRecovery(folder);
    window.Recovery().SetDelay(Delay);
    window.show();
    window.OpenCharacterFile(Sample);
    TypeName(window, QStringLiteral(" the Killed"));
    QObject::connect(&window.Recovery(), &TRecoveryCopy::Failed, [](const QString& message) {
        std::fprintf(stderr, "recovery copy failed: %s\n", qPrintable(message));
        std::exit(3);
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window.Recovery().Writes() == 0) return;
        poll.stop();
        if (!WriteBytes(expected, Saved(window.Rules().Character()))) std::exit(4);
        std::printf("ready\n");
        std::fflush(stdout);
    });
    poll.start(20);
    return QApplication::exec();
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QString stateFolder;
    std::unique_ptr<TScriptedDialogs> dialogs;
    std::unique_ptr<QTemporaryDir> scratch;

    std::unique_ptr<TfrmCharacterCreation> NewWindow(const QString& folder) {
        auto window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->EnableRecovery(folder);
        window->Recovery().SetDelay(Delay);
        window->show();
        return window;
    }
    QString Folder() const { return scratch->filePath(QStringLiteral("recovery")); }
    QString ScratchFile(const char* name) const { return scratch->filePath(QString::fromLatin1(name)); }
    // A window that changed the sample character, wrote its copy and went
    // away without closing, as a killed one does: its copy stays, its lock
    // is free. Returns what the character saves as.
    QByteArray LeaveCopyBehind(const QString& source, const QString& name) {
        auto window = NewWindow(Folder());
        window->OpenCharacterFile(source);
        TypeName(*window, name);
        if (!QTest::qWaitFor([&] { return window->Recovery().Writes() > 0; }, 5000)) return {};
        return Saved(window->Rules().Character());
    }
    static QList<TfrmCharacterCreation*> OtherWindows(const QWidget* besides) {
        QList<TfrmCharacterCreation*> others;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TfrmCharacterCreation*>(widget); window != nullptr && window != besides)
                others << window;
        return others;
    }

private slots:
    void initTestCase() {
        // Nothing here may reach the real home, whatever a fault writes.
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toLocal8Bit());
    }
    void init() {
        dialogs = std::make_unique<TScriptedDialogs>();
        scratch = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        for (TfrmCharacterCreation* window : OtherWindows(nullptr)) delete window;
        const QStringList leftovers = dialogs->Leftovers();
        dialogs.reset();
        scratch.reset();
        if (!QTest::currentTestFailed())
            QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral("; "))));
    }

    // A burst of typing writes the copy once it stops, not per key; the copy
    // is the character, and goes once nothing is unsaved.
    void burstWritesOnceAndSaveRemovesTheCopy() {
        auto window = NewWindow(Folder());
        window->OpenCharacterFile(Sample);
        QTest::qWait(3 * Delay);
        QCOMPARE(window->Recovery().Writes(), 0);
        QVERIFY2(Copies(Folder()).isEmpty(), "an untouched character has no copy");

        const QString burst = QStringLiteral(" of the Long Burst of Keys");
        for (const QChar c : burst) {
            TypeName(*window, QString(c));
            QTest::qWait(10);
        }
        QCOMPARE(window->Recovery().Writes(), 0);
        QVERIFY(QTest::qWaitFor([&] { return window->Recovery().Writes() > 0; }, 5000));
        QTest::qWait(3 * Delay);
        QVERIFY2(window->Recovery().Writes() <= 2, qPrintable(QString::number(window->Recovery().Writes())));
        QCOMPARE(Copies(Folder()).size(), 1);
        THalvaneXMLDAO store;
        store.FileName = QFile::encodeName(window->Recovery().CopyFile()).toStdString();
        QCOMPARE(Saved(*store.Load()), Saved(window->Rules().Character()));
        QFile info(window->Recovery().CopyFile().replace(QStringLiteral(".hcs"), QStringLiteral(".info")));
        QVERIFY(info.open(QIODevice::ReadOnly));
        const auto recorded = ParseRecoveryInfo(info.readAll().toStdString());
        QVERIFY(recorded.has_value());
        QCOMPARE(QFile::decodeName(QByteArray::fromStdString(recorded->SourceFile)), QFileInfo(Sample).absoluteFilePath());
        QVERIFY(recorded->Source.Exists);
        QVERIFY(std::abs(recorded->SavedAt - QDateTime::currentSecsSinceEpoch()) < 60);
        QCOMPARE(QFileInfo(Folder()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());

        const QString target = ScratchFile("saved.hcs");
        dialogs->saveFiles.push_back(target);
        Save(*window);
        QCOMPARE(dialogs->informations.size(), 1);
        dialogs->informations.clear();
        QVERIFY2(Copies(Folder()).isEmpty(), "saved: nothing to recover");
        const int writes = window->Recovery().Writes();
        QTest::qWait(3 * Delay);
        QCOMPARE(window->Recovery().Writes(), writes);
        QVERIFY2(Copies(Folder()).isEmpty(), "a just-saved character has no copy");
    }

    // Typing that never pauses for the delay still gets its copy.
    void endlessTypingStillGetsACopy() {
        auto window = NewWindow(Folder());
        window->Recovery().SetDelay(300);
        window->Recovery().SetMaxWait(700);
        window->OpenCharacterFile(Sample);
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < 2000) {
            TypeName(*window, QStringLiteral("x"));
            QTest::qWait(50);
        }
        const int writes = window->Recovery().Writes();
        QVERIFY2(writes >= 2 && writes <= 4, qPrintable(QString::number(writes)));
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        QVERIFY(window->close());
    }

    // Undo back to the saved state, or closing with Discard, leaves nothing.
    void discardingOrUndoingRemovesTheCopy() {
        auto window = NewWindow(Folder());
        window->OpenCharacterFile(Sample);
        TypeName(*window, QStringLiteral("x"));
        QVERIFY(QTest::qWaitFor([&] { return !Copies(Folder()).isEmpty(); }, 5000));
        window->findChild<QAction*>(QStringLiteral("miUndo"))->trigger();
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY2(Copies(Folder()).isEmpty(), "back where it was loaded: nothing to recover");

        TypeName(*window, QStringLiteral("y"));
        QVERIFY(QTest::qWaitFor([&] { return !Copies(Folder()).isEmpty(); }, 5000));
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        QVERIFY(window->close());
        QVERIFY(Copies(Folder()).isEmpty());
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // Each window keeps a copy of its own under its own lock; a running
    // window's copy is never offered to another.
    void twoWindowsKeepTwoCopies() {
        auto first = NewWindow(Folder());
        auto second = NewWindow(Folder());
        first->OpenCharacterFile(Sample);
        second->OpenCharacterFile(Sample);
        TypeName(*first, QStringLiteral(" One"));
        TypeName(*second, QStringLiteral(" Two"));
        QVERIFY(QTest::qWaitFor([&] { return first->Recovery().Writes() > 0 && second->Recovery().Writes() > 0; }, 5000));
        QCOMPARE(Copies(Folder()).size(), 2);
        QVERIFY(first->Recovery().CopyFile() != second->Recovery().CopyFile());
        QVERIFY2(FindOrphanedRecoveryCopies(Folder()).empty(), "both windows still run");
        auto third = NewWindow(Folder());
        third->OfferRecovery();  // no question: no copy is free

        // The first goes away as a killed window does: only its copy is offered.
        const QByteArray lost = Saved(first->Rules().Character());
        const QString lostCopy = first->Recovery().CopyFile();
        first.reset();
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Restore);
        third->OfferRecovery();
        QCOMPARE(dialogs->restoreQuestions,
                 QStringList{QStringLiteral("A character you were working on was not saved. Restore it?")});
        QVERIFY2(dialogs->restoreDetails.front().contains(QStringLiteral("\"Nathaniel One\"")),
                 qPrintable(dialogs->restoreDetails.front()));
        QCOMPARE(Saved(third->Rules().Character()), lost);
        QCOMPARE(third->Recovery().CopyFile(), lostCopy);
        QCOMPARE(Copies(Folder()).size(), 2);
        QVERIFY(FindOrphanedRecoveryCopies(Folder()).empty());
    }

    // A folder that cannot be written to never stops the player: no box, one
    // notice on the strip, gone once a copy is written again.
    void failingFolderShowsOneNotice() {
        const QString blocker = ScratchFile("not-a-folder");
        QVERIFY(WriteBytes(blocker, "x"));
        auto window = NewWindow(blocker + QStringLiteral("/recovery"));
        QSignalSpy failed(&window->Recovery(), &TRecoveryCopy::Failed);
        window->OpenCharacterFile(Sample);
        for (const char* part : {"a", "b", "c"}) {
            TypeName(*window, QString::fromLatin1(part));
            QTest::qWait(3 * Delay);
        }
        QCOMPARE(failed.size(), 1);
        QVERIFY(window->HasUnsavedChanges());
        const QString notice = window->StillToDoStrip()->Notice();
        QVERIFY2(notice.contains(QStringLiteral("no recovery copy")), qPrintable(notice));
        QVERIFY(window->StillToDoStrip()->toolTip().contains(blocker));

        QVERIFY(QFile::remove(blocker));
        TypeName(*window, QStringLiteral("d"));
        QVERIFY(QTest::qWaitFor([&] { return window->Recovery().Writes() > 0; }, 5000));
        QVERIFY(window->StillToDoStrip()->Notice().isEmpty());
        QCOMPARE(failed.size(), 1);
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        window->close();

        // A read-only state folder, as a user meets it (the superuser may
        // write there all the same).
        if (::geteuid() == 0) return;
        const QString readOnly = ScratchFile("read-only");
        QVERIFY(QDir().mkpath(readOnly));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        auto locked = NewWindow(readOnly);
        QSignalSpy refused(&locked->Recovery(), &TRecoveryCopy::Failed);
        locked->OpenCharacterFile(Sample);
        TypeName(*locked, QStringLiteral("e"));
        QVERIFY(QTest::qWaitFor([&] { return refused.size() == 1; }, 5000));
        QVERIFY(!locked->StillToDoStrip()->Notice().isEmpty());
        QVERIFY(QDir(readOnly).isEmpty());
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        locked->close();
    }

    // Each answer to the question at start, with the copy a killed window
    // left: Not Now keeps it, Discard deletes it, Restore brings the
    // character back unsaved, and Save proposes the file it came from.
    void eachAnswerToTheQuestion() {
        const QString source = ScratchFile("nathaniel.hcs");
        QVERIFY(QFile::copy(Sample, source));
        const QByteArray lost = LeaveCopyBehind(source, QStringLiteral(" Lost"));
        QVERIFY(!lost.isEmpty());
        QCOMPARE(Copies(Folder()).size(), 1);

        auto window = NewWindow(Folder());
        dialogs->restoreAnswers.push_back(TRestoreAnswer::NotNow);
        window->OfferRecovery();
        QCOMPARE(Copies(Folder()).size(), 1);
        const QString details = dialogs->restoreDetails.front();
        QVERIFY2(details.contains(QStringLiteral("\"Nathaniel Lost\", from \"%1\"").arg(source)), qPrintable(details));
        QVERIFY2(!details.contains(QStringLiteral("newer")), qPrintable(details));

        // The file saved after the copy was kept: the question says so.
        const qint64 later = QDateTime::currentSecsSinceEpoch() + 120;
        struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(later), 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Restore);
        window->OfferRecovery();
        QVERIFY2(dialogs->restoreDetails.last().contains(QStringLiteral("The file is newer than this copy")),
                 qPrintable(dialogs->restoreDetails.last()));
        QCOMPARE(Saved(window->Rules().Character()), lost);
        QVERIFY(window->HasUnsavedChanges());
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->CharacterFile(), source);

        // Save proposes the file; as it changed since it was loaded, it asks.
        dialogs->saveFiles.push_back(source);
        dialogs->changedAnswers.push_back(TFileChangedAnswer::Overwrite);
        Save(*window);
        QCOMPARE(dialogs->lastSaveRequest.ProposedName, QStringLiteral("nathaniel.hcs"));
        QCOMPARE(dialogs->lastSaveRequest.Folder, scratch->path());
        QCOMPARE(dialogs->changedQuestions.size(), 1);
        QCOMPARE(dialogs->informations.size(), 1);
        dialogs->informations.clear();
        QCOMPARE(ReadBytes(source), lost);
        QVERIFY(Copies(Folder()).isEmpty());

        QVERIFY(!LeaveCopyBehind(source, QStringLiteral(" Again")).isEmpty());
        // A save of the copy killed midway leaves its temporary files.
        const QStringList left = Copies(Folder());
        QCOMPARE(left.size(), 1);
        const QString id = QFileInfo(left.front()).completeBaseName();
        for (const QString& name : {id + QStringLiteral(".hcs"), id + QStringLiteral(".info")})
            QVERIFY(WriteBytes(Folder() + QStringLiteral("/.") + name + QStringLiteral(".saving"), "half"));
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Discard);
        auto next = NewWindow(Folder());
        next->OfferRecovery();
        QVERIFY(Copies(Folder()).isEmpty());
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        QVERIFY(!next->HasUnsavedChanges());
    }

    // Several copies are listed in one question; Restore brings each back,
    // the others in windows of their own. A copy that cannot be loaded is
    // named and kept.
    void severalCopiesAndOneDamaged() {
        const QByteArray one = LeaveCopyBehind(Sample, QStringLiteral(" One"));
        const QByteArray two = LeaveCopyBehind(Sample, QStringLiteral(" Two"));
        QVERIFY(!one.isEmpty() && !two.isEmpty());
        QVERIFY(QDir().mkpath(Folder()));
        const QString damaged = Folder() + QStringLiteral("/damaged.hcs");
        QVERIFY(WriteBytes(damaged, "<Character><Name>half"));

        auto window = NewWindow(Folder());
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Restore);
        window->OfferRecovery();
        QCOMPARE(dialogs->restoreQuestions.size(), 1);
        const QString details = dialogs->restoreDetails.front();
        for (const char* expected : {"\"Nathaniel One\"", "\"Nathaniel Two\"", "damaged.hcs\" cannot be loaded"})
            QVERIFY2(details.contains(QString::fromLatin1(expected)), qPrintable(details));
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY2(dialogs->errors.front().contains(QStringLiteral("damaged.hcs")), qPrintable(dialogs->errors.front()));
        dialogs->errors.clear();
        QVERIFY(QFile::exists(damaged));

        const QList<TfrmCharacterCreation*> others = OtherWindows(window.get());
        QCOMPARE(others.size(), 1);
        QSet<QByteArray> restored{Saved(window->Rules().Character()), Saved(others.front()->Rules().Character())};
        QCOMPARE(restored, (QSet<QByteArray>{one, two}));
        QVERIFY(others.front()->HasUnsavedChanges());

        // Discard, asked with the damaged copy named, deletes it too.
        auto next = NewWindow(Folder());
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Discard);
        next->OfferRecovery();
        QVERIFY(!QFile::exists(damaged));
        QCOMPARE(Copies(Folder()).size(), 2);  // the two restored windows' own
    }

    // Save over a file that changed on disk since it was loaded: each answer.
    void saveAfterTheFileChangedOnDisk() {
        const QString file = ScratchFile("nathaniel.hcs");
        QVERIFY(QFile::copy(Sample, file));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));  // a copy keeps read-only
        auto window = NewWindow(QString());
        window->OpenCharacterFile(file);
        TypeName(*window, QStringLiteral(" Mine"));

        // Unchanged on disk: Save asks nothing.
        dialogs->saveFiles.push_back(file);
        Save(*window);
        QVERIFY(dialogs->changedQuestions.isEmpty());
        dialogs->informations.clear();

        // Replaced by another program (same size, same time would not hide it).
        const QByteArray theirs = ReadBytes(Sample);
        QVERIFY(WriteBytes(file + QStringLiteral(".new"), theirs));
        QVERIFY(::rename(QFile::encodeName(file + QStringLiteral(".new")).constData(), QFile::encodeName(file).constData()) == 0);
        TypeName(*window, QStringLiteral(" Again"));

        dialogs->saveFiles.push_back(file);
        dialogs->changedAnswers.push_back(TFileChangedAnswer::Cancel);
        Save(*window);
        QCOMPARE(dialogs->changedQuestions.size(), 1);
        QVERIFY2(dialogs->changedQuestions.front().contains(file), qPrintable(dialogs->changedQuestions.front()));
        QCOMPARE(ReadBytes(file), theirs);
        QVERIFY(window->HasUnsavedChanges());

        const QString other = ScratchFile("mine.hcs");
        dialogs->saveFiles.push_back(file);
        dialogs->changedAnswers.push_back(TFileChangedAnswer::SaveAs);
        dialogs->saveFiles.push_back(other);
        Save(*window);
        QCOMPARE(dialogs->saveDialogs, 4);
        QVERIFY(dialogs->lastSaveRequest.ConfirmOverwrite);
        QCOMPARE(ReadBytes(file), theirs);
        QCOMPARE(ReadBytes(other), Saved(window->Rules().Character()));
        QCOMPARE(window->CharacterFile(), other);
        dialogs->informations.clear();

        // Back to the changed file: Overwrite replaces it, and the next save
        // of it asks nothing, as the window wrote it last.
        TypeName(*window, QStringLiteral("!"));
        dialogs->saveFiles.push_back(file);
        Save(*window);
        QCOMPARE(dialogs->changedQuestions.size(), 2);  // not the character's file: no question
        QCOMPARE(ReadBytes(file), Saved(window->Rules().Character()));
        dialogs->informations.clear();
        window->OpenCharacterFile(file);
        QVERIFY(WriteBytes(file, theirs));  // rewritten in place
        TypeName(*window, QStringLiteral("?"));
        dialogs->saveFiles.push_back(file);
        dialogs->changedAnswers.push_back(TFileChangedAnswer::Overwrite);
        Save(*window);
        QCOMPARE(dialogs->changedQuestions.size(), 3);
        QCOMPARE(ReadBytes(file), Saved(window->Rules().Character()));
        dialogs->informations.clear();
    }

    // File, Open Recent: newest first, ten at most, each once; a file gone
    // is said and dropped; the unsaved-changes question of Load; Clear Menu.
    // The list lives in the settings, so every window shares it.
    void recentCharacters() {
        const QString settingsFile = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                                     QStringLiteral("/example.org/HalvaneCharacterSheet.conf");
        QFile::remove(settingsFile);
        auto window = NewWindow(QString());
        window->EnableRecentFiles();
        auto* menu = window->findChild<QMenu*>(QStringLiteral("miOpenRecent"));
        QVERIFY(menu != nullptr);
        const auto entries = [&] {
            emit menu->aboutToShow();
            QStringList files;
            for (QAction* action : menu->actions())
                if (action->data().isValid()) files << QFileInfo(action->data().toString()).fileName();
            return files;
        };
        const auto trigger = [&](const QString& fileName) {
            emit menu->aboutToShow();
            for (QAction* action : menu->actions())
                if (QFileInfo(action->data().toString()).fileName() == fileName) return action->trigger();
            QFAIL(qPrintable(QStringLiteral("no entry for ") + fileName));
        };
        QVERIFY(entries().isEmpty());
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("miClearRecent"))->isEnabled());

        QStringList names;
        for (int i = 1; i <= 12; ++i) {
            names << QStringLiteral("c%1 & co.hcs").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(QFile::copy(Sample, scratch->filePath(names.last())));
            window->OpenCharacterFile(scratch->filePath(names.last()));
        }
        QStringList newest;
        for (int i = 11; i >= 2; --i) newest << names[i];
        QCOMPARE(entries(), newest);
        QVERIFY(QFile::exists(settingsFile));
        const QString label = menu->actions().front()->text();
        QVERIFY2(label.contains(QStringLiteral("c12 && co.hcs")) && label.contains(scratch->path()), qPrintable(label));
        QCOMPARE(menu->actions().at(9)->text().left(4), QStringLiteral("1&0 "));

        // Loaded again, or saved: first, and once.
        trigger(names[4]);
        QCOMPARE(entries().front(), names[4]);
        QCOMPARE(entries().size(), 10);
        QCOMPARE(entries().count(names[4]), 1);
        TypeName(*window, QStringLiteral("!"));
        const QString saved = scratch->filePath(QStringLiteral("saved.hcs"));
        dialogs->saveFiles.push_back(saved);
        Save(*window);
        dialogs->informations.clear();
        QCOMPARE(entries().front(), QStringLiteral("saved.hcs"));
        // Another window reads the same list.
        auto other = NewWindow(QString());
        other->EnableRecentFiles();
        emit other->findChild<QMenu*>(QStringLiteral("miOpenRecent"))->aboutToShow();
        QCOMPARE(other->findChild<QMenu*>(QStringLiteral("miOpenRecent"))->actions().size(), menu->actions().size());

        // Unsaved changes: the question of Load, and Cancel keeps them.
        TypeName(*window, QStringLiteral("?"));
        const QByteArray unsaved = Saved(window->Rules().Character());
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Cancel);
        trigger(names[6]);
        QCOMPARE(Saved(window->Rules().Character()), unsaved);
        QCOMPARE(entries().front(), QStringLiteral("saved.hcs"));
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        trigger(names[6]);
        QCOMPARE(window->CharacterFile(), scratch->filePath(names[6]));
        QVERIFY(!window->HasUnsavedChanges());

        // A file that is gone: said, dropped, and the character stays.
        QVERIFY(QFile::remove(scratch->filePath(names[11])));
        const QByteArray before = Saved(window->Rules().Character());
        trigger(names[11]);
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY2(dialogs->errors.front().contains(QStringLiteral("no longer exists")) &&
                     dialogs->errors.front().contains(names[11]),
                 qPrintable(dialogs->errors.front()));
        dialogs->errors.clear();
        QVERIFY(!entries().contains(names[11]));
        QCOMPARE(Saved(window->Rules().Character()), before);

        emit menu->aboutToShow();
        window->findChild<QAction*>(QStringLiteral("miClearRecent"))->trigger();
        QVERIFY(entries().isEmpty());
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("miClearRecent"))->isEnabled());
    }

    // The real thing: a window killed with SIGKILL in another process, and
    // the question at the next start, answered in the program's own box.
    void killedWindowComesBack() {
        const QString expected = ScratchFile("expected.hcs");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--crash-child"), Folder(), expected, QStringLiteral("-platform"),
                     QStringLiteral("offscreen")});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY2(child.waitForReadyRead(60000), "the child never wrote its copy");
        QCOMPARE(child.readAll().trimmed(), QByteArray("ready"));
        child.kill();  // SIGKILL: no destructor, no close, the lock stays behind
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(QDir(Folder()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1);
        const QByteArray before = ReadBytes(expected);
        QVERIFY(before.contains("Nathaniel the Killed"));

        TStandardDialogs standard;
        TfrmCharacterCreation window(standard);
        window.EnableRecovery(Folder());
        window.show();
        QStringList seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            seen << box->text() + QLatin1Char('|') + box->informativeText();
            if (auto* restore = box->findChild<QPushButton*>(QStringLiteral("btRestore"))) restore->click();
        });
        answer.start(20);
        window.OfferRecovery();
        answer.stop();
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.front().startsWith(QStringLiteral("A character you were working on was not saved. Restore it?|")),
                 qPrintable(seen.front()));
        QVERIFY2(seen.front().contains(QStringLiteral("nathaniel.hcs")), qPrintable(seen.front()));
        QCOMPARE(Saved(window.Rules().Character()), before);
        QVERIFY(window.HasUnsavedChanges());
        window.Recovery().Remove();
    }
};

int main(int argc, char* argv[]) {
    if (argc >= 4 && qstrcmp(argv[1], "--crash-child") == 0) return RunCrashChild(argc, argv);
    QApplication app(argc, argv);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recovery.moc"
