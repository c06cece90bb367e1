#pragma once
// The recovery folder as the program trusts it, and the locks that tell which
// copies in it still belong to a running window.
//
// Recovery copies hold unsaved characters, which may be private: the recovery
// folder and the folders the program makes for it below the user's state
// folder must be real folders (no symbolic links) that belong to the user and
// that nobody else may write; the recovery folder is closed to everyone else
// (0700). They are checked one inside the other through descriptors, and every
// later use of the folder goes through the descriptor of the folder that was
// checked, so that a folder swapped for a link after the check is never
// written.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace halvane {

class TRecoveryFolder {
public:
    // Opens the folder below (folders separated by "/") inside stateFolder and
    // checks each folder of below: a real folder, the user's own, not
    // writable by others, and the last not open to others at all. Where one
    // of the user's own is wider it is narrowed. With create, whatever is
    // missing is made (0700), the state folder too; without, nothing is made
    // and the answer is null when a folder is missing. The state folder itself
    // is the user's choice and may be a link. Raises std::runtime_error whose
    // text names the folder and says what is wrong.
    static std::shared_ptr<TRecoveryFolder> Open(const std::string& stateFolder, std::string_view below, bool create);

    TRecoveryFolder(const TRecoveryFolder&) = delete;
    TRecoveryFolder& operator=(const TRecoveryFolder&) = delete;
    ~TRecoveryFolder();

    // The folder's path, for messages.
    const std::string& Path() const noexcept { return path_; }
    int Descriptor() const noexcept { return fd_; }
    // A name for path-based calls (the store's) that reaches name inside the
    // folder that was checked, through its descriptor, wherever that folder
    // is now. Where the system has no /proc, the folder's path, checked again
    // just before.
    std::string PathOf(std::string_view name) const;
    // text with the names PathOf gives written as the folder's own path, as
    // a message shows them.
    std::string ForMessage(std::string text) const;

    // The names in the folder, "." and ".." left out, sorted.
    std::vector<std::string> Names() const;
    // What stands at name, without following a link; none when nothing does.
    std::optional<struct stat> StatusOf(std::string_view name) const;
    // Removes what stands at name (a link itself, never what it leads to);
    // a folder or nothing there is left as it is.
    void Remove(std::string_view name) const;
    // Removes name when it is a symbolic link.
    void RemoveLink(std::string_view name) const;

private:
    TRecoveryFolder(int fd, std::string path);

    int fd_;
    std::string path_;
    std::string viaDescriptor_;  // "/proc/self/fd/N" when it reaches the folder, else empty
};

// What tells a process that runs from one that is gone, beyond its process
// id, which the system gives again to a later process: the machine, the boot
// and the moment the process started.
struct TProcessMark {
    std::int64_t Pid = 0;
    std::string Program;      // the executable's file name
    std::string Host;         // the host name
    std::string Machine;      // /etc/machine-id
    std::string Boot;         // /proc/sys/kernel/random/boot_id
    std::uint64_t Start = 0;  // clock ticks after the boot, from /proc/PID/stat

    bool operator==(const TProcessMark&) const = default;
};

// This process's mark. Parts the system does not tell stay empty or 0, and a
// mark without them is taken for a process that is gone only where the
// parts it has prove it.
TProcessMark MarkOfThisProcess();

// One part a line, in the order above: the first five as QLockFile writes
// them, so that the lock files of earlier versions, which used it, read as
// marks without a start, and earlier versions read these.
std::string FormatProcessMark(const TProcessMark& mark);
// None without a pid; the other parts may be missing.
std::optional<TProcessMark> ParseProcessMark(std::string_view text);

enum class TProcessState {
    Running,
    Gone,     // ended, or its pid belongs to a later process, or the machine restarted since
    Unknown,  // of another machine, or the system does not tell
};

// The state of the process mark records, as this machine sees it now.
TProcessState StateOf(const TProcessMark& mark);

// The lock of one copy, the file ID.lock beside it, held while a window owns
// the copy; it records the owning process. Where the file system can lock
// files, a lock on that file (flock) says that the owner runs, and goes with
// the owner however it ends. Where it cannot (NFS without its lock daemon,
// some FUSE file systems), the record does: a copy whose recorded process is
// gone, or whose pid a later process took, belongs to no one.
class TRecoveryLock {
public:
    // The lock of a new copy id. Raises std::runtime_error when it cannot be made.
    static std::unique_ptr<TRecoveryLock> Create(std::shared_ptr<const TRecoveryFolder> folder, const std::string& id);
    // The lock of copy id if its window no longer runs, now this process's;
    // null while a window holds it, or when that cannot be told. A copy
    // without a lock, or with a symbolic link where the lock belongs (never a
    // lock the program made; it is removed, never followed), belongs to no one.
    static std::unique_ptr<TRecoveryLock> TakeOrphaned(std::shared_ptr<const TRecoveryFolder> folder,
                                                       const std::string& id);

    TRecoveryLock(const TRecoveryLock&) = delete;
    TRecoveryLock& operator=(const TRecoveryLock&) = delete;
    // Removes the lock file, if it is still this one, and frees the lock.
    ~TRecoveryLock();

    // Whether the file system keeps the lock itself (flock), rather than the record alone.
    bool Native() const noexcept { return native_; }

private:
    TRecoveryLock(std::shared_ptr<const TRecoveryFolder> folder, std::string name, int fd, bool native);

    std::shared_ptr<const TRecoveryFolder> folder_;
    std::string name_;
    int fd_;
    bool native_;
};

} // namespace halvane
