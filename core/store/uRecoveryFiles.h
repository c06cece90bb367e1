#pragma once
// What the window needs to keep unsaved work through a crash and to notice a
// character file replaced under it, without the toolkit: where recovery
// copies live, what a copy records beside the character, and a file's
// fingerprint (which file, how large, when last written).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvane {

// The user's state folder: XDG_STATE_HOME when that names an absolute folder,
// "~/.local/state" otherwise. Empty when neither is known (no HOME), so that
// nothing is written to some relative folder. Either argument may be null,
// as getenv returns it.
std::string StateFolder(const char* xdgStateHome, const char* home);

// Where recovery copies live inside the state folder; these folders are the
// program's own (see TRecoveryFolder).
inline constexpr std::string_view RecoveryBelowState = "halvane-character-sheet/recovery";

// The folder of recovery copies, RecoveryBelowState in the state folder;
// empty when no state folder is known.
std::string RecoveryFolder(const char* xdgStateHome, const char* home);

// Enough of a file's state to tell that it was replaced or rewritten since:
// a save that renames a new file over the name changes the inode, an edit in
// place the time or the size.
struct TFileFingerprint {
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0;  // nanoseconds since the epoch

    bool operator==(const TFileFingerprint&) const = default;
};

// The fingerprint of the file fileName names (following a symbolic link, as
// a save replaces the file it points to); Exists is false when there is none
// or it cannot be looked at.
TFileFingerprint FingerprintOf(const std::string& fileName);

// Whether a save over the file would replace something other than what was
// last loaded from or saved to it. Nothing to lose when nothing was
// remembered (the file is new to the window) or the file is gone now.
bool ChangedSince(const TFileFingerprint& remembered, const TFileFingerprint& now);

// What a recovery copy records beside the character: the file it came from
// (empty for one never loaded or saved), that file's fingerprint as it was
// when it was last loaded or saved, and when the copy was written.
struct TRecoveryInfo {
    std::string SourceFile;
    TFileFingerprint Source;
    std::int64_t SavedAt = 0;  // seconds since the epoch

    bool operator==(const TRecoveryInfo&) const = default;
};

// The longest source file name a record takes, in bytes: Linux's PATH_MAX
// (4096) counts the terminating NUL, so no system call takes a longer name,
// and no file a window loaded or saved has one.
inline constexpr std::size_t MaxSourceLength = 4095;
// The largest info file read: every byte of the longest source escaped, and
// the other lines, fit well inside it.
inline constexpr std::size_t MaxRecoveryInfoSize = 16 * 1024;

// One "key=value" line each; the file name is kept byte for byte (a newline
// or a backslash in it is escaped).
std::string FormatRecoveryInfo(const TRecoveryInfo& info);
// None when the text is not such a record (no time of writing, a number that
// is not one, a source that is not an absolute file name of at most
// MaxSourceLength bytes without NUL). A relative name would be read against
// whatever folder the program runs in. Unknown keys are ignored, so a later
// version may add some.
std::optional<TRecoveryInfo> ParseRecoveryInfo(std::string_view text);

// Whether the source file is newer than the copy: written after it.
bool SourceNewerThanCopy(const TRecoveryInfo& info, const TFileFingerprint& sourceNow);

} // namespace halvane
