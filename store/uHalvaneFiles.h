#pragma once
// Reading a whole file with a size limit, and replacing a file so that a
// failure never leaves it half written. Both raise std::runtime_error with the
// reason in plain words; the caller adds which file and what it was doing.

#include <cstddef>
#include <string>
#include <string_view>

namespace halvane {

// The file's bytes. Refuses what is not a regular file (without waiting on a
// pipe or device) and anything larger than limit bytes, before reading it.
std::string ReadFileLimited(const std::string& fileName, std::size_t limit);

// Writes contents to a temporary file in the target's folder, flushes it to
// disk and renames it over fileName, then flushes the folder. On failure the
// previous file is untouched and the temporary file is gone.
//
// The replaced file is respected: a file the process may not write is not
// replaced; a symbolic link stays a link and the file it points to is
// replaced; anything but a regular file is refused. The new file keeps the
// old one's permission bits (without set-user-ID and set-group-ID) and, where
// the process may, its owner and group; a new file gets 0666 less the umask.
// The temporary file's name is fixed per target, so a save that was killed
// part way leaves at most one, and the next save of that target reuses it.
void ReplaceFileSafely(const std::string& fileName, std::string_view contents);

// The name of the temporary file ReplaceFileSafely uses for a target in the
// same folder, never longer than longestName bytes.
std::string TemporaryNameFor(std::string_view targetName, std::size_t longestName = 255);

} // namespace halvane
