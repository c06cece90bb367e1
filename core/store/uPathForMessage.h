#pragma once
// How a message names a file, or shows a piece of one. A file name may hold
// any byte but NUL, and a character file any character: a newline would split
// the message, control characters can move a terminal's cursor or recolour
// it, and a direction mark can make the rest of the line read backwards.
// Every message that names a file shows it through PathForMessage, and every
// text taken from a file's contents through TextForMessage.

#include <cstddef>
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

// Text from inside a file (a name, a value, an element's name) as a message
// shows it: cut to at most longest bytes, never inside a character, with
// "..." after a cut, then escaped as PathForMessage escapes a path.
std::string TextForMessage(std::string_view text, std::size_t longest = std::string_view::npos);

} // namespace halvane
