#include "core/store/uHalvaneFiles.h"

#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"
#include "core/text/uUtf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace halvane {

const TFileCalls& SystemFileCalls() noexcept {
    static const TFileCalls calls{::flock, ::write, ::fchown, ::fchmod, ::fsetxattr, ::fsync, ::rename};
    return calls;
}

TFileCalls& FileCalls() noexcept {
    static TFileCalls calls = SystemFileCalls();
    return calls;
}

namespace {

[[noreturn]] void FailWithErrno(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

// Closes on every path out; Release hands the descriptor back for a checked close.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) noexcept : fd_(fd) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(other.Release()) {}
    TFileDescriptor& operator=(TFileDescriptor&&) = delete;
    ~TFileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const noexcept { return fd_; }
    int Release() noexcept {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view data, const char* failure = "cannot write the temporary file") {
    while (!data.empty()) {
        const ssize_t written = FileCalls().Write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(Tr("SafeFiles", failure), errno);
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

// What a file that is not a regular one is, in words a user knows.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return Tr("SafeFiles", "a folder");
    if (S_ISFIFO(mode)) return Tr("SafeFiles", "a pipe");
    if (S_ISSOCK(mode)) return Tr("SafeFiles", "a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Tr("SafeFiles", "a device");
    return Tr("SafeFiles", "not a regular file");
}

EFileError NotRegular(mode_t mode) {
    //: Why a file was not saved; "it" is the file named before. %1: what is there, one of "a folder", "a pipe", "a
    //: socket", "a device" (translated with their article).
    return EFileError(Arg(Tr("SafeFiles", "it is %1, not a regular file, so it was not replaced"), {KindOf(mode)}),
                      {TFileProblem::NotARegularFile, {}, KindOf(mode)});
}

// A user's name, or its number where it has none.
std::string UserName(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->pw_name;
    return std::to_string(uid);
}

// In a folder every user may write to and only owners may delete from (the
// sticky bit, as on /tmp or a shared game folder), a link is followed only
// when this user or the folder's owner made it, as the kernel follows links
// there: another user could make one lead to any file of this user's, which
// the save would then replace. Reading the link here and writing where it
// leads would go around the kernel's rule, so the rule is applied here too.
void RefuseALinkPlantedInASharedFolder(const std::filesystem::path& link, const struct stat& linkStatus) {
    std::filesystem::path folder = link.parent_path();
    if (folder.empty()) folder = ".";
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0) FailWithErrno(Tr("SafeFiles", "cannot read the folder's status"), errno);
    const bool sharedFolder = (shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0;
    if (!sharedFolder || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == shared.st_uid) return;
    throw EFileError(
        //: Why a file was not saved. %1: a path; %2: a user's name or number; %3: a folder's path.
        Arg(Tr("SafeFiles",
               "%1 is a symbolic link that user %2 made in the shared folder %3, where anyone may put one; following "
               "it could overwrite a file of yours, so nothing was written"),
            {PathForMessage(link.string()), PathForMessage(UserName(linkStatus.st_uid)), PathForMessage(folder.string())}),
        {TFileProblem::NotARegularFile, {}, Tr("SafeFiles", "a symbolic link another user made")});
}

// The file a chain of symbolic links ends at, which need not exist yet.
// Replacing that file, not the link, keeps the link working.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    namespace fs = std::filesystem;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return path;
            FailWithErrno(Tr("SafeFiles", "cannot read the file's status"), errno);
        }
        if (!S_ISLNK(status.st_mode)) return path;
        RefuseALinkPlantedInASharedFolder(path, status);
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        //: Why a file was not saved. %1: the system's reason.
        if (error) throw std::runtime_error(Arg(Tr("SafeFiles", "cannot read the symbolic link: %1"), {error.message()}));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    FailWithErrno(Tr("SafeFiles", "cannot follow the symbolic link"), ELOOP);
}

bool SameFile(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// NFS without its lock daemon, and some FUSE file systems, cannot lock.
bool CannotLock(int error) { return error == ENOLCK || error == EOPNOTSUPP; }

// Removes the temporary file this save created, if it is still that file.
void RemoveOwnTemporary(int fd, const std::string& temporary) {
    if (SameFile(fd, temporary)) ::unlink(temporary.c_str());
}

// This process as a name can record it: its id and when it started (in
// clock ticks since boot), so that a later process with the same id is told
// apart from it.
std::string ProcessStamp(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return {};
    // The command's name, in brackets, may hold spaces: fields count from its end.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return {};
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number)
        if (number == 22) return std::to_string(pid) + "-" + field;
    return {};
}

// A temporary name of this process's own, for when the usual one is taken
// by a file this save must leave alone, or cannot be locked: ".NAME.PID-START-N.saving".
std::string OwnTemporaryName(const std::string& targetName, std::size_t longest, int number) {
    return TemporaryNameFor(targetName + "." + ProcessStamp(::getpid()) + "-" + std::to_string(number), longest);
}

// Removes this user's temporary files of the target that processes gone
// since left behind under names of their own (the usual name is handled as
// it is met). Long names keep no stamp to read, and stay.
void RemoveOwnLeftovers(const std::string& folder, const std::string& targetName) {
    const std::string prefix = "." + targetName + ".";
    const std::string suffix = ".saving";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 || !name.ends_with(suffix))
            continue;
        // PID-START-N
        const std::string stamp = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        const std::size_t first = stamp.find('-'), last = stamp.rfind('-');
        if (first == std::string::npos || first == last ||
            stamp.find_first_not_of("0123456789-") != std::string::npos)
            continue;
        const std::string process = stamp.substr(0, last);
        pid_t pid = 0;
        try {
            pid = static_cast<pid_t>(std::stol(stamp.substr(0, first)));
        } catch (const std::exception&) {
            continue;
        }
        if (ProcessStamp(pid) == process) continue;  // that save still runs
        struct stat status {};
        const std::string path = entry.path().string();
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
}

// Creates the temporary file, private to its owner until it is complete, and
// holds a lock on it while the save runs; temporary is its usual name, and
// becomes the name used.
//
// A file of the usual name that another user put there (in a folder others
// may write to), or that is not a regular file, is left alone: this save
// takes a name of its own, and blames nothing on it. One of this user's own
// whose lock no one holds was left by a save that was killed part way: it is
// removed and made anew. One whose lock is held belongs to a save that runs
// right now, which this one must not disturb. Where the file system cannot
// lock, a running save cannot be told from a killed one by the lock: each
// save then takes a name of its own, stamped with its process, and removes
// the ones of processes that are gone.
TFileDescriptor CreateTemporary(std::string& temporary, const std::string& folder, const std::string& targetName,
                                std::size_t longest) {
    const TFileCalls& calls = FileCalls();
    int ownNames = 0;
    const auto takeOwnName = [&] { temporary = (std::filesystem::path(folder) / OwnTemporaryName(targetName, longest, ownNames++)).string(); };
    for (int attempt = 0; attempt < 20; ++attempt) {
        TFileDescriptor fd(::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.Get() >= 0) {
            if (calls.Flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) {
                // Another save may have taken it for a stale one in between.
                if (SameFile(fd.Get(), temporary)) return fd;
                continue;
            }
            const int error = errno;
            if (CannotLock(error)) {
                if (ownNames > 0) {
                    RemoveOwnLeftovers(folder, targetName);
                    return fd;
                }
                // Under the usual name a killed save's file could not be
                // told from this one's: move it to a name of its own.
                const std::string usual = temporary;
                takeOwnName();
                if (::renameat2(AT_FDCWD, usual.c_str(), AT_FDCWD, temporary.c_str(), RENAME_NOREPLACE) == 0) {
                    RemoveOwnLeftovers(folder, targetName);
                    return fd;
                }
                RemoveOwnTemporary(fd.Get(), usual);
                continue;
            }
            // Another save took it for a stale one and removes it.
            if (error == EWOULDBLOCK) continue;
            RemoveOwnTemporary(fd.Get(), temporary);
            //: Why a file was not saved. %1: a file's path.
            FailWithErrno(Arg(Tr("SafeFiles", "cannot lock the temporary file %1"), {PathForMessage(temporary)}), error);
        }
        if (const int error = errno; error != EEXIST) {
            //: Why a file was not saved. %1: a folder's path.
            const std::string what = Arg(Tr("SafeFiles", "cannot create a temporary file in %1"), {PathForMessage(folder)});
            if (error == EACCES || error == EPERM || error == EROFS)
                throw EFileError(what + ": " + std::strerror(error),
                                 {TFileProblem::FolderNotWritable, {}, PathForMessage(folder)});
            if (error == ENOENT || error == ENOTDIR)
                throw EFileError(what + ": " + std::strerror(error),
                                 {TFileProblem::FolderMissing, {}, PathForMessage(folder)});
            FailWithErrno(what, error);
        }

        // Something stands at the name. Not this user's regular file: not
        // this program's to judge, remove or blame.
        struct stat there {};
        if (::lstat(temporary.c_str(), &there) != 0) {
            if (errno == ENOENT) continue;
            FailWithErrno(Tr("SafeFiles", "cannot read the temporary file's status"), errno);
        }
        if (!S_ISREG(there.st_mode) || there.st_uid != ::geteuid() || ownNames > 0) {
            takeOwnName();
            continue;
        }
        TFileDescriptor stale(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (stale.Get() < 0) {
            if (errno == ENOENT) continue;
            takeOwnName();
            continue;
        }
        if (calls.Flock(stale.Get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK)
                throw std::runtime_error(Tr("SafeFiles", "another save of this file is running right now; try again"));
            // Without locks it cannot be told from a running save's: left alone.
            if (CannotLock(error)) {
                takeOwnName();
                continue;
            }
            FailWithErrno(Arg(Tr("SafeFiles", "cannot lock the temporary file %1"), {PathForMessage(temporary)}), error);
        }
        if (SameFile(stale.Get(), temporary) && ::unlink(temporary.c_str()) != 0 && errno != ENOENT)
            //: Why a file was not saved. %1: a file's path.
            FailWithErrno(Arg(Tr("SafeFiles", "cannot remove the temporary file %1 left by an earlier save"),
                              {PathForMessage(temporary)}),
                          errno);
    }
    //: Why a file was not saved. %1: a folder's path.
    throw std::runtime_error(Arg(Tr("SafeFiles", "cannot create a temporary file in %1: other programs keep taking its name"),
                                 {PathForMessage(folder)}));
}

// Moves the complete temporary file to a name nothing stands at; false when
// something appeared there meanwhile. Where the file system cannot rename
// without replacing, a hard link does the same (it fails on any name taken).
bool MoveIntoPlaceWithoutReplacing(const std::string& temporary, const std::string& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        if (::link(temporary.c_str(), target.c_str()) == 0) {
            ::unlink(temporary.c_str());
            return true;
        }
        error = errno;
    }
    if (error == EEXIST) return false;
    FailWithErrno(Tr("SafeFiles", "cannot move the new file into place"), error);
}

std::size_t LongestName(const std::string& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

// ------------------------------------------------------------ extended attributes

// A file system without extended attributes answers this way.
bool NoAttributes(int error) { return error == ENOTSUP || error == ENOSYS; }

// The names listed by list(buffer, size), a listxattr-like call.
template <class List>
std::optional<std::vector<std::string>> AttributeNames(List list) {
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) {
            if (NoAttributes(errno)) return std::nullopt;
            FailWithErrno(Tr("SafeFiles", "cannot list the extended attributes of the file"), errno);
        }
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const ssize_t got = list(buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == ERANGE) continue;  // one was added in between
            FailWithErrno(Tr("SafeFiles", "cannot list the extended attributes of the file"), errno);
        }
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            const std::size_t end = buffer.find('\0', at);
            if (end == std::string::npos || end >= static_cast<std::size_t>(got)) break;
            if (end > at) names.push_back(buffer.substr(at, end - at));
            at = end + 1;
        }
        return names;
    }
}

// The value of the attribute name of the file at path; nothing when it has
// no such attribute.
std::optional<std::string> AttributeValue(const std::string& path, const std::string& name) {
    for (;;) {
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) {
            if (errno == ENODATA || NoAttributes(errno)) return std::nullopt;
            //: Why a file was not saved. %1: the attribute's name, e.g. user.comment.
            FailWithErrno(Arg(Tr("SafeFiles", "cannot read the extended attribute %1 of the file"), {PathForMessage(name)}), errno);
        }
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno == ENODATA) return std::nullopt;
        if (errno != ERANGE) FailWithErrno(Arg(Tr("SafeFiles", "cannot read the extended attribute %1 of the file"), {PathForMessage(name)}), errno);
    }
}

constexpr const char* AccessList = "system.posix_acl_access";

// The security module's labels and the kernel's own records: the system
// labels a new file by its policy, as it labels every file made in that
// folder; the integrity hashes (security.ima, security.evm) belong to the old
// contents, file capabilities (security.capability) have no business on a
// character file, and setting any of them takes rights an ordinary user
// lacks. So they are neither copied nor removed.
bool LeftToTheSystem(const std::string& name) { return name.rfind("security.", 0) == 0; }

std::string AttributeWords(const std::string& name) {
    return name == AccessList ? Tr("SafeFiles", "the access list (ACL)")
                              : //: What could not be kept when a file was replaced; fills %1 of "cannot give the new
                                //: file %1 of the old one". %1: the attribute's name, e.g. user.comment.
                                Arg(Tr("SafeFiles", "the extended attribute %1"), {PathForMessage(name)});
}

// The old file's attributes of the system's own namespaces (security.*,
// trusted.*) that the new one lacks, for the caller to tell.
std::vector<std::string> DroppedAttributes(const std::string& old, int fd) {
    const auto oldNames =
        AttributeNames([&old](char* buffer, std::size_t size) { return ::listxattr(old.c_str(), buffer, size); });
    const auto newNames = AttributeNames([fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
    std::vector<std::string> dropped;
    if (!oldNames) return dropped;
    for (const std::string& name : *oldNames)
        if ((name.rfind("security.", 0) == 0 || name.rfind("trusted.", 0) == 0) &&
            (!newNames || std::find(newNames->begin(), newNames->end(), name) == newNames->end()))
            dropped.push_back(name);
    return dropped;
}

// Gives the new file the old one's extended attributes, its access list
// included, and takes away those it got that the old one lacks (an access
// list inherited from the folder's default one). Fails where one cannot be
// carried over: who may read the file would change.
void CopyAttributes(const std::string& old, int fd) {
    const auto oldNames =
        AttributeNames([&old](char* buffer, std::size_t size) { return ::listxattr(old.c_str(), buffer, size); });
    // Without extended attributes on this file system, the new file has none either.
    if (!oldNames) return;
    for (const std::string& name : *oldNames) {
        if (LeftToTheSystem(name)) continue;
        const std::optional<std::string> value = AttributeValue(old, name);
        if (!value) continue;  // removed in between
        if (FileCalls().Fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0)
            throw std::runtime_error(
                //: Why a file was not saved. %1: what the new file lacks, e.g. "the owner", "the extended attribute
                //: user.comment"; %2: the system's reason.
                Arg(Tr("SafeFiles", "cannot give the new file %1 of the old one (%2), so it was not replaced"),
                    {AttributeWords(name), std::strerror(errno)}));
    }
    const auto newNames =
        AttributeNames([fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!newNames) return;
    for (const std::string& name : *newNames) {
        if (LeftToTheSystem(name) || std::find(oldNames->begin(), oldNames->end(), name) != oldNames->end())
            continue;
        if (::fremovexattr(fd, name.c_str()) != 0 && errno != ENODATA)
            throw std::runtime_error(
                //: Why a file was not saved. %1: what the folder adds, e.g. "the default access list"; %2: the
                //: system's reason.
                Arg(Tr("SafeFiles", "cannot take %1 the folder gives new files off the new file (%2), so it was not replaced"),
                    {AttributeWords(name), std::strerror(errno)}));
    }
}

// ------------------------------------------------------------ modes

mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) != 0) continue;
        try {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
        } catch (const std::exception&) {
            break;
        }
    }
    // Without /proc the only way to learn it is to set it, and set it back.
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

// The permission bits a file created in folder with 0666 gets. Without a
// default access list, 0666 less the umask. With one, the umask does not
// count: the list's owner, group class (its mask, or its group entry when it
// has none) and other entries do, less execute. The new file has already
// taken the list's named entries; these bits complete it as 0666 would have.
mode_t ModeOfANewFile(const std::string& folder) {
    const std::optional<std::string> acl = AttributeValue(folder, "system.posix_acl_default");
    if (!acl) return 0666 & ~CurrentUmask();
    // Linux keeps it as a little-endian version, 2, then entries of a tag
    // (16 bits), permissions (16 bits) and an id (32 bits).
    const auto at = [&acl](std::size_t offset, std::size_t bytes) {
        unsigned value = 0;
        for (std::size_t i = bytes; i-- > 0;) value = value << 8 | static_cast<unsigned char>((*acl)[offset + i]);
        return value;
    };
    if (acl->size() < 4 || (acl->size() - 4) % 8 != 0 || at(0, 4) != 2)
        throw std::runtime_error(Tr("SafeFiles", "cannot read the default access list of the folder"));
    unsigned owner = 0, group = 0, mask = 0, other = 0;
    bool hasMask = false;
    for (std::size_t entry = 4; entry < acl->size(); entry += 8) {
        const unsigned permissions = at(entry + 2, 2) & 07;
        switch (at(entry, 2)) {
        case 0x01: owner = permissions; break;  // the owner
        case 0x04: group = permissions; break;  // the owning group
        case 0x10: mask = permissions; hasMask = true; break;
        case 0x20: other = permissions; break;
        default: break;  // named users and groups
        }
    }
    return static_cast<mode_t>((owner << 6 | (hasMask ? mask : group) << 3 | other) & 0666);
}

// Gives the new file its permission bits. FAT and its like cannot store them
// and refuse (ENOSYS, EPERM, EOPNOTSUPP), showing every file the same mode:
// the save goes on where the new file already has the old one's mode. A new
// file has no mode to keep, and keeps what the file system gave it.
void GiveMode(int fd, mode_t mode, bool replacing) {
    if (FileCalls().Fchmod(fd, mode) == 0) return;
    const int error = errno;
    struct stat now {};
    const bool cannotStore = error == ENOSYS || error == EPERM || error == EOPNOTSUPP;
    if (cannotStore && (!replacing || (::fstat(fd, &now) == 0 && (now.st_mode & 07777) == mode))) return;
    FailWithErrno(replacing ? Tr("SafeFiles", "cannot give the new file the permissions of the old one")
                            : Tr("SafeFiles", "cannot give the new file its permissions"),
                  error);
}

// ------------------------------------------------------------ rewriting in place

// Reads all of fd from its start.
std::string ReadAllFrom(int fd, const std::string& what) {
    if (::lseek(fd, 0, SEEK_SET) != 0) FailWithErrno(what, errno);
    std::string contents;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(what, errno);
        }
        if (got == 0) return contents;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

// Puts contents into target from its start and cuts it there, flushed to disk.
void OverwriteWith(int target, std::string_view contents) {
    if (::lseek(target, 0, SEEK_SET) != 0) FailWithErrno(Tr("SafeFiles", "cannot write to the file"), errno);
    WriteAll(target, contents, TrNoop("SafeFiles", "cannot write to the file"));
    if (::ftruncate(target, static_cast<off_t>(contents.size())) != 0)
        FailWithErrno(Tr("SafeFiles", "cannot write to the file"), errno);
    if (FileCalls().Fsync(target) != 0) FailWithErrno(Tr("SafeFiles", "cannot flush the file to disk"), errno);
}

// Writes the complete new contents (the temporary file's) into the file
// itself, for a file that belongs to another user who lets this one write
// it (through its group or an access list): a new file renamed over it
// would belong to this user, and its owner could be locked out of it. The
// file keeps its owner, group, permissions, attributes and other names. A
// write that fails puts the old contents back; the temporary file holds the
// new ones until the file has them.
void RewriteInPlace(const std::filesystem::path& target, const struct stat& existing, int temporary,
                    bool& keepTemporary) {
    TFileDescriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        const int error = errno;
        //: Why a file was not saved. %1: a user's name or number; %2: the system's reason.
        throw std::runtime_error(Arg(Tr("SafeFiles",
                                        "it belongs to user %1, and a new file in its place would belong to you; it "
                                        "cannot be rewritten in place either (%2), so it was not replaced"),
                                     {PathForMessage(UserName(existing.st_uid)), std::strerror(error)}));
    }
    struct stat now {};
    if (::fstat(file.Get(), &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != existing.st_dev ||
        now.st_ino != existing.st_ino)
        throw std::runtime_error(Tr("SafeFiles", "the file was replaced while it was saved, so it was not written"));
    const std::string old = ReadAllFrom(file.Get(), Tr("SafeFiles", "cannot read the file to keep its old contents"));
    const std::string contents = ReadAllFrom(temporary, Tr("SafeFiles", "cannot read the temporary file back"));
    try {
        OverwriteWith(file.Get(), contents);
    } catch (const std::runtime_error& failed) {
        try {
            OverwriteWith(file.Get(), old);
        } catch (const std::runtime_error& restoring) {
            keepTemporary = true;
            //: Why a file was not saved. %1: the first reason, a clause; %2: the system's reason for the second
            //: failure.
            throw std::runtime_error(Arg(Tr("SafeFiles",
                                            "%1; putting its old contents back failed too (%2): the new contents are in "
                                            "the temporary file beside it"),
                                         {failed.what(), restoring.what()}));
        }
        //: Why a file was not saved. %1: the reason, a clause.
        throw std::runtime_error(Arg(Tr("SafeFiles", "%1; its old contents were put back"), {failed.what()}));
    }
}

} // namespace

std::string ReadFileLimited(const std::string& fileName, std::size_t limit, bool followLinks) {
    if (fileName.empty()) throw std::runtime_error(Tr("SafeFiles", "no file was named"));
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const auto notRegular = [](mode_t mode) {
        const bool known = S_ISDIR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode) || S_ISBLK(mode);
        //: Why a file cannot be read; "it" is the file named before. %1: one of "a folder", "a pipe", "a socket",
        //: "a device" (translated with their article).
        return EFileError(known ? Arg(Tr("SafeFiles", "it is %1, not a regular file"), {KindOf(mode)})
                                : //: Why a file cannot be read; "it" is the file named before. %1: one of "a folder",
                                  //: "a pipe", "a socket", "a device" (translated with their article).
                                  Arg(Tr("SafeFiles", "it is %1"), {KindOf(mode)}),
                          {TFileProblem::NotARegularFile, {}, KindOf(mode)});
    };
    TFileDescriptor fd(
        ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW)));
    struct stat status {};
    if (fd.Get() < 0) {
        // A socket cannot be opened at all (ENXIO, "No such device or
        // address"); what the name stands for says more.
        const int error = errno;
        if (!followLinks && error == ELOOP && ::lstat(fileName.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            throw EFileError(Tr("SafeFiles", "it is a symbolic link, which is not followed here"),
                             {TFileProblem::NotARegularFile, {}, Tr("SafeFiles", "a symbolic link")});
        if (::stat(fileName.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) throw notRegular(status.st_mode);
        FailWithErrno(Tr("SafeFiles", "cannot open the file"), error);
    }
    if (::fstat(fd.Get(), &status) != 0) FailWithErrno(Tr("SafeFiles", "cannot read the file's status"), errno);
    if (!S_ISREG(status.st_mode)) throw notRegular(status.st_mode);
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        FailWithErrno(Tr("SafeFiles", "cannot prepare the file for reading"), errno);
    const auto tooLarge = [limit] {
        //: Why a file cannot be read. %1: a number.
        return std::runtime_error(Arg(Tr("SafeFiles", "the file is larger than %1 MiB, far beyond any character; it was not read"),
                                      {std::to_string(limit / (1024 * 1024))}));
    };
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > limit) throw tooLarge();

    // The size is only a hint: the file may change while it is read.
    std::string contents;
    contents.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == contents.size()) {
            if (contents.size() > limit) throw tooLarge();
            contents.resize(contents.size() * 2);
        }
        const ssize_t got = ::read(fd.Get(), contents.data() + used, contents.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(Tr("SafeFiles", "cannot read the file"), errno);
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    if (used > limit) throw tooLarge();
    contents.resize(used);
    return contents;
}

std::string TemporaryNameFor(std::string_view targetName, std::size_t longestName) {
    const std::string_view suffix = ".saving";
    std::string name = "." + std::string(targetName) + std::string(suffix);
    if (name.size() <= longestName) return name;

    // Too long for the file system: keep a recognisable start and tell long
    // names apart by a hash of the whole name (FNV-1a, stable from run to run).
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : targetName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string tag = "~";
    for (int shift = 60; shift >= 0; shift -= 4) tag += hex[(hash >> shift) & 0xF];
    const std::size_t fixed = 1 + tag.size() + suffix.size();
    // Never cut a UTF-8 character in two.
    const std::size_t keep = Utf8Boundary(targetName, longestName > fixed ? longestName - fixed : 0);
    return "." + std::string(targetName.substr(0, keep)) + tag + std::string(suffix);
}

void WriteToFile(int fd, std::string_view data) { WriteAll(fd, data); }

std::string ReplacementTarget(const std::string& fileName, const TReplaceOptions& options) {
    return options.FollowLinks ? FollowLinks(std::filesystem::path(fileName)).string() : fileName;
}

TReplaceResult ReplaceFileSafely(const std::string& fileName, std::string_view contents, const TReplaceOptions& options) {
    return ReplaceFileSafelyWith(fileName, [contents](int fd) { WriteAll(fd, contents); }, options);
}

TReplaceResult ReplaceFileSafelyWith(const std::string& fileName, const TWriteContents& write,
                                     const TReplaceOptions& options) {
    namespace fs = std::filesystem;
    if (fileName.empty()) throw std::runtime_error(Tr("SafeFiles", "no file was named"));
    const auto alreadyExists = [] {
        return EFileError(Tr("SafeFiles", "a file of that name is already there, so nothing was written"),
                          {TFileProblem::AlreadyExists, {}, {}});
    };
    if (!options.FollowLinks || options.NeverReplace) {
        struct stat named {};
        if (::lstat(fileName.c_str(), &named) == 0) {
            if (options.NeverReplace) throw alreadyExists();
            if (S_ISLNK(named.st_mode))
                throw EFileError(Tr("SafeFiles", "it is a symbolic link, which is not followed here, so nothing was written"),
                                 {TFileProblem::NotARegularFile, {}, Tr("SafeFiles", "a symbolic link")});
        } else if (errno != ENOENT) {
            FailWithErrno(Tr("SafeFiles", "cannot read the file's status"), errno);
        }
    }
    const fs::path target = options.FollowLinks ? FollowLinks(fs::path(fileName)) : fs::path(fileName);
    if (!target.has_filename()) {
        struct stat status {};
        if (::stat(target.c_str(), &status) == 0) throw NotRegular(status.st_mode);
        throw std::runtime_error(Tr("SafeFiles", "the name ends in a slash, so it names a folder, not a file"));
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const TFileCalls& calls = FileCalls();

    struct stat existing {};
    bool exists = false;
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) throw NotRegular(existing.st_mode);
        // Renaming over a file needs only the right to write its folder. The
        // owner decides by permission bits, access lists, a read-only mount
        // or an immutable file, which access() weighs all without opening it.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            if (error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY)
                throw std::runtime_error(
                    //: Why a file was not saved. %1: the system's reason.
                    Arg(Tr("SafeFiles", "you may not write to this file (%1), so it was not replaced"), {std::strerror(error)}));
            FailWithErrno(Tr("SafeFiles", "cannot learn whether the file may be written"), error);
        }
        exists = true;
    } else if (errno != ENOENT) {
        FailWithErrno(Tr("SafeFiles", "cannot read the file's status"), errno);
    }

    // In the target's folder, so on its file system, so the rename is atomic.
    const std::size_t longest = LongestName(folder.string());
    std::string temporary = (folder / TemporaryNameFor(target.filename().string(), longest)).string();
    TFileDescriptor fd = CreateTemporary(temporary, folder.string(), target.filename().string(), longest);

    bool keepTemporary = false;
    std::vector<std::string> dropped;
    try {
        write(fd.Get());
        // Complete: now it may get what lets others in.
        if (exists) {
            // Owner and group first: a change of owner may clear mode bits.
            if (calls.Fchown(fd.Get(), existing.st_uid, existing.st_gid) != 0) {
                // Another user's file this one may write: a save never
                // takes a file over from its owner.
                if (existing.st_uid != ::geteuid()) {
                    if (calls.Fsync(fd.Get()) != 0)
                        FailWithErrno(Tr("SafeFiles", "cannot flush the temporary file to disk"), errno);
                    RewriteInPlace(target, existing, fd.Get(), keepTemporary);
                    ::unlink(temporary.c_str());
                    return {};
                }
                (void)calls.Fchown(fd.Get(), static_cast<uid_t>(-1), existing.st_gid);
            }
            // Setting an access list sets the group bits too, so the mode comes last.
            CopyAttributes(target.string(), fd.Get());
            dropped = DroppedAttributes(target.string(), fd.Get());
            // Set-user-ID and set-group-ID have no business on a character file.
            GiveMode(fd.Get(), existing.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID), true);
        } else {
            GiveMode(fd.Get(), ModeOfANewFile(folder.string()), false);
        }
        if (calls.Fsync(fd.Get()) != 0) FailWithErrno(Tr("SafeFiles", "cannot flush the temporary file to disk"), errno);
        // Renamed while the lock is held, so no other save takes the file for a stale one.
        if (options.NeverReplace) {
            if (!MoveIntoPlaceWithoutReplacing(temporary, target.string())) throw alreadyExists();
        } else if (calls.Rename(temporary.c_str(), target.c_str()) != 0) {
            const int error = errno;
            if (error == EBUSY)
                //: Why a file was not saved. %1: the system's reason.
                throw std::runtime_error(Arg(Tr("SafeFiles", "the file is mounted in place or in use by the system "
                                                             "(%1), so it cannot be replaced; save under another name"),
                                             {std::strerror(error)}));
            FailWithErrno(Tr("SafeFiles", "cannot replace the file"), error);
        }
    } catch (...) {
        if (!keepTemporary) ::unlink(temporary.c_str());
        throw;
    }
    // The data is on disk (fsync above); closing only releases the lock.
    ::close(fd.Release());

    TReplaceResult result;
    if (exists && existing.st_nlink > 1) result.OtherNames = existing.st_nlink - 1;
    result.DroppedAttributes = std::move(dropped);

    // The new name is in place; make the folder entry durable too. Some file
    // systems cannot flush a folder, which is no failure of the save.
    TFileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0 && calls.Fsync(dir.Get()) != 0) {
        const int error = errno;
        if (error != EINVAL && error != EROFS)
            throw EReplacedNotFlushed(
                //: What went wrong after a file was written; "its" is the file's. %1: the system's reason.
                Arg(Tr("SafeFiles", "its folder could not be flushed to disk (%1), so it may not be safe on disk yet"),
                    {std::strerror(error)}),
                                      result);
    }
    return result;
}

} // namespace halvane
