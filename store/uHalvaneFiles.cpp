#include "uHalvaneFiles.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvane {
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
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            FailWithErrno("cannot write the temporary file", errno);
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

// What a file that is not a regular one is, in words a user knows.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// The file a chain of symbolic links ends at, which need not exist yet.
// Replacing that file, not the link, keeps the link working.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    namespace fs = std::filesystem;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return path;
            FailWithErrno("cannot read the file's status", errno);
        }
        if (!S_ISLNK(status.st_mode)) return path;
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error) throw std::runtime_error("cannot read the symbolic link: " + error.message());
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    FailWithErrno("cannot follow the symbolic link", ELOOP);
}

bool SameFile(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Creates the temporary file and holds a lock on it while the save runs. A
// file of that name whose lock no one holds was left by a save that was
// killed part way: it is removed and made anew. One whose lock is held belongs
// to a save that runs right now, which this one must not disturb.
TFileDescriptor CreateTemporary(const std::string& temporary, const std::string& folder) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        TFileDescriptor fd(::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.Get() >= 0) {
            // Another save may have taken it for a stale one in between.
            if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0 && SameFile(fd.Get(), temporary)) return fd;
            continue;
        }
        if (errno != EEXIST) FailWithErrno("cannot create a temporary file in " + folder, errno);

        TFileDescriptor stale(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (stale.Get() < 0) {
            if (errno == ENOENT) continue;
            FailWithErrno("cannot open the temporary file " + temporary + " left by an earlier save", errno);
        }
        if (::flock(stale.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                throw std::runtime_error("another save of this file is running right now; try again");
            FailWithErrno("cannot lock the temporary file " + temporary, errno);
        }
        if (SameFile(stale.Get(), temporary) && ::unlink(temporary.c_str()) != 0 && errno != ENOENT)
            FailWithErrno("cannot remove the temporary file " + temporary + " left by an earlier save", errno);
    }
    throw std::runtime_error("cannot create a temporary file in " + folder + ": other programs keep taking its name");
}

std::size_t LongestName(const std::string& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : 255;
}

} // namespace

std::string ReadFileLimited(const std::string& fileName, std::size_t limit) {
    if (fileName.empty()) throw std::runtime_error("no file was named");
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const auto notRegular = [](mode_t mode) {
        const bool known = S_ISDIR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode) || S_ISBLK(mode);
        return std::runtime_error("it is " + KindOf(mode) + (known ? ", not a regular file" : ""));
    };
    TFileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (fd.Get() < 0) {
        // A socket cannot be opened at all (ENXIO, "No such device or
        // address"); what the name stands for says more.
        const int error = errno;
        if (::stat(fileName.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) throw notRegular(status.st_mode);
        FailWithErrno("cannot open the file", error);
    }
    if (::fstat(fd.Get(), &status) != 0) FailWithErrno("cannot read the file's status", errno);
    if (!S_ISREG(status.st_mode)) throw notRegular(status.st_mode);
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        FailWithErrno("cannot prepare the file for reading", errno);
    const auto tooLarge = [limit] {
        return std::runtime_error("the file is larger than " + std::to_string(limit / (1024 * 1024)) +
                                  " MiB, far beyond any character; it was not read");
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
            FailWithErrno("cannot read the file", errno);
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

void ReplaceFileSafely(const std::string& fileName, std::string_view contents) {
    namespace fs = std::filesystem;
    if (fileName.empty()) throw std::runtime_error("no file was named");
    const fs::path target = FollowLinks(fs::path(fileName));
    if (!target.has_filename()) throw std::runtime_error("the file name names no file");
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    struct stat existing {};
    bool exists = false;
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            throw std::runtime_error("it is " + KindOf(existing.st_mode) + ", not a regular file, so it was not replaced");
        // Renaming over a file needs only the right to write its folder.
        // Opening it for writing asks what the owner allowed (permission
        // bits, access lists, a read-only mount, an immutable file).
        TFileDescriptor probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (probe.Get() < 0) {
            const int error = errno;
            if (error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY)
                throw std::runtime_error(std::string("you may not write to this file (") + std::strerror(error) +
                                         "), so it was not replaced");
            FailWithErrno("cannot open the file for writing", error);
        }
        if (::fstat(probe.Get(), &existing) != 0) FailWithErrno("cannot read the file's status", errno);
        if (!S_ISREG(existing.st_mode))
            throw std::runtime_error("it is " + KindOf(existing.st_mode) + ", not a regular file, so it was not replaced");
        exists = true;
    } else if (errno != ENOENT) {
        FailWithErrno("cannot read the file's status", errno);
    }

    // In the target's folder, so on its file system, so the rename is atomic.
    const std::string temporary =
        (folder / TemporaryNameFor(target.filename().string(), LongestName(folder.string()))).string();
    TFileDescriptor fd = CreateTemporary(temporary, folder.string());

    try {
        if (exists) {
            // Owner and group first: a change of owner may clear mode bits.
            if (::fchown(fd.Get(), existing.st_uid, existing.st_gid) != 0)
                (void)::fchown(fd.Get(), static_cast<uid_t>(-1), existing.st_gid);
            // Set-user-ID and set-group-ID have no business on a character file.
            if (::fchmod(fd.Get(), existing.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID)) != 0)
                FailWithErrno("cannot give the new file the permissions of the old one", errno);
        }
        WriteAll(fd.Get(), contents);
        if (::fsync(fd.Get()) != 0) FailWithErrno("cannot flush the temporary file to disk", errno);
        // Renamed while the lock is held, so no other save takes the file for a stale one.
        if (::rename(temporary.c_str(), target.c_str()) != 0) FailWithErrno("cannot replace the file", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The data is on disk (fsync above); closing only releases the lock.
    ::close(fd.Release());

    // The new name is in place; make the folder entry durable too. Some file
    // systems cannot flush a folder, which is no failure of the save.
    TFileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0 && ::fsync(dir.Get()) != 0 && errno != EINVAL && errno != EROFS)
        FailWithErrno("the file was replaced, but its folder could not be flushed to disk", errno);
}

} // namespace halvane
