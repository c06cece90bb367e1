#include "core/store/uRecoveryFolder.h"

#include "core/text/uTranslation.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uPathForMessage.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace halvane {

namespace {

// Closes on every path out.
class TDescriptor {
public:
    explicit TDescriptor(int fd = -1) noexcept : fd_(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    TDescriptor& operator=(TDescriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.Release();
        }
        return *this;
    }
    ~TDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const noexcept { return fd_; }
    int Release() noexcept { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string Shown(const std::string& path) { return PathForMessage(path); }

[[noreturn]] void FailAbout(const char* pattern, const std::string& folder) {
    throw std::runtime_error(Arg(Tr("RecoveryFiles", pattern), {Shown(folder)}));
}

[[noreturn]] void FailAbout(const char* pattern, const std::string& folder, int error) {
    throw std::runtime_error(Arg(Tr("RecoveryFiles", pattern), {Shown(folder), std::strerror(error)}));
}

// The texts, marked where the translation tools find them.
//: Why recovery copies cannot be kept; shown after "Unsaved work has no recovery copy:". %1: a folder's path.
constexpr const char* IsALink = TrNoop(
    "RecoveryFiles", "the folder \"%1\" is a symbolic link; unsaved work is kept only in a real folder of your own");
//: Why recovery copies cannot be kept; shown after "Unsaved work has no recovery copy:". %1: a folder's path.
constexpr const char* NotYours = TrNoop(
    "RecoveryFiles", "the folder \"%1\" belongs to another user; unsaved work is kept only in a folder of your own");
//: Why recovery copies cannot be kept; shown after "Unsaved work has no recovery copy:". %1: a path.
constexpr const char* NotAFolder = TrNoop("RecoveryFiles", "\"%1\" is not a folder");
constexpr const char* CannotNarrow =
    //: Why recovery copies cannot be kept. %1: a folder's path; %2: the system's reason.
    TrNoop("RecoveryFiles", "others may open the folder \"%1\", and it cannot be closed to them: %2");
//: Why recovery copies cannot be kept. %1: a folder's path; %2: the system's reason.
constexpr const char* CannotCreate = TrNoop("RecoveryFiles", "cannot create the folder \"%1\": %2");
//: Why recovery copies cannot be kept. %1: a folder's path; %2: the system's reason.
constexpr const char* CannotOpen = TrNoop("RecoveryFiles", "cannot open the folder \"%1\": %2");
//: Why recovery copies cannot be kept. %1: a folder's path.
constexpr const char* Moved = TrNoop(
    "RecoveryFiles", "the folder \"%1\" was replaced while in use; unsaved work is kept only in the folder that was checked");
constexpr const char* CannotMakeLock =
    //: Why recovery copies cannot be kept. %1: a folder's path; %2: the system's reason.
    TrNoop("RecoveryFiles", "cannot create a lock file in the folder \"%1\": %2");
constexpr const char* LockTaken =
    //: Why recovery copies cannot be kept. %1: a folder's path.
    TrNoop("RecoveryFiles", "cannot create a lock file in the folder \"%1\": one of that name is already there");

// A name inside the folder, never a path through it.
std::string Checked(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        throw std::invalid_argument(
            //: Why a recovery copy was refused. %1: the name given.
            Arg(Tr("RecoveryFiles", "\"%1\" is no name of a file inside the recovery folder"), {PathForMessage(name)}));
    return std::string(name);
}

// Makes the state folder and the folders above it that are missing, as
// XDG base folders are meant to be made: 0700.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) FailAbout(CannotCreate, prefix, errno);
        if (slash == std::string::npos) return;
    }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

} // namespace

// ------------------------------------------------------------ the folder

TRecoveryFolder::TRecoveryFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
    // /proc/self/fd/N names the very folder the descriptor holds, so the
    // store's path-based calls go where the checks went.
    const std::string via = "/proc/self/fd/" + std::to_string(fd_);
    struct stat held {};
    struct stat reached {};
    if (::fstat(fd_, &held) == 0 && ::stat(via.c_str(), &reached) == 0 && SameFile(held, reached)) viaDescriptor_ = via;
}

TRecoveryFolder::~TRecoveryFolder() { ::close(fd_); }

std::shared_ptr<TRecoveryFolder> TRecoveryFolder::Open(const std::string& stateFolder, std::string_view below,
                                                       bool create) {
    if (stateFolder.empty() || stateFolder.front() != '/')
        throw std::runtime_error(Tr("RecoveryFiles", "no state folder is known, so unsaved work has no place"));
    std::string path = stateFolder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();

    TDescriptor dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 && errno == ENOENT) {
        if (!create) return nullptr;
        MakeFolders(path);
        dir = TDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (dir.Get() < 0) {
        const int error = errno;
        struct stat status {};
        if (error == ENOTDIR && ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) FailAbout(NotAFolder, path);
        FailAbout(CannotOpen, path, error);
    }

    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= below.size();) {
        const std::size_t slash = std::min(below.find('/', at), below.size());
        if (slash > at) parts.emplace_back(below.substr(at, slash - at));
        at = slash + 1;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name = Checked(parts[i]);
        const bool last = i + 1 == parts.size();
        path += "/" + name;
        TDescriptor next;
        for (int attempt = 0; attempt < 3 && next.Get() < 0; ++attempt) {
            // Not following a link at the name: the folder opened is the
            // folder that stands there, and no other.
            next = TDescriptor(::openat(dir.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (next.Get() >= 0) break;
            const int error = errno;
            struct stat status {};
            if (::fstatat(dir.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISLNK(status.st_mode)) FailAbout(IsALink, path);
                if (!S_ISDIR(status.st_mode)) FailAbout(NotAFolder, path);
                if (error != ENOENT) FailAbout(CannotOpen, path, error);
                continue;  // made in between
            }
            if (errno != ENOENT) FailAbout(CannotOpen, path, errno);
            if (!create) return nullptr;
            if (::mkdirat(dir.Get(), name.c_str(), 0700) != 0 && errno != EEXIST) FailAbout(CannotCreate, path, errno);
        }
        if (next.Get() < 0) FailAbout(CannotOpen, path, EAGAIN);  // it kept changing under the checks

        struct stat status {};
        if (::fstat(next.Get(), &status) != 0) FailAbout(CannotOpen, path, errno);
        if (status.st_uid != ::geteuid()) FailAbout(NotYours, path);
        // Nobody else may put anything in the folders on the way; nobody
        // else may even look into the last. A folder of the user's own that
        // is wider (an old version's, a umask of 000) is narrowed: an access
        // list's named entries go with the group bits, as its mask.
        const mode_t shut = last ? 077 : 022;
        if ((status.st_mode & shut) != 0 && ::fchmod(next.Get(), status.st_mode & 07777 & ~shut) != 0)
            FailAbout(CannotNarrow, path, errno);
        dir = std::move(next);
    }
    return std::shared_ptr<TRecoveryFolder>(new TRecoveryFolder(dir.Release(), path));
}

std::string TRecoveryFolder::PathOf(std::string_view name) const {
    const std::string own = Checked(name);
    if (!viaDescriptor_.empty()) return viaDescriptor_ + "/" + own;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) != 0 || ::stat(path_.c_str(), &named) != 0 || !SameFile(held, named))
        FailAbout(Moved, path_);
    return path_ + "/" + own;
}

std::string TRecoveryFolder::ForMessage(std::string text) const {
    if (viaDescriptor_.empty()) return text;
    const std::string shown = Shown(path_);
    for (std::size_t at = text.find(viaDescriptor_); at != std::string::npos; at = text.find(viaDescriptor_, at)) {
        const std::size_t end = at + viaDescriptor_.size();
        // "/proc/self/fd/5" is no part of "/proc/self/fd/57".
        if (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            at = end;
            continue;
        }
        text.replace(at, viaDescriptor_.size(), shown);
        at += shown.size();
    }
    return text;
}

std::vector<std::string> TRecoveryFolder::Names() const {
    std::vector<std::string> names;
    // A descriptor of its own, so that reading it moves no shared position.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<struct stat> TRecoveryFolder::StatusOf(std::string_view name) const {
    struct stat status {};
    if (::fstatat(fd_, Checked(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return status;
}

void TRecoveryFolder::Remove(std::string_view name) const { ::unlinkat(fd_, Checked(name).c_str(), 0); }

void TRecoveryFolder::RemoveLink(std::string_view name) const {
    if (const auto status = StatusOf(name); status && S_ISLNK(status->st_mode)) Remove(name);
}

// ------------------------------------------------------------ processes

namespace {

// The first line of a small system file, without blanks; empty when there is none.
std::string FirstLine(const char* fileName) {
    TDescriptor fd(::open(fileName, O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return {};
    char buffer[256];
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got <= 0) return {};
    std::string line(buffer, static_cast<std::size_t>(got));
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string ThisMachine() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (std::string id = FirstLine(file); !id.empty()) return id;
    return {};
}

std::string ThisHost() {
    char host[256] = {};
    return ::gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

std::string ThisProgram() {
    char target[4096];
    const ssize_t got = ::readlink("/proc/self/exe", target, sizeof target);
    if (got <= 0 || static_cast<std::size_t>(got) >= sizeof target) return {};
    const std::string path(target, static_cast<std::size_t>(got));
    return path.substr(path.rfind('/') + 1);
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

enum class TStatRead { Found, Missing, Unreadable };

// The start time and state letter of process pid, from /proc/PID/stat.
TStatRead ReadProcessStat(std::int64_t pid, std::uint64_t& start, char& state) {
    const std::string file = "/proc/" + std::to_string(pid) + "/stat";
    TDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return errno == ENOENT || errno == ESRCH ? TStatRead::Missing : TStatRead::Unreadable;
    std::string text(1024, '\0');
    const ssize_t got = ::read(fd.Get(), text.data(), text.size());
    if (got <= 0) return errno == ESRCH ? TStatRead::Missing : TStatRead::Unreadable;
    text.resize(static_cast<std::size_t>(got));
    // The command name, in parentheses, may hold blanks and parentheses of its own.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return TStatRead::Unreadable;
    std::vector<std::string_view> fields;
    std::string_view rest = std::string_view(text).substr(close + 1);
    while (!rest.empty()) {
        const std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) break;
        rest.remove_prefix(begin);
        const std::size_t end = std::min(rest.find(' '), rest.size());
        fields.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    // Field 3 of the line is the state; field 22 the start time.
    if (fields.size() < 20 || fields[0].empty() || !ReadNumber(fields[19], start)) return TStatRead::Unreadable;
    state = fields[0].front();
    return TStatRead::Found;
}

} // namespace

TProcessMark MarkOfThisProcess() {
    TProcessMark mark;
    mark.Pid = ::getpid();
    mark.Program = ThisProgram();
    mark.Host = ThisHost();
    mark.Machine = ThisMachine();
    mark.Boot = FirstLine("/proc/sys/kernel/random/boot_id");
    char state = 0;
    if (ReadProcessStat(mark.Pid, mark.Start, state) != TStatRead::Found) mark.Start = 0;
    return mark;
}

std::string FormatProcessMark(const TProcessMark& mark) {
    // A line break in a name would move the parts after it.
    const auto line = [](std::string part) {
        std::replace(part.begin(), part.end(), '\n', ' ');
        return part + "\n";
    };
    return line(std::to_string(mark.Pid)) + line(mark.Program) + line(mark.Host) + line(mark.Machine) +
           line(mark.Boot) + line(mark.Start > 0 ? std::to_string(mark.Start) : std::string());
}

std::optional<TProcessMark> ParseProcessMark(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < 6) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    lines.resize(6);
    TProcessMark mark;
    if (!ReadNumber(lines[0], mark.Pid) || mark.Pid <= 0) return std::nullopt;
    mark.Program = lines[1];
    mark.Host = lines[2];
    mark.Machine = lines[3];
    mark.Boot = lines[4];
    if (!lines[5].empty() && !ReadNumber(lines[5], mark.Start)) return std::nullopt;
    return mark;
}

TProcessState StateOf(const TProcessMark& mark) {
    const TProcessMark self = MarkOfThisProcess();
    // Another machine's processes cannot be seen from here. The machine id
    // tells, where both have one; else the host name.
    const bool here = !mark.Machine.empty() && !self.Machine.empty() ? mark.Machine == self.Machine
                                                                      : !mark.Host.empty() && mark.Host == self.Host;
    if (!here) return TProcessState::Unknown;
    // Every process of an earlier boot has ended.
    if (!mark.Boot.empty() && !self.Boot.empty() && mark.Boot != self.Boot) return TProcessState::Gone;
    std::uint64_t start = 0;
    char state = 0;
    switch (ReadProcessStat(mark.Pid, start, state)) {
    case TStatRead::Missing: return TProcessState::Gone;
    case TStatRead::Unreadable: return TProcessState::Unknown;
    case TStatRead::Found: break;
    }
    // A process that ended and waits only for its parent to notice (a
    // zombie) holds no window.
    if (state == 'Z' || state == 'X') return TProcessState::Gone;
    // Without its start (an earlier version's lock) the pid may be a later
    // process's, or the owner's: that cannot be told.
    if (mark.Start == 0 || mark.Boot.empty() || self.Boot.empty()) return TProcessState::Unknown;
    return start == mark.Start ? TProcessState::Running : TProcessState::Gone;
}

// ------------------------------------------------------------ locks

namespace {

std::string LockName(const std::string& id) { return Checked(id + ".lock"); }

// NFS without its lock daemon, and some FUSE file systems, cannot lock.
bool CannotLock(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

void WriteRecord(int fd, const std::string& folder) {
    const std::string record = FormatProcessMark(MarkOfThisProcess());
    if (::ftruncate(fd, 0) != 0) FailAbout(CannotMakeLock, folder, errno);
    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t wrote = ::pwrite(fd, record.data() + done, record.size() - done, static_cast<off_t>(done));
        if (wrote < 0) {
            if (errno == EINTR) continue;
            FailAbout(CannotMakeLock, folder, errno);
        }
        done += static_cast<std::size_t>(wrote);
    }
}

// Moves from to name where nothing stands at name: 0, or EEXIST when
// something does, or the error that stopped it.
int MoveWhereFree(int dir, const std::string& from, const std::string& name) {
    if (::renameat2(dir, from.c_str(), dir, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // Where the file system cannot rename without replacing, a hard link
    // fails on any name taken; where it has no hard links either, a look
    // first is the best there is.
    if (::linkat(dir, from.c_str(), dir, name.c_str(), 0) == 0) {
        ::unlinkat(dir, from.c_str(), 0);
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    struct stat status {};
    if (::fstatat(dir, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(dir, from.c_str(), dir, name.c_str()) == 0 ? 0 : errno;
}

struct TMadeLock {
    int Fd;
    bool Native;
};

// A lock file for id with this process's record, locked where the file
// system can, that appears at its name whole and only where nothing stood:
// none when something did.
std::optional<TMadeLock> MakeLock(const TRecoveryFolder& folder, const std::string& id) {
    const std::string name = LockName(id);
    const std::string fresh = Checked("." + name + "." + std::to_string(::getpid()) + ".new");
    const int dir = folder.Descriptor();
    TDescriptor fd(::openat(dir, fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0 && errno == EEXIST) {
        // Left by a process of the same id, long gone: this one is running.
        ::unlinkat(dir, fresh.c_str(), 0);
        fd = TDescriptor(::openat(dir, fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    }
    if (fd.Get() < 0) FailAbout(CannotMakeLock, folder.Path(), errno);
    bool native = true;
    try {
        WriteRecord(fd.Get(), folder.Path());
        if (FileCalls().Flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (!CannotLock(errno)) FailAbout(CannotMakeLock, folder.Path(), errno);
            native = false;
        }
    } catch (...) {
        ::unlinkat(dir, fresh.c_str(), 0);
        throw;
    }
    if (const int error = MoveWhereFree(dir, fresh, name); error != 0) {
        ::unlinkat(dir, fresh.c_str(), 0);
        if (error == EEXIST) return std::nullopt;
        FailAbout(CannotMakeLock, folder.Path(), error);
    }
    return TMadeLock{fd.Release(), native};
}

// Sets aside what stands at name, if it is still what was looked at
// (expected), and removes it; true when it is gone. Renaming is the one step
// that only one of two programs taking the same copy at once can make.
bool Evict(const TRecoveryFolder& folder, const std::string& name, const struct stat& expected) {
    const int dir = folder.Descriptor();
    const std::string aside = Checked("." + name + "." + std::to_string(::getpid()) + ".stale");
    if (::renameat(dir, name.c_str(), dir, aside.c_str()) != 0) return false;
    struct stat moved {};
    if (::fstatat(dir, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(moved, expected)) {
        ::unlinkat(dir, aside.c_str(), 0);
        return true;
    }
    // Another program's new lock came in between: it goes back.
    (void)MoveWhereFree(dir, aside, name);
    return false;
}

} // namespace

TRecoveryLock::TRecoveryLock(std::shared_ptr<const TRecoveryFolder> folder, std::string name, int fd, bool native)
    : folder_(std::move(folder)), name_(std::move(name)), fd_(fd), native_(native) {}

TRecoveryLock::~TRecoveryLock() {
    struct stat held {};
    const auto named = folder_->StatusOf(name_);
    if (named && ::fstat(fd_, &held) == 0 && SameFile(held, *named)) folder_->Remove(name_);
    ::close(fd_);
}

std::unique_ptr<TRecoveryLock> TRecoveryLock::Create(std::shared_ptr<const TRecoveryFolder> folder, const std::string& id) {
    const auto made = MakeLock(*folder, id);
    if (!made) FailAbout(LockTaken, folder->Path());
    return std::unique_ptr<TRecoveryLock>(new TRecoveryLock(std::move(folder), LockName(id), made->Fd, made->Native));
}

std::unique_ptr<TRecoveryLock> TRecoveryLock::TakeOrphaned(std::shared_ptr<const TRecoveryFolder> folder,
                                                           const std::string& id) {
    const std::string name = LockName(id);
    const int dir = folder->Descriptor();
    // A few rounds: another program may take or set aside the same lock meanwhile.
    for (int round = 0; round < 4; ++round) {
        TDescriptor fd(::openat(dir, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.Get() < 0) {
            if (errno == ENOENT) {
                if (const auto made = MakeLock(*folder, id))
                    return std::unique_ptr<TRecoveryLock>(new TRecoveryLock(std::move(folder), name, made->Fd, made->Native));
                continue;  // made by another meanwhile: look at that one
            }
            // The program makes its locks as files: a link there is no
            // window's lock, whoever put it there. It goes, and what it leads
            // to is never opened.
            const auto status = folder->StatusOf(name);
            if (status && S_ISLNK(status->st_mode) && Evict(*folder, name, *status)) continue;
            return nullptr;
        }
        struct stat held {};
        if (::fstat(fd.Get(), &held) != 0 || !S_ISREG(held.st_mode)) return nullptr;
        if (FileCalls().Flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) {
            // Free: whoever held it is gone. Unless another program set it
            // aside just now, it is this one's, and says so.
            const auto named = folder->StatusOf(name);
            if (!named || !SameFile(*named, held)) continue;
            WriteRecord(fd.Get(), folder->Path());
            return std::unique_ptr<TRecoveryLock>(new TRecoveryLock(std::move(folder), name, fd.Release(), true));
        }
        if (!CannotLock(errno)) return nullptr;  // held, or nothing can be told
        // No lock to ask: the record says who holds the copy.
        std::string record(4096, '\0');
        const ssize_t got = ::pread(fd.Get(), record.data(), record.size(), 0);
        if (got < 0) return nullptr;
        record.resize(static_cast<std::size_t>(got));
        const auto mark = ParseProcessMark(record);
        if (!mark || StateOf(*mark) != TProcessState::Gone) return nullptr;
        if (!Evict(*folder, name, held)) return nullptr;
    }
    return nullptr;
}

} // namespace halvane
