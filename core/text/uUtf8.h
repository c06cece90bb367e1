#pragma once
// UTF-8 as the toolkit-free code reads and writes it: every text of a
// character, a file name or a message is UTF-8 here, and every place that
// takes one apart or cuts one short does it with these, so that all of them
// agree on what a character is and on what is not UTF-8 at all.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvane {

// U+FFFD, which stands for what could not be read.
inline constexpr std::string_view Utf8Replacement = "\xEF\xBF\xBD";

// What starts at one place of a text.
struct TUtf8Sequence {
    // Bytes of the well-formed sequence there, 0 where there is none.
    std::size_t Length = 0;
    // Where Length is 0: bytes of the longest ill-formed part there (at least
    // 1), which one U+FFFD replaces as Unicode recommends.
    std::size_t IllFormed = 0;
    // The code point, where Length is not 0.
    std::uint32_t Code = 0;
};

// Reads the sequence at text[i] (i < text.size()). Overlong forms,
// surrogates and code points past U+10FFFF are ill-formed, as is a sequence
// the text ends inside of.
TUtf8Sequence Utf8SequenceAt(std::string_view text, std::size_t i);

// Appends the UTF-8 form of code, a scalar value.
void AppendUtf8(std::string& out, std::uint32_t code);

// Whether c continues a sequence rather than starts one.
constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The largest place at or before cut (at most text.size()) where no
// character is cut in two.
std::size_t Utf8Boundary(std::string_view text, std::size_t cut);

// Characters in a UTF-8 text: the bytes that start one.
std::size_t Utf8Length(std::string_view text);

} // namespace halvane
