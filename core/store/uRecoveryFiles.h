#pragma once
// What the window needs to keep unsaved work through a crash and to notice a
// character file replaced under it, without the toolkit: where recovery
// copies live, what a copy records beside the character, and a file's
// fingerprint (which file, how large, when last written).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvane {

// The folder of recovery copies: "halvane-character-sheet/recovery" in the
// user's state folder, which is XDG_STATE_HOME when that names an absolute
// folder and "~/.local/state" otherwise. Empty when neither is known (no
// HOME), so that nothing is written to some relative folder. Either argument
// may be null, as getenv returns it.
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

// One "key=value" line each; the file name is kept byte for byte (a newline
// or a backslash in it is escaped).
std::string FormatRecoveryInfo(const TRecoveryInfo& info);
// None when the text is not such a record (no time of writing, a number that
// is not one). Unknown keys are ignored, so a later version may add some.
std::optional<TRecoveryInfo> ParseRecoveryInfo(std::string_view text);

// Whether the source file is newer than the copy: written after it.
bool SourceNewerThanCopy(const TRecoveryInfo& info, const TFileFingerprint& sourceNow);

} // namespace halvane
