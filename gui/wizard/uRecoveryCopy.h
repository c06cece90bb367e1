#pragma once
// A window's recovery copy of unsaved work, and the copies left behind by
// windows that no longer run. Each copy is three files in the recovery
// folder, named after one id: ID.hcs (the character, written as a save
// writes it), ID.info (where it came from and when, see uRecoveryFiles) and
// ID.lock, a lock held while its window runs. A copy whose lock is free
// belongs to no running window: its window crashed or was killed.

#include "core/store/uRecoveryFiles.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace halvane {

class THalvaneCharacter;

// A copy found in the recovery folder, its lock held by whoever found it.
struct TFoundRecoveryCopy {
    QString Folder;
    QString Id;
    std::optional<TRecoveryInfo> Info;  // none when ID.info is missing or damaged
    QDateTime Written;                  // of the copy itself
    std::unique_ptr<QLockFile> Lock;

    QString CopyFile() const;
    // Deletes the copy's files and frees its lock.
    void Delete();
};

// The copies in folder whose windows no longer run, newest first, each now
// locked for the caller; copies of running windows are left alone.
std::vector<TFoundRecoveryCopy> FindOrphanedRecoveryCopies(const QString& folder);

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

    // Starts keeping copies in folder (made if missing); an empty folder
    // turns recovery off and removes the copy.
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    bool Enabled() const { return !folder_.isEmpty(); }
    void SetDelay(int milliseconds) { timer_.setInterval(milliseconds); }
    void SetMaxWait(int milliseconds) { maxWait_ = milliseconds; }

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
    // Throws with the reason when the folder or the lock cannot be made.
    void TakeLock();

    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    QElapsedTimer pending_;  // since the first change not yet copied
    int maxWait_ = MaxWaitMs;
    bool written_ = false;
    int writes_ = 0;
    QString failure_;
};

} // namespace halvane
