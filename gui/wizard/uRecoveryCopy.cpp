#include "gui/wizard/uRecoveryCopy.h"

#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace halvane {

namespace {

QString PathOf(const QString& folder, const QString& id, const char* suffix) {
    return folder + QLatin1Char('/') + id + QLatin1String(suffix);
}

std::string Native(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

// A lock that counts as free only when the process that took it is gone.
// Qt's default would also take a lock older than 30 seconds for stale, and
// so a copy of a window that has simply been open that long.
std::unique_ptr<QLockFile> LockFor(const QString& folder, const QString& id) {
    auto lock = std::make_unique<QLockFile>(PathOf(folder, id, ".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

// Removes a copy's files, and the temporary files a save of them that was
// killed midway left behind: nothing else would ever remove those, as no
// later save writes the same names. Whoever calls this holds the copy's
// lock, so no save of them is running.
void RemoveCopyFiles(const QString& folder, const QString& id) {
    for (const char* suffix : {".hcs", ".info"}) {
        QFile::remove(PathOf(folder, id, suffix));
        const std::string saving = TemporaryNameFor(Native(id + QLatin1String(suffix)));
        QFile::remove(folder + QLatin1Char('/') + QFile::decodeName(QByteArray::fromStdString(saving)));
    }
}

} // namespace

QString TFoundRecoveryCopy::CopyFile() const { return PathOf(Folder, Id, ".hcs"); }

void TFoundRecoveryCopy::Delete() {
    RemoveCopyFiles(Folder, Id);
    Lock.reset();
}

std::vector<TFoundRecoveryCopy> FindOrphanedRecoveryCopies(const QString& folder) {
    std::vector<TFoundRecoveryCopy> found;
    if (folder.isEmpty()) return found;
    const QDir dir(folder);
    // Hidden names are the temporary files of a save in progress.
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.hcs")}, QDir::Files, QDir::Name)) {
        TFoundRecoveryCopy copy;
        copy.Folder = folder;
        copy.Id = file.completeBaseName();
        copy.Lock = LockFor(folder, copy.Id);
        if (!copy.Lock->tryLock(0)) continue;  // its window still runs
        QFile info(PathOf(folder, copy.Id, ".info"));
        if (info.open(QIODevice::ReadOnly)) copy.Info = ParseRecoveryInfo(info.read(64 * 1024).toStdString());
        copy.Written = file.lastModified();
        found.push_back(std::move(copy));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TFoundRecoveryCopy& a, const TFoundRecoveryCopy& b) { return a.Written > b.Written; });
    return found;
}

TRecoveryCopy::TRecoveryCopy(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(DefaultDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (Due) Due();
    });
}

TRecoveryCopy::~TRecoveryCopy() = default;

void TRecoveryCopy::SetFolder(const QString& folder) {
    if (folder == folder_) return;
    Remove();
    folder_ = folder;
}

QString TRecoveryCopy::CopyFile() const { return id_.isEmpty() ? QString() : PathOf(folder_, id_, ".hcs"); }

void TRecoveryCopy::Schedule() {
    if (!Enabled()) return;
    if (!timer_.isActive())
        pending_.start();
    else if (pending_.elapsed() + timer_.interval() > maxWait_)
        return;  // let the write that is due come
    timer_.start();
}

void TRecoveryCopy::TakeLock() {
    if (lock_) return;
    const QString shown = QString::fromStdString(PathForMessage(Native(folder_)));
    // The folder holds unsaved characters: the user's eyes only. What the
    // user took away from the owner stays taken.
    if (!QDir().mkpath(folder_))
        throw std::runtime_error(tr("cannot create the folder \"%1\".").arg(shown).toStdString());
    QFile::setPermissions(folder_, QFile::permissions(folder_) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto lock = LockFor(folder_, id);
    if (!lock->tryLock(0))
        throw std::runtime_error(tr("cannot create a file in the folder \"%1\".").arg(shown).toStdString());
    id_ = id;
    lock_ = std::move(lock);
}

void TRecoveryCopy::Write(const THalvaneCharacter& character, TRecoveryInfo info) {
    if (!Enabled()) return;
    timer_.stop();
    QString problem;
    try {
        TakeLock();
        THalvaneXMLDAO store;
        store.FileName = Native(CopyFile());
        try {
            store.Save(character);
        } catch (const ECharacterFileSavedUnsafely&) {
            // Written; only a crash in the next moments could undo it.
        }
        info.SavedAt = QDateTime::currentSecsSinceEpoch();
        try {
            ReplaceFileSafely(Native(PathOf(folder_, id_, ".info")), FormatRecoveryInfo(info));
        } catch (const EReplacedNotFlushed&) {
        }
    } catch (const std::exception& error) {
        problem = QString::fromUtf8(error.what());
    }
    if (!problem.isEmpty()) {
        // Said once; the next change tries again without a word.
        if (failure_.isEmpty()) {
            failure_ = problem;
            emit Failed(problem);
        }
        return;
    }
    written_ = true;
    ++writes_;
    if (!failure_.isEmpty()) {
        failure_.clear();
        emit Mended();
    }
}

void TRecoveryCopy::Remove() {
    timer_.stop();
    if (lock_) {
        RemoveCopyFiles(folder_, id_);
        lock_.reset();
    }
    id_.clear();
    written_ = false;
    if (!failure_.isEmpty()) {
        failure_.clear();
        emit Mended();
    }
}

void TRecoveryCopy::Adopt(TFoundRecoveryCopy&& found) {
    Remove();
    id_ = found.Id;
    lock_ = std::move(found.Lock);
    written_ = true;
}

} // namespace halvane
