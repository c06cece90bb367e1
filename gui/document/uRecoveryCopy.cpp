#include "gui/document/uRecoveryCopy.h"

#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace halvane {

namespace {

std::string Native(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }
QString FromNative(const std::string& fileName) { return QFile::decodeName(QByteArray::fromStdString(fileName)); }

std::shared_ptr<TRecoveryFolder> OpenFolder(const QString& stateFolder, bool create) {
    return TRecoveryFolder::Open(Native(stateFolder), RecoveryBelowState, create);
}

// Removes a copy's files, and the temporary files a save of them that was
// killed midway left behind (under the usual name, or, where files cannot be
// locked, a name stamped with its process): nothing else would ever remove
// those, as no later save writes the same names. Whoever calls this holds
// the copy's lock, so no save of them is running. A link at any of these
// names is removed itself; what it leads to is left alone.
void RemoveCopyFiles(const TRecoveryFolder& folder, const std::string& id) {
    const std::vector<std::string> names = folder.Names();
    for (const char* suffix : {".hcs", ".info"}) {
        const std::string name = id + suffix;
        folder.Remove(name);
        folder.Remove(TemporaryNameFor(name));
        const std::string stamped = "." + name + ".";
        for (const std::string& other : names)
            if (other.starts_with(stamped) && other.ends_with(".saving")) folder.Remove(other);
    }
}

QString CopyFileOf(const TRecoveryFolder& folder, const std::string& id) { return FromNative(folder.Path() + "/" + id + ".hcs"); }

} // namespace

QString TFoundRecoveryCopy::CopyFile() const { return CopyFileOf(*Folder, Id); }

std::unique_ptr<THalvaneCharacter> TFoundRecoveryCopy::Load() const {
    THalvaneXMLDAO store;
    store.FileOptions.FollowLinks = false;
    store.Written = xmlstore::TWrittenCharacter::MayBeUnfinished;
    try {
        store.FileName = Folder->PathOf(Id + ".hcs");
        return store.Load();
    } catch (const std::exception& error) {
        throw std::runtime_error(Folder->ForMessage(error.what()));
    }
}

void TFoundRecoveryCopy::Delete() {
    RemoveCopyFiles(*Folder, Id);
    Lock.reset();
}

std::vector<TFoundRecoveryCopy> FindOrphanedRecoveryCopies(const QString& stateFolder) {
    std::vector<TFoundRecoveryCopy> found;
    if (stateFolder.isEmpty()) return found;
    std::shared_ptr<TRecoveryFolder> folder;
    try {
        folder = OpenFolder(stateFolder, false);
    } catch (const std::exception&) {
        // Not a folder to take anything from; writing a copy says why.
        return found;
    }
    if (!folder) return found;
    constexpr std::string_view Suffix = ".hcs";
    for (const std::string& name : folder->Names()) {
        // Hidden names are the temporary files of a save or a lock in progress.
        if (name.front() == '.' || name.size() <= Suffix.size() || !name.ends_with(Suffix)) continue;
        TFoundRecoveryCopy copy;
        copy.Folder = folder;
        copy.Id = name.substr(0, name.size() - Suffix.size());
        try {
            copy.Lock = TRecoveryLock::TakeOrphaned(folder, copy.Id);
        } catch (const std::exception&) {
        }
        if (!copy.Lock) continue;  // its window still runs, or that cannot be told
        try {
            copy.Info = ParseRecoveryInfo(ReadFileLimited(folder->PathOf(copy.Id + ".info"), MaxRecoveryInfoSize, false));
        } catch (const std::exception&) {
            // Missing, too large, or not a file of its own: the origin is unknown.
        }
        if (const auto status = folder->StatusOf(name))
            copy.Written = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(status->st_mtim.tv_sec) * 1000 +
                                                          status->st_mtim.tv_nsec / 1'000'000);
        found.push_back(std::move(copy));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TFoundRecoveryCopy& a, const TFoundRecoveryCopy& b) { return a.Written > b.Written; });
    return found;
}

namespace {

// The program's clock: Qt's monotonic time and a single-shot timer.
class TQtRecoveryClock : public TRecoveryClock {
public:
    TQtRecoveryClock() {
        started_.start();
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (Ring) Ring();
        });
    }
    qint64 Now() const override { return started_.elapsed(); }
    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }
    bool Active() const override { return timer_.isActive(); }

private:
    QElapsedTimer started_;
    QTimer timer_;
};

} // namespace

TRecoveryCopy::TRecoveryCopy(QObject* parent) : QObject(parent) { SetClock(std::make_unique<TQtRecoveryClock>()); }

void TRecoveryCopy::SetClock(std::unique_ptr<TRecoveryClock> clock) {
    clock_ = std::move(clock);
    clock_->Ring = [this] {
        if (Due) Due();
    };
}

TRecoveryCopy::~TRecoveryCopy() = default;

void TRecoveryCopy::SetStateFolder(const QString& stateFolder) {
    if (stateFolder == stateFolder_) return;
    Remove();
    stateFolder_ = stateFolder;
}

QString TRecoveryCopy::Folder() const {
    return stateFolder_.isEmpty() ? QString() : stateFolder_ + QLatin1Char('/') + FromNative(std::string(RecoveryBelowState));
}

QString TRecoveryCopy::CopyFile() const { return id_.empty() || !folder_ ? QString() : CopyFileOf(*folder_, id_); }

void TRecoveryCopy::Schedule() {
    if (!Enabled()) return;
    const qint64 now = clock_->Now();
    if (!clock_->Active())
        pendingSince_ = now;
    else if (now - pendingSince_ + delay_ > maxWait_)
        return;  // let the write that is due come
    clock_->Start(delay_);
}

void TRecoveryCopy::TakeLock() {
    if (lock_) return;
    // Checked anew for every copy, so a folder mended since is used again.
    std::shared_ptr<TRecoveryFolder> folder = OpenFolder(stateFolder_, true);
    const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    lock_ = TRecoveryLock::Create(folder, id);
    folder_ = std::move(folder);
    id_ = id;
}

void TRecoveryCopy::Write(const THalvaneCharacter& character, TRecoveryInfo info) {
    if (!Enabled()) return;
    clock_->Stop();
    QString problem;
    try {
        TakeLock();
        THalvaneXMLDAO store;
        store.FileName = folder_->PathOf(id_ + ".hcs");
        store.FileOptions.FollowLinks = false;
        // A copy is not a save: it keeps the character as the window holds
        // it, an angel still without its kind included.
        store.Written = xmlstore::TWrittenCharacter::MayBeUnfinished;
        try {
            store.Save(character);
        } catch (const ECharacterFileSavedUnsafely&) {
            // Written; only a crash in the next moments could undo it.
        }
        info.SavedAt = QDateTime::currentSecsSinceEpoch();
        const std::string infoFile = folder_->PathOf(id_ + ".info");
        try {
            ReplaceFileSafely(infoFile, FormatRecoveryInfo(info), TReplaceOptions{.FollowLinks = false});
        } catch (const EReplacedNotFlushed&) {
        } catch (const std::exception& error) {
            throw std::runtime_error(tr("cannot write \"%1\": %2", "a file of the recovery copy, why not")
                                         .arg(FromNative(PathForMessage(infoFile)), QString::fromUtf8(error.what()))
                                         .toStdString());
        }
    } catch (const std::exception& error) {
        problem = QString::fromUtf8(folder_ ? folder_->ForMessage(error.what()) : std::string(error.what()));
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
    clock_->Stop();
    if (lock_) {
        RemoveCopyFiles(*folder_, id_);
        lock_.reset();
    }
    folder_.reset();
    id_.clear();
    written_ = false;
    if (!failure_.isEmpty()) {
        failure_.clear();
        emit Mended();
    }
}

void TRecoveryCopy::Adopt(TFoundRecoveryCopy&& found) {
    Remove();
    folder_ = std::move(found.Folder);
    id_ = std::move(found.Id);
    lock_ = std::move(found.Lock);
    // A link where the copy's info belongs would refuse every later write
    // of it; the link goes, and what it leads to stays as it is. (The
    // character was loaded, so its own file is none.)
    folder_->RemoveLink(id_ + ".info");
    written_ = true;
}

} // namespace halvane
