#pragma once
// How a message names a file. A file name may hold any byte but NUL: a
// newline would split the message, and control characters can move a
// terminal's cursor or recolour it. Every message that names a file shows it
// through PathForMessage.

#include <string>
#include <string_view>

namespace halvane {

// The path with what must not reach a reader raw written as an escape:
// "\n", "\r", "\t", "\\" for a backslash (so that an escape is never
// ambiguous), "\xHH" for other control bytes and bytes that are not UTF-8,
// "\uHHHH" for the C1 controls, the line and paragraph separators and the
// characters that reorder text (bidirectional controls). Everything else,
// letters of any script included, is kept as it is.
std::string PathForMessage(std::string_view path);

} // namespace halvane
