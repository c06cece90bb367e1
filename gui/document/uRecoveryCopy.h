#pragma once
// A window's recovery copy of unsaved work, and the copies left behind by
// windows that no longer run. Each copy is three files in the recovery
// folder, named after one id: ID.hcs (the character, written as a save
// writes it), ID.info (where it came from and when, see uRecoveryFiles) and
// ID.lock, the lock its window holds while it runs (see TRecoveryLock). A
// copy whose lock is free belongs to no running window: its window crashed
// or was killed. The folder is used only once it passed TRecoveryFolder's
// checks, and only through the folder that was checked; no file of a copy
// is read or written through a symbolic link, and deleting a copy deletes
// its own files, never what a link leads to.

#include "core/store/uRecoveryFiles.h"
#include "core/store/uRecoveryFolder.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvane {

class THalvaneCharacter;

// A copy found in the recovery folder, its lock held by whoever found it.
struct TFoundRecoveryCopy {
    std::shared_ptr<TRecoveryFolder> Folder;
    std::string Id;  // the file names' bytes, as the folder holds them
    // None when ID.info is missing, damaged, a link, or names its source in
    // a way that cannot be trusted: the copy's origin is then unknown.
    std::optional<TRecoveryInfo> Info;
    QDateTime Written;                  // of the copy itself
    std::unique_ptr<TRecoveryLock> Lock;

    // The copy's character file, as messages show it.
    QString CopyFile() const;
    // The character, loaded without following a link; raises
    // std::runtime_error whose text names the copy and what is wrong.
    std::unique_ptr<THalvaneCharacter> Load() const;
    // Deletes the copy's files and frees its lock.
    void Delete();
};

// The copies in the recovery folder of stateFolder whose windows no longer
// run, newest first, each now locked for the caller; copies of running
// windows are left alone. None when the folder is missing or fails its
// checks (the window says so when it would write a copy).
std::vector<TFoundRecoveryCopy> FindOrphanedRecoveryCopies(const QString& stateFolder);

// The clock a recovery copy's wait runs on: the time, and one timer that
// rings once when it runs out. A copy runs on Qt's own; a test gives it one
// whose time it moves itself.
class TRecoveryClock {
public:
    virtual ~TRecoveryClock() = default;
    // Milliseconds on a clock that never goes back.
    virtual qint64 Now() const = 0;
    // Starts the timer anew, to ring in milliseconds; one still running is dropped.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
    // Called when the timer runs out.
    std::function<void()> Ring;
};

class TRecoveryCopy : public QObject {
    Q_OBJECT
public:
    // The wait after the last change before the copy is written.
    static constexpr int DefaultDelayMs = 1500;
    // Changes that never stop for the delay (a long stretch of typing) still
    // get a copy this long after the first of them.
    static constexpr int MaxWaitMs = 10000;

    explicit TRecoveryCopy(QObject* parent = nullptr);
    // Frees the lock; the copy stays, for a window that ends without saying
    // whether its work is to be kept.
    ~TRecoveryCopy() override;

    // Starts keeping copies in the recovery folder of stateFolder (made if
    // missing, and checked before each copy it would hold); an empty folder
    // turns recovery off and removes the copy.
    void SetStateFolder(const QString& stateFolder);
    QString StateFolder() const { return stateFolder_; }
    // The recovery folder.
    QString Folder() const;
    bool Enabled() const { return !stateFolder_.isEmpty(); }
    void SetDelay(int milliseconds) { delay_ = milliseconds; }
    void SetMaxWait(int milliseconds) { maxWait_ = milliseconds; }
    // Runs the wait on clock instead of Qt's timer; a write not yet made is
    // dropped.
    void SetClock(std::unique_ptr<TRecoveryClock> clock);

    // A change was made: Due is called once the changes stop for the delay,
    // or the longest wait (MaxWaitMs) after the first change not yet copied.
    void Schedule();
    // Called when a scheduled write is due; it calls Write or Remove.
    std::function<void()> Due;
    // Writes the copy now. A failure is no exception: Failed says it once,
    // until a write succeeds again.
    void Write(const THalvaneCharacter& character, TRecoveryInfo info);
    // Removes the copy and frees its lock; a scheduled write is dropped.
    void Remove();
    // Makes a found copy this window's own, as if it had written it.
    void Adopt(TFoundRecoveryCopy&& found);

    bool Exists() const { return written_; }
    QString CopyFile() const;
    int Writes() const noexcept { return writes_; }
    // The message of the last failure, while writes fail.
    QString Failure() const { return failure_; }

signals:
    void Failed(const QString& message);
    void Mended();

private:
    // Throws with the reason when the folder fails its checks or the lock
    // cannot be made.
    void TakeLock();

    QString stateFolder_;
    std::shared_ptr<TRecoveryFolder> folder_;  // while the window holds a copy
    std::string id_;
    std::unique_ptr<TRecoveryLock> lock_;
    std::unique_ptr<TRecoveryClock> clock_;
    qint64 pendingSince_ = 0;  // the first change not yet copied, while the timer runs
    int delay_ = DefaultDelayMs;
    int maxWait_ = MaxWaitMs;
    bool written_ = false;
    int writes_ = 0;
    QString failure_;
};

} // namespace halvane
