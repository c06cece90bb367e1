#include "core/store/uHalvaneFiles.h"

#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uPathForMessage.h"
#include "core/rules/uTranslation.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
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

void WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = FileCalls().Write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(Tr("SafeFiles", "cannot write the temporary file"), errno);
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
    return EFileError(Arg(Tr("SafeFiles", "it is %1, not a regular file, so it was not replaced"), {KindOf(mode)}),
                      {TFileProblem::NotARegularFile, {}, KindOf(mode)});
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
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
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

// Creates the temporary file, private to its owner until it is complete, and
// holds a lock on it while the save runs. A file of that name whose lock no
// one holds was left by a save that was killed part way: it is removed and
// made anew. One whose lock is held belongs to a save that runs right now,
// which this one must not disturb. Where the file system cannot lock, the
// exclusive creation alone keeps two saves apart, and a file of that name
// cannot be told from a running save's, so it is left alone.
TFileDescriptor CreateTemporary(const std::string& temporary, const std::string& folder) {
    const TFileCalls& calls = FileCalls();
    for (int attempt = 0; attempt < 10; ++attempt) {
        TFileDescriptor fd(::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.Get() >= 0) {
            if (calls.Flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) {
                // Another save may have taken it for a stale one in between.
                if (SameFile(fd.Get(), temporary)) return fd;
                continue;
            }
            const int error = errno;
            if (CannotLock(error)) return fd;
            // Another save took it for a stale one and removes it.
            if (error == EWOULDBLOCK) continue;
            RemoveOwnTemporary(fd.Get(), temporary);
            FailWithErrno(Arg(Tr("SafeFiles", "cannot lock the temporary file %1"), {PathForMessage(temporary)}), error);
        }
        if (const int error = errno; error != EEXIST) {
            const std::string what = Arg(Tr("SafeFiles", "cannot create a temporary file in %1"), {PathForMessage(folder)});
            if (error == EACCES || error == EPERM || error == EROFS)
                throw EFileError(what + ": " + std::strerror(error),
                                 {TFileProblem::FolderNotWritable, {}, PathForMessage(folder)});
            if (error == ENOENT || error == ENOTDIR)
                throw EFileError(what + ": " + std::strerror(error),
                                 {TFileProblem::FolderMissing, {}, PathForMessage(folder)});
            FailWithErrno(what, error);
        }

        TFileDescriptor stale(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (stale.Get() < 0) {
            if (errno == ENOENT) continue;
            FailWithErrno(Arg(Tr("SafeFiles", "cannot open the temporary file %1 left by an earlier save"), {PathForMessage(temporary)}),
                          errno);
        }
        if (calls.Flock(stale.Get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK)
                throw std::runtime_error(Tr("SafeFiles", "another save of this file is running right now; try again"));
            if (CannotLock(error))
                throw std::runtime_error(
                    Arg(Tr("SafeFiles", "the temporary file %1 is in the way: another save of this file is running, or "
                                        "one was stopped part way, and this disk cannot lock files to tell which; if no "
                                        "save is running, remove that file and save again"),
                        {PathForMessage(temporary)}));
            FailWithErrno(Arg(Tr("SafeFiles", "cannot lock the temporary file %1"), {PathForMessage(temporary)}), error);
        }
        if (SameFile(stale.Get(), temporary) && ::unlink(temporary.c_str()) != 0 && errno != ENOENT)
            FailWithErrno(Arg(Tr("SafeFiles", "cannot remove the temporary file %1 left by an earlier save"),
                              {PathForMessage(temporary)}),
                          errno);
    }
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
                              : Arg(Tr("SafeFiles", "the extended attribute %1"), {PathForMessage(name)});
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

} // namespace

std::string ReadFileLimited(const std::string& fileName, std::size_t limit, bool followLinks) {
    if (fileName.empty()) throw std::runtime_error(Tr("SafeFiles", "no file was named"));
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const auto notRegular = [](mode_t mode) {
        const bool known = S_ISDIR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode) || S_ISBLK(mode);
        return EFileError(known ? Arg(Tr("SafeFiles", "it is %1, not a regular file"), {KindOf(mode)})
                                : Arg(Tr("SafeFiles", "it is %1"), {KindOf(mode)}),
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
    std::size_t keep = longestName > fixed ? std::min(longestName - fixed, targetName.size()) : 0;
    // Never cut a UTF-8 character in two.
    while (keep > 0 && keep < targetName.size() && (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + std::string(targetName.substr(0, keep)) + tag + std::string(suffix);
}

void WriteToFile(int fd, std::string_view data) { WriteAll(fd, data); }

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
                    Arg(Tr("SafeFiles", "you may not write to this file (%1), so it was not replaced"), {std::strerror(error)}));
            FailWithErrno(Tr("SafeFiles", "cannot learn whether the file may be written"), error);
        }
        exists = true;
    } else if (errno != ENOENT) {
        FailWithErrno(Tr("SafeFiles", "cannot read the file's status"), errno);
    }

    // In the target's folder, so on its file system, so the rename is atomic.
    const std::string temporary =
        (folder / TemporaryNameFor(target.filename().string(), LongestName(folder.string()))).string();
    TFileDescriptor fd = CreateTemporary(temporary, folder.string());

    try {
        write(fd.Get());
        // Complete: now it may get what lets others in.
        if (exists) {
            // Owner and group first: a change of owner may clear mode bits.
            if (calls.Fchown(fd.Get(), existing.st_uid, existing.st_gid) != 0)
                (void)calls.Fchown(fd.Get(), static_cast<uid_t>(-1), existing.st_gid);
            // Setting an access list sets the group bits too, so the mode comes last.
            CopyAttributes(target.string(), fd.Get());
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
                throw std::runtime_error(Arg(Tr("SafeFiles", "the file is mounted in place or in use by the system "
                                                             "(%1), so it cannot be replaced; save under another name"),
                                             {std::strerror(error)}));
            FailWithErrno(Tr("SafeFiles", "cannot replace the file"), error);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The data is on disk (fsync above); closing only releases the lock.
    ::close(fd.Release());

    TReplaceResult result;
    if (exists && existing.st_nlink > 1) result.OtherNames = existing.st_nlink - 1;

    // The new name is in place; make the folder entry durable too. Some file
    // systems cannot flush a folder, which is no failure of the save.
    TFileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0 && calls.Fsync(dir.Get()) != 0) {
        const int error = errno;
        if (error != EINVAL && error != EROFS)
            throw EReplacedNotFlushed(
                Arg(Tr("SafeFiles", "its folder could not be flushed to disk (%1), so it may not be safe on disk yet"),
                    {std::strerror(error)}),
                                      result);
    }
    return result;
}

} // namespace halvane
