// Unsaved work kept through a crash: the window's recovery copy (written
// after the changes stop, removed once nothing is unsaved, one per window),
// the question at start that brings it back, and a save that notices its
// file was replaced under the window. The windows are the real ones on the
// offscreen platform; the questions go through a scripted seam, except in
// the crash test, whose half that is killed runs the program's own dialogs.

#include "core/creation/uExperience.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uRecoveryFiles.h"
#include "core/store/uRecoveryFolder.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/document/uRecoveryCopy.h"
#include "gui/wizard/uToDoStrip.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvane;
using halvane::test::TScriptedDialogs;

namespace {

const QString Sample = QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs");
// The delay the test windows are given: short, for those on Qt's clock.
constexpr int Delay = 150;
// How long a test waits for a copy a window writes on Qt's clock: a deadline
// a loaded machine under a sanitizer still meets, not a measure of the wait.
constexpr int Patience = 60000;

// A clock whose time moves only when the test moves it, so that a wait is
// measured in its milliseconds however slow the machine is.
class TManualClock : public TRecoveryClock {
public:
    qint64 Now() const override { return now_; }
    void Start(int milliseconds) override { ringsAt_ = now_ + milliseconds; }
    void Stop() override { ringsAt_.reset(); }
    bool Active() const override { return ringsAt_.has_value(); }
    // Moves the time on, ringing at each moment the timer runs out on the way.
    void Advance(qint64 milliseconds) {
        const qint64 until = now_ + milliseconds;
        while (ringsAt_ && *ringsAt_ <= until) {
            now_ = *std::exchange(ringsAt_, std::nullopt);
            if (Ring) Ring();
        }
        now_ = until;
    }

private:
    qint64 now_ = 0;
    std::optional<qint64> ringsAt_;
};

// Puts a window's recovery copy on a clock of the test's own.
TManualClock& UseManualClock(TfrmCharacterCreation& window) {
    auto clock = std::make_unique<TManualClock>();
    TManualClock& held = *clock;
    window.Recovery().SetClock(std::move(clock));
    return held;
}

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

// Sets when a file was last written, seconds before now.
bool SetWritten(const QString& fileName, int secondsAgo) {
    const struct timespec times[2] = {{0, UTIME_OMIT},
                                      {static_cast<time_t>(QDateTime::currentSecsSinceEpoch() - secondsAgo), 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// A file system that cannot lock files, as NFS without its lock daemon:
// every save and every lock of this process meets it.
class TNoFileLocks {
public:
    TNoFileLocks() {
        FileCalls().Flock = [](int, int) {
            errno = ENOLCK;
            return -1;
        };
    }
    ~TNoFileLocks() { FileCalls() = saved_; }
    TNoFileLocks(const TNoFileLocks&) = delete;
    TNoFileLocks& operator=(const TNoFileLocks&) = delete;

private:
    TFileCalls saved_ = FileCalls();
};

// The half of the crash test that is killed: the real window with the
// program's own dialogs, which changes a character, waits for its copy and
// says what the character saves as. It runs until it is killed.
int RunCrashChild(int argc, char* argv[]) {
    std::optional<TNoFileLocks> noLocks;
    if (qstrcmp(argv[4], "without-locks") == 0) noLocks.emplace();
    QApplication app(argc, argv);
    const QString stateFolder = QString::fromLocal8Bit(argv[2]);
    const QString expected = QString::fromLocal8Bit(argv[3]);
    TStandardDialogs dialogs;
    TfrmCharacterCreation window(dialogs);
    window.EnableRecovery(stateFolder);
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

    std::unique_ptr<TfrmCharacterCreation> NewWindow(const QString& stateFolder) {
        auto window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->EnableRecovery(stateFolder);
        window->Recovery().SetDelay(Delay);
        window->show();
        return window;
    }
    // The state folder the windows are given, and the recovery folder in it.
    QString State() const { return scratch->filePath(QStringLiteral("state")); }
    QString Folder() const { return State() + QStringLiteral("/halvane-character-sheet/recovery"); }
    QString ScratchFile(const char* name) const { return scratch->filePath(QString::fromLatin1(name)); }
    // A window that changed the sample character, wrote its copy and went
    // away without closing, as a killed one does: its copy stays, its lock
    // is free. Returns what the character saves as.
    QByteArray LeaveCopyBehind(const QString& source, const QString& name) {
        auto window = NewWindow(State());
        window->OpenCharacterFile(source);
        TypeName(*window, name);
        if (!QTest::qWaitFor([&] { return window->Recovery().Writes() > 0; }, Patience)) return {};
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

    // The wait before a copy, by its outcome: one copy per burst of
    // changes, the delay after its last change, and never later than the
    // longest wait after its first.
    void waitGivesOneCopyPerBurst_data() {
        QTest::addColumn<QList<qint64>>("changes");  // when each change is made
        QTest::addColumn<QList<qint64>>("due");      // when a copy is due
        QList<qint64> keys, typing;
        for (qint64 at = 0; at < 260; at += 10) keys << at;
        for (qint64 at = 0; at < 25000; at += 50) typing << at;
        QTest::newRow("one change") << QList<qint64>{0} << QList<qint64>{1500};
        QTest::newRow("26 keys 10 ms apart") << keys << QList<qint64>{1750};
        QTest::newRow("a pause just shorter than the delay") << QList<qint64>{0, 1499} << QList<qint64>{2999};
        QTest::newRow("two bursts") << QList<qint64>{0, 100, 1700, 1750} << QList<qint64>{1600, 3250};
        // The last change that still fits is at 8.5 s, then at 18.5 s; the
        // typing stops at 24.95 s.
        QTest::newRow("typing every 50 ms for 25 s") << typing << QList<qint64>{10000, 20000, 26450};
    }
    void waitGivesOneCopyPerBurst() {
        QFETCH(QList<qint64>, changes);
        QFETCH(QList<qint64>, due);
        TRecoveryCopy copy;
        copy.SetStateFolder(State());
        auto owned = std::make_unique<TManualClock>();
        TManualClock& clock = *owned;
        copy.SetClock(std::move(owned));
        QList<qint64> rang;
        copy.Due = [&] { rang << clock.Now(); };
        for (const qint64 at : changes) {
            clock.Advance(at - clock.Now());
            copy.Schedule();
        }
        clock.Advance(60000);
        QCOMPARE(rang, due);
        QVERIFY2(Copies(Folder()).isEmpty(), "only a write makes a copy");
    }

    // A burst of typing writes the copy once it stops, not per key; the copy
    // is the character, and goes once nothing is unsaved.
    void burstWritesOnceAndSaveRemovesTheCopy() {
        auto window = NewWindow(State());
        TManualClock& clock = UseManualClock(*window);
        window->OpenCharacterFile(Sample);
        clock.Advance(10 * Delay);
        QCOMPARE(window->Recovery().Writes(), 0);
        QVERIFY2(Copies(Folder()).isEmpty(), "an untouched character has no copy");

        const QString burst = QStringLiteral(" of the Long Burst of Keys");
        for (const QChar c : burst) {
            TypeName(*window, QString(c));
            clock.Advance(10);
        }
        QCOMPARE(window->Recovery().Writes(), 0);
        clock.Advance(Delay);
        QCOMPARE(window->Recovery().Writes(), 1);
        clock.Advance(10 * Delay);
        QCOMPARE(window->Recovery().Writes(), 1);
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
        clock.Advance(10 * Delay);
        QCOMPARE(window->Recovery().Writes(), writes);
        QVERIFY2(Copies(Folder()).isEmpty(), "a just-saved character has no copy");
    }

    // Typing that never pauses for the delay still gets its copy: with a
    // delay of 0.3 s and a longest wait of 0.7 s, a key every 50 ms for 2 s
    // is copied at 0.7 s and 1.4 s, and once more when it stops.
    void endlessTypingStillGetsACopy() {
        auto window = NewWindow(State());
        TManualClock& clock = UseManualClock(*window);
        window->Recovery().SetDelay(300);
        window->Recovery().SetMaxWait(700);
        window->OpenCharacterFile(Sample);
        QList<int> writes;
        for (int at = 0; at < 2000; at += 50) {
            TypeName(*window, QStringLiteral("x"));
            clock.Advance(50);
            if (window->Recovery().Writes() > writes.size()) writes << at + 50;
        }
        QCOMPARE(writes, (QList<int>{700, 1400}));
        clock.Advance(300);
        QCOMPARE(window->Recovery().Writes(), 3);
        THalvaneXMLDAO store;
        store.FileName = QFile::encodeName(window->Recovery().CopyFile()).toStdString();
        QCOMPARE(Saved(*store.Load()), Saved(window->Rules().Character()));
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        QVERIFY(window->close());
    }

    // Whatever state the window is in, its copy is written without a word
    // on the strip and comes back whole: a name typed before any concept,
    // an angel between its concept and its kind.
    void unfinishedCharacterComesBackWhole_data() {
        QTest::addColumn<int>("concept_");  // -1: none chosen
        QTest::newRow("name without a concept") << -1;
        QTest::newRow("angel without its kind") << 0;
        QTest::newRow("remnant without its kind") << 4;
    }
    void unfinishedCharacterComesBackWhole() {
        QFETCH(int, concept_);
        QByteArray kept;
        {
            auto window = NewWindow(State());
            TManualClock& clock = UseManualClock(*window);
            if (concept_ >= 0) {
                auto* concepts = window->findChild<QComboBox*>(QStringLiteral("cbCharacterConcept"));
                concepts->setCurrentIndex(concept_);
                emit concepts->activated(concept_);
            }
            TypeName(*window, QStringLiteral("Marc"));
            clock.Advance(Delay);
            QCOMPARE(window->Recovery().Writes(), 1);
            QCOMPARE(window->Recovery().Failure(), QString());
            QCOMPARE(window->StillToDoStrip()->Notice(), QString());
            THalvaneXMLDAO copy;
            copy.Written = xmlstore::TWrittenCharacter::MayBeUnfinished;
            kept = QByteArray::fromStdString(copy.SaveToString(window->Rules().Character()));
            // Gone without closing, as a killed window goes: the copy stays.
        }
        auto window = NewWindow(State());
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Restore);
        window->OfferRecovery();
        const THalvaneCharacter& back = window->Rules().Character();
        QCOMPARE(back.Name, std::string("Marc"));
        QCOMPARE(back.Concept.has_value(), concept_ >= 0);
        if (concept_ >= 0) QCOMPARE(int{*back.Concept}, concept_);
        QVERIFY(!back.CelestialKind);
        THalvaneXMLDAO copy;
        copy.Written = xmlstore::TWrittenCharacter::MayBeUnfinished;
        QCOMPARE(QByteArray::fromStdString(copy.SaveToString(back)), kept);
        QVERIFY(window->HasUnsavedChanges());
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        QVERIFY(window->close());
    }

    // Undo back to the saved state, or closing with Discard, leaves nothing.
    void discardingOrUndoingRemovesTheCopy() {
        auto window = NewWindow(State());
        window->OpenCharacterFile(Sample);
        TypeName(*window, QStringLiteral("x"));
        QVERIFY(QTest::qWaitFor([&] { return !Copies(Folder()).isEmpty(); }, Patience));
        window->findChild<QAction*>(QStringLiteral("miUndo"))->trigger();
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY2(Copies(Folder()).isEmpty(), "back where it was loaded: nothing to recover");

        TypeName(*window, QStringLiteral("y"));
        QVERIFY(QTest::qWaitFor([&] { return !Copies(Folder()).isEmpty(); }, Patience));
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        QVERIFY(window->close());
        QVERIFY(Copies(Folder()).isEmpty());
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // Each window keeps a copy of its own under its own lock; a running
    // window's copy is never offered to another.
    void twoWindowsKeepTwoCopies() {
        auto first = NewWindow(State());
        auto second = NewWindow(State());
        first->OpenCharacterFile(Sample);
        second->OpenCharacterFile(Sample);
        TypeName(*first, QStringLiteral(" One"));
        TypeName(*second, QStringLiteral(" Two"));
        QVERIFY(QTest::qWaitFor([&] { return first->Recovery().Writes() > 0 && second->Recovery().Writes() > 0; }, Patience));
        QCOMPARE(Copies(Folder()).size(), 2);
        QVERIFY(first->Recovery().CopyFile() != second->Recovery().CopyFile());
        QVERIFY2(FindOrphanedRecoveryCopies(State()).empty(), "both windows still run");
        auto third = NewWindow(State());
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
        QVERIFY(FindOrphanedRecoveryCopies(State()).empty());
    }

    // A folder that cannot be written to never stops the player: no box, one
    // notice on the strip, gone once a copy is written again.
    void failingFolderShowsOneNotice() {
        const QString blocker = ScratchFile("not-a-folder");
        QVERIFY(WriteBytes(blocker, "x"));
        auto window = NewWindow(blocker);
        TManualClock& clock = UseManualClock(*window);
        QSignalSpy failed(&window->Recovery(), &TRecoveryCopy::Failed);
        window->OpenCharacterFile(Sample);
        for (const char* part : {"a", "b", "c"}) {
            TypeName(*window, QString::fromLatin1(part));
            clock.Advance(Delay);
            QCOMPARE(failed.size(), 1);
        }
        QVERIFY(window->HasUnsavedChanges());
        const QString notice = window->StillToDoStrip()->Notice();
        QVERIFY2(notice.contains(QStringLiteral("no recovery copy")), qPrintable(notice));
        QVERIFY(window->StillToDoStrip()->toolTip().contains(blocker));

        QVERIFY(QFile::remove(blocker));
        TypeName(*window, QStringLiteral("d"));
        clock.Advance(Delay);
        QCOMPARE(window->Recovery().Writes(), 1);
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
        TManualClock& lockedClock = UseManualClock(*locked);
        QSignalSpy refused(&locked->Recovery(), &TRecoveryCopy::Failed);
        locked->OpenCharacterFile(Sample);
        TypeName(*locked, QStringLiteral("e"));
        lockedClock.Advance(Delay);
        QCOMPARE(refused.size(), 1);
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

        auto window = NewWindow(State());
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
        // The file holds the copy's character, and its journal what changed
        // since the file the copy came from (the name).
        QCOMPARE(ReadBytes(source),
                 QByteArray(lost).replace("</Character>", "<Journal><Entry date=\"" + QByteArray::fromStdString(TodayIso()) +
                                                             "\"><Change text=\"Name: Nathaniel → Nathaniel Lost\"/>"
                                                             "</Entry></Journal></Character>"));
        QVERIFY(Copies(Folder()).isEmpty());

        QVERIFY(!LeaveCopyBehind(source, QStringLiteral(" Again")).isEmpty());
        // A save of the copy killed midway leaves its temporary files: under
        // the usual name, or where files cannot be locked, one stamped with
        // its process.
        const QStringList left = Copies(Folder());
        QCOMPARE(left.size(), 1);
        const QString id = QFileInfo(left.front()).completeBaseName();
        for (const QString& name : {id + QStringLiteral(".hcs"), id + QStringLiteral(".info")}) {
            QVERIFY(WriteBytes(Folder() + QStringLiteral("/.") + name + QStringLiteral(".saving"), "half"));
            QVERIFY(WriteBytes(Folder() + QStringLiteral("/.") + name + QStringLiteral(".4242-777-0.saving"), "half"));
        }
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Discard);
        auto next = NewWindow(State());
        next->OfferRecovery();
        QVERIFY(Copies(Folder()).isEmpty());
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        QVERIFY(!next->HasUnsavedChanges());
    }

    // Several copies: each Restore brings back one, the newest first (into
    // this window, then into one window more), and the question comes again
    // for the rest. A copy that cannot be loaded is listed last, named and
    // kept; Discard deletes it too.
    void severalCopiesAndOneDamaged() {
        const QByteArray one = LeaveCopyBehind(Sample, QStringLiteral(" One"));
        const QByteArray two = LeaveCopyBehind(Sample, QStringLiteral(" Two"));
        QVERIFY(!one.isEmpty() && !two.isEmpty());
        const QString damaged = Folder() + QStringLiteral("/damaged.hcs");
        QVERIFY(WriteBytes(damaged, "<Character><Name>half"));
        for (const QString& copy : Copies(Folder())) {
            const int age = copy == QStringLiteral("damaged.hcs") ? 0
                            : ReadBytes(Folder() + QLatin1Char('/') + copy).contains("Nathaniel Two") ? 60 : 120;
            QVERIFY(SetWritten(Folder() + QLatin1Char('/') + copy, age));
        }

        auto window = NewWindow(State());
        dialogs->restoreAnswers = {TRestoreAnswer::Restore, TRestoreAnswer::Restore};
        window->OfferRecovery();
        QCOMPARE(dialogs->restoreQuestions,
                 (QStringList{QStringLiteral("3 characters you were working on were not saved. Restore the first one listed?"),
                              QStringLiteral("2 characters you were working on were not saved. Restore the first one listed?")}));
        const QString first = dialogs->restoreDetails.front();
        const auto at = [&first](const char* text) { return first.indexOf(QString::fromLatin1(text)); };
        QVERIFY2(at("\"Nathaniel Two\"") >= 0 && at("\"Nathaniel Two\"") < at("\"Nathaniel One\"") &&
                     at("\"Nathaniel One\"") < at("damaged.hcs\" cannot be loaded"),
                 qPrintable(first));
        QVERIFY2(first.endsWith(QStringLiteral("Restore brings back the first one listed, then asks about the others. "
                                               "Discard deletes all 3.")),
                 qPrintable(first));
        QVERIFY2(!dialogs->restoreDetails.last().contains(QStringLiteral("Nathaniel Two")), qPrintable(dialogs->restoreDetails.last()));
        QCOMPARE(Saved(window->Rules().Character()), two);
        const QList<TfrmCharacterCreation*> others = OtherWindows(window.get());
        QCOMPARE(others.size(), 1);
        QCOMPARE(Saved(others.front()->Rules().Character()), one);
        QVERIFY(others.front()->HasUnsavedChanges());
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(QStringLiteral("damaged.hcs")), qPrintable(errors.front()));
        QVERIFY(QFile::exists(damaged));

        // Discard, asked with the damaged copy named, deletes it too.
        auto next = NewWindow(State());
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Discard);
        next->OfferRecovery();
        QVERIFY(!QFile::exists(damaged));
        QCOMPARE(Copies(Folder()).size(), 2);  // the two restored windows' own
    }

    // 500 copies left behind: the program's own question lists five, newest
    // first, counts the rest, says what Discard deletes and fits on the
    // screen; Return (Restore) brings back one character in one window, and
    // the next question comes before anything else opens.
    void manyCopiesAskSmallAndOpenOneWindowPerAnswer() {
        constexpr int Count = 500;
        QVERIFY(QDir().mkpath(Folder()));
        THalvaneXMLDAO store;
        store.FileName = QFile::encodeName(Sample).toStdString();
        std::unique_ptr<THalvaneCharacter> character = store.Load();
        for (int i = 0; i < Count; ++i) {
            character->Name = QStringLiteral("Copy %1").arg(i, 3, 10, QLatin1Char('0')).toStdString();
            const QString copy = Folder() + QStringLiteral("/copy-%1.hcs").arg(i, 3, 10, QLatin1Char('0'));
            QVERIFY(WriteBytes(copy, Saved(*character)));
            QVERIFY(SetWritten(copy, 10 * (Count - i)));  // the last made is the newest
        }

        TStandardDialogs standard;
        TfrmCharacterCreation window(standard);
        window.EnableRecovery(State());
        window.show();
        window.OpenCharacterFile(Sample);  // holds a character: Restore needs a window
        const QRect screen = window.screen()->availableGeometry();
        QStringList questions, details;
        QList<QSize> sizes;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            questions << box->text();
            details << box->informativeText();
            sizes << box->frameGeometry().size();
            QTest::keyClick(box, questions.size() == 1 ? Qt::Key_Return : Qt::Key_Escape);
        });
        answer.start(20);
        window.OfferRecovery();
        answer.stop();

        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.front(),
                 QStringLiteral("500 characters you were working on were not saved. Restore the first one listed?"));
        QVERIFY2(questions.last().startsWith(QStringLiteral("499 characters")), qPrintable(questions.last()));
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(sizes[i].width() <= screen.width() && sizes[i].height() <= screen.height(),
                     qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(sizes[i].width()).arg(sizes[i].height())
                                    .arg(screen.width()).arg(screen.height())));
            const int newest = Count - 1 - i;
            for (int listed = newest; listed > newest - 5; --listed)
                QVERIFY2(details[i].contains(QStringLiteral("\"Copy %1\"").arg(listed)), qPrintable(details[i]));
            QVERIFY2(!details[i].contains(QStringLiteral("\"Copy %1\"").arg(newest - 5)), qPrintable(details[i]));
            QVERIFY2(details[i].contains(QStringLiteral("and %1 more").arg(Count - i - 5)), qPrintable(details[i]));
            QVERIFY2(details[i].contains(QStringLiteral("Discard deletes all %1.").arg(Count - i)), qPrintable(details[i]));
        }
        const QList<TfrmCharacterCreation*> others = OtherWindows(&window);
        QCOMPARE(others.size(), 1);
        QCOMPARE(others.front()->Rules().Character().Name, std::string("Copy 499"));
        QCOMPARE(window.Rules().Character().Name, std::string("Nathaniel"));
        QCOMPARE(Copies(Folder()).size(), Count);  // Not Now kept the rest; the restored one is its window's
        others.front()->Recovery().Remove();
    }

    // Links planted where a copy's files belong, in the user's own folder,
    // lead nowhere: the copy is loaded, written, discarded and removed
    // without opening or changing what a link points to.
    void plantedLinksAreNeverFollowed_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("victim");
        QTest::newRow("copy") << QStringLiteral(".hcs") << ReadBytes(Sample);
        QTest::newRow("info") << QStringLiteral(".info") << QByteArray("saved-at=1\nsource=/etc/passwd\n");
        QTest::newRow("lock") << QStringLiteral(".lock")
                              << QByteArray::fromStdString(FormatProcessMark(MarkOfThisProcess()));
    }
    void plantedLinksAreNeverFollowed() {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, victim);
        const QString precious = ScratchFile("precious");
        QVERIFY(WriteBytes(precious, victim));
        QVERIFY(!LeaveCopyBehind(Sample, QStringLiteral(" Planted")).isEmpty());
        const QString id = QFileInfo(Copies(Folder()).front()).completeBaseName();
        const QString planted = Folder() + QLatin1Char('/') + id + suffix;
        QFile::remove(planted);
        QVERIFY(QFile::link(precious, planted));

        auto window = NewWindow(State());
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Restore);
        window->OfferRecovery();
        const QString details = dialogs->restoreDetails.front();
        if (suffix == QStringLiteral(".hcs")) {
            QVERIFY2(details.contains(QStringLiteral("symbolic link")), qPrintable(details));
            QCOMPARE(dialogs->TakeErrors().size(), 1);
            QVERIFY(!window->HasUnsavedChanges());
            auto next = NewWindow(State());
            dialogs->restoreAnswers.push_back(TRestoreAnswer::Discard);
            next->OfferRecovery();
        } else {
            QVERIFY2(details.contains(QStringLiteral("\"Nathaniel Planted\"")), qPrintable(details));
            if (suffix == QStringLiteral(".info")) {
                QVERIFY2(details.contains(QStringLiteral("of unknown origin")) && !details.contains(QStringLiteral("passwd")),
                         qPrintable(details));
            }
            QVERIFY(window->HasUnsavedChanges());
            const int writes = window->Recovery().Writes();
            TypeName(*window, QStringLiteral("!"));
            QVERIFY(QTest::qWaitFor([&] { return window->Recovery().Writes() > writes; }, Patience));
            QVERIFY(!QFileInfo(planted).isSymLink());
            QVERIFY(QFileInfo(planted).isFile());
            dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
            QVERIFY(window->close());
        }
        QVERIFY2(Copies(Folder()).isEmpty(), qPrintable(Copies(Folder()).join(QLatin1Char(' '))));
        QVERIFY(!QFileInfo(planted).isSymLink());
        QVERIFY(QFileInfo(precious).isFile() && !QFileInfo(precious).isSymLink());
        QCOMPARE(ReadBytes(precious), victim);
    }

    // A recovery folder, or a folder on its way, that is a link into a
    // folder another user may write, or that another user owns: no copy is
    // written, there or anywhere, the strip says once which folder and why,
    // and nothing found there is offered.
    void unsafeFolderIsRefused_data() {
        QTest::addColumn<QString>("planted");  // below the state folder
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("words");
        QTest::newRow("recovery folder a link") << QStringLiteral("halvane-character-sheet/recovery") << true
                                                << QStringLiteral("is a symbolic link");
        QTest::newRow("its parent a link") << QStringLiteral("halvane-character-sheet") << true
                                           << QStringLiteral("is a symbolic link");
        QTest::newRow("its parent another user's") << QStringLiteral("halvane-character-sheet") << false
                                                   << QStringLiteral("belongs to another user");
    }
    void unsafeFolderIsRefused() {
        QFETCH(QString, planted);
        QFETCH(bool, link);
        QFETCH(QString, words);
        constexpr uid_t Other = 3002;
        if (::geteuid() != 0 && !link) QSKIP("needs root to give a folder to another user");
        // A folder another user owns and everyone may write, holding what
        // an earlier version wrote through the link.
        const QString shared = ScratchFile("shared");
        QVERIFY(QDir().mkpath(shared + QStringLiteral("/recovery")));
        const QString bait = shared + QStringLiteral("/recovery/bait.hcs");
        QVERIFY(QFile::copy(Sample, bait));
        const QString target = State() + QLatin1Char('/') + planted;
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        if (link) {
            QVERIFY(QFile::link(planted.endsWith(QStringLiteral("recovery")) ? shared + QStringLiteral("/recovery") : shared,
                                target));
        } else {
            QVERIFY(QDir().mkpath(target));
            QVERIFY(QDir().mkpath(target + QStringLiteral("/recovery")));
            QVERIFY(QFile::copy(Sample, target + QStringLiteral("/recovery/bait.hcs")));
            for (const QString& path : {target, target + QStringLiteral("/recovery")}) {
                QCOMPARE(::chown(QFile::encodeName(path).constData(), Other, Other), 0);
                QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
            }
        }
        if (::geteuid() == 0) {
            for (const QString& path : {shared, shared + QStringLiteral("/recovery")}) {
                QCOMPARE(::chown(QFile::encodeName(path).constData(), Other, Other), 0);
                QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
            }
        }
        const auto listing = [](const QString& folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
        };
        const QStringList before = listing(shared + QStringLiteral("/recovery"));

        auto window = NewWindow(State());
        TManualClock& clock = UseManualClock(*window);
        window->OfferRecovery();  // no question: what is there is not the user's to trust
        QSignalSpy failed(&window->Recovery(), &TRecoveryCopy::Failed);
        window->OpenCharacterFile(Sample);
        for (const char* part : {"a", "b"}) {
            TypeName(*window, QString::fromLatin1(part));
            clock.Advance(Delay);
            QCOMPARE(failed.size(), 1);
        }
        QCOMPARE(window->Recovery().Writes(), 0);
        QCOMPARE(window->StillToDoStrip()->Notice(), QStringLiteral("Unsaved work has no recovery copy: save it."));
        const QString detail = window->StillToDoStrip()->toolTip();
        QVERIFY2(detail.contains(QStringLiteral("\"%1\" %2").arg(target, words)), qPrintable(detail));
        QCOMPARE(listing(shared + QStringLiteral("/recovery")), before);
        QCOMPARE(listing(shared), QStringList{QStringLiteral("recovery")});
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        QVERIFY(window->close());
    }

    // Info files a hostile program or a damaged disk left: a source that is
    // not an absolute name of bounded length makes the origin unknown (the
    // copy is still offered, and Save proposes no file); a long or odd name
    // is shown escaped and shortened, never running off the question.
    void hostileInfoFiles_data() {
        QTest::addColumn<QByteArray>("source");  // as the info file holds it
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("relative") << QByteArray("../../../../etc/passwd") << false << QStringList{};
        QTest::newRow("1 MB") << "/" + QByteArray(1024 * 1024, 'a') << false << QStringList{};
        QTest::newRow("one byte past the bound") << "/" + QByteArray(4095, 'b') << false << QStringList{};
        QTest::newRow("at the bound") << "/" + QByteArray(4094, 'c') << true << QStringList{QStringLiteral("\u2026")};
        QTest::newRow("control and right-to-left characters")
            << QByteArray("/tmp/evil\x1b[31m\xe2\x80\xaeshc.hcs") << true
            << QStringList{QStringLiteral("/tmp/evil\\x1B[31m\\u202Eshc.hcs")};
    }
    void hostileInfoFiles() {
        QFETCH(QByteArray, source);
        QFETCH(bool, trusted);
        QFETCH(QStringList, shown);
        QVERIFY(!LeaveCopyBehind(Sample, QStringLiteral(" Hostile")).isEmpty());
        const QString info = Folder() + QLatin1Char('/') + QFileInfo(Copies(Folder()).front()).completeBaseName() +
                             QStringLiteral(".info");
        QVERIFY(WriteBytes(info, "saved-at=1700000000\nsource=" + source + "\n"));

        auto window = NewWindow(State());
        dialogs->restoreAnswers.push_back(TRestoreAnswer::Restore);
        window->OfferRecovery();
        const QString details = dialogs->restoreDetails.front();
        QVERIFY2(details.contains(QStringLiteral("\"Nathaniel Hostile\"")), qPrintable(details));
        QCOMPARE(details.contains(QStringLiteral("of unknown origin")), !trusted);
        for (const QString& part : shown) QVERIFY2(details.contains(part), qPrintable(details));
        for (const QChar c : details)
            QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format,
                     qPrintable(QStringLiteral("U+%1 in the question").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
        QVERIFY2(details.size() < 500, qPrintable(QString::number(details.size())));
        QCOMPARE(window->CharacterFile().isEmpty(), !trusted);
        if (trusted) QCOMPARE(QFile::encodeName(window->CharacterFile()), source);
        window->Recovery().Remove();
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
    // While the window runs, its copy is never offered; once it is killed it
    // is, whether the file system keeps the lock or only its record can tell.
    void killedWindowComesBack_data() {
        QTest::addColumn<bool>("fileLocks");
        QTest::newRow("with file locks") << true;
        QTest::newRow("without file locks") << false;
    }
    void killedWindowComesBack() {
        QFETCH(bool, fileLocks);
        std::optional<TNoFileLocks> noLocks;
        if (!fileLocks) noLocks.emplace();
        const QString expected = ScratchFile("expected.hcs");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--crash-child"), State(), expected,
                     fileLocks ? QStringLiteral("with-locks") : QStringLiteral("without-locks"),
                     QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(child.waitForStarted(Patience));
        QVERIFY2(child.waitForReadyRead(Patience), "the child never wrote its copy");
        QCOMPARE(child.readAll().trimmed(), QByteArray("ready"));
        QVERIFY2(FindOrphanedRecoveryCopies(State()).empty(), "the copy of a window that runs was taken");
        NewWindow(State())->OfferRecovery();  // no question: the scripted dialogs would fail on one
        child.kill();  // SIGKILL: no destructor, no close, the lock stays behind
        QVERIFY(child.waitForFinished(Patience));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(QDir(Folder()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1);
        const QByteArray before = ReadBytes(expected);
        QVERIFY(before.contains("Nathaniel the Killed"));

        TStandardDialogs standard;
        TfrmCharacterCreation window(standard);
        window.EnableRecovery(State());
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
    if (argc >= 5 && qstrcmp(argv[1], "--crash-child") == 0) return RunCrashChild(argc, argv);
    QApplication app(argc, argv);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recovery.moc"
