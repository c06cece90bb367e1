#pragma once
// Reading a whole file with a size limit, and replacing a file so that a
// failure never leaves it half written. Both raise std::runtime_error with the
// reason in plain words; the caller adds which file and what it was doing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// The file's bytes. Refuses what is not a regular file (without waiting on a
// pipe or device) and anything larger than limit bytes, before reading it.
// Without followLinks, a symbolic link at the name is refused too.
std::string ReadFileLimited(const std::string& fileName, std::size_t limit, bool followLinks = true);

// What a replacement that succeeded leaves the caller to tell the user.
struct TReplaceResult {
    // The other names (hard links) the replaced file had. They still hold
    // the old contents: the new contents go to a new file, renamed over this
    // name, so that the name never shows a half-written file.
    std::uintmax_t OtherNames = 0;
    // Extended attributes of the old file that the new one lacks: the
    // security module's and the kernel's (security.*), which the system
    // gives a new file as it sees fit, and trusted.* ones the process could
    // not carry over.
    std::vector<std::string> DroppedAttributes;
};

// The new contents are in place under the file's name, but flushing the
// folder to disk after the rename failed: a crash soon after may bring back
// the previous version. Callers treat the file as saved and say so.
class EReplacedNotFlushed : public std::runtime_error {
public:
    EReplacedNotFlushed(const std::string& what, TReplaceResult result)
        : std::runtime_error(what), Result(result) {}
    TReplaceResult Result;
};

// How ReplaceFileSafely treats what stands at the name.
struct TReplaceOptions {
    // A symbolic link at the name: true replaces the file it leads to,
    // false refuses it (files the program keeps for itself).
    bool FollowLinks = true;
    // Only a new file: refused, with TFileProblem::AlreadyExists, when
    // anything stands at the name, even a link that leads nowhere, then or
    // when the new file is moved into place.
    bool NeverReplace = false;
};

// Writes contents to a temporary file in the target's folder, flushes it to
// disk and renames it over fileName, then flushes the folder. On failure the
// previous file is untouched and the temporary file is gone, except for
// EReplacedNotFlushed, which comes after the rename.
//
// The replaced file is respected: a file the process may not write is not
// replaced (asked without opening it, which file watchers would take for a
// write); a symbolic link stays a link and the file it points to is replaced;
// anything but a regular file is refused. The new file keeps the old one's
// permission bits (without set-user-ID and set-group-ID), its extended
// attributes and so its access list (ACL), and, where the process may, its
// owner and group; the security module's labels (security.*) are left to the
// system, which labels the new file as it labels every file made there. A
// new file gets what creating it with 0666 would give: 0666 less the umask,
// or what the folder's default access list gives.
//
// The temporary file is private (0600) until it is complete, so no other
// user can open it part way. Its name is fixed per target, so a save that was
// killed part way leaves at most one, and the next save of that target
// reuses it. It is locked while in use; where the file system cannot lock,
// creating it exclusively keeps two saves apart, and one left behind is
// only reported, as a save may still be writing it.
//
// A file system that cannot store permissions or owners (FAT) refuses to
// change them. The save goes on where the new file already has the old
// one's permission bits (such a file system shows every file alike); a new
// file keeps what the file system gives it. An owner that cannot be kept is
// no failure, as before.
TReplaceResult ReplaceFileSafely(const std::string& fileName, std::string_view contents,
                                 const TReplaceOptions& options = {});

// The same for contents too large to build in memory first: write is given
// the temporary file's descriptor and writes the whole contents to it (with
// WriteToFile, say); an exception it throws abandons the replacement, and
// the previous file stays as it was.
using TWriteContents = std::function<void(int fd)>;
TReplaceResult ReplaceFileSafelyWith(const std::string& fileName, const TWriteContents& write,
                                     const TReplaceOptions& options = {});

// The file a replacement of fileName would write: the name itself, or where
// the symbolic links at it lead (as options allow). Raises the refusal the
// replacement would raise for a link it may not follow, so that checks made
// before a replacement never go through such a link.
std::string ReplacementTarget(const std::string& fileName, const TReplaceOptions& options = {});

// Writes all of data to fd, as the safe replacement does; raises
// std::runtime_error with the reason when a write fails.
void WriteToFile(int fd, std::string_view data);

// The name of the temporary file ReplaceFileSafely uses for a target in the
// same folder, never longer than longestName bytes.
std::string TemporaryNameFor(std::string_view targetName, std::size_t longestName = 255);

} // namespace halvane
