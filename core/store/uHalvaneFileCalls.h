#pragma once
// The system calls through which ReplaceFileSafely changes the disk, in one
// table. The program never changes it; tests put in a call that fails the
// way a particular file system fails (FAT cannot change modes, NFS without
// its lock daemon cannot lock, a file mounted in place cannot be renamed
// over), or one that looks at the temporary file while it is written.

#include <cstddef>

#include <sys/types.h>

namespace halvane {

struct TFileCalls {
    int (*Flock)(int fd, int operation);
    ssize_t (*Write)(int fd, const void* data, std::size_t size);
    int (*Fchown)(int fd, uid_t owner, gid_t group);
    int (*Fchmod)(int fd, mode_t mode);
    int (*Fsetxattr)(int fd, const char* name, const void* value, std::size_t size, int flags);
    // Flushes the temporary file, and the folder after the rename.
    int (*Fsync)(int fd);
    int (*Rename)(const char* from, const char* to);
};

// The calls the system provides.
const TFileCalls& SystemFileCalls() noexcept;

// The table every save uses; it starts as SystemFileCalls().
TFileCalls& FileCalls() noexcept;

} // namespace halvane
