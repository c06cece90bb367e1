#pragma once
// Turning the bytes of a character file into the UTF-8 text the parser reads.
// A file may be in any encoding the C library can convert: its byte order
// mark or first bytes tell UTF-16 and UTF-32, and otherwise the encoding its
// XML declaration names (UTF-8 when it names none). A declaration written in
// EBCDIC ("<?xml" as 4C 6F A7 94) is read as EBCDIC and must name its code
// page. What cannot be read is replaced by U+FFFD and counted, so the load
// can say that it happened.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace halvane {

// The file names an encoding this program cannot convert; the text says which.
class EXmlEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Places where something of the file was replaced by U+FFFD.
struct TReplacements {
    std::size_t Count = 0;
    // Byte offset of the first in the UTF-8 text.
    std::size_t First = 0;

    void Add(std::size_t offset) {
        if (Count++ == 0) First = offset;
    }
};

struct TXmlText {
    // The UTF-8 text, or nothing when the file's bytes are that text as they are.
    std::optional<std::string> Converted;
    // The encoding the bytes were read in, as the file names it.
    std::string Encoding;
    // Bytes that are not valid in that encoding.
    TReplacements Invalid;
    // Characters XML does not allow in a document (control characters other
    // than tab, line feed and carriage return, U+FFFE, U+FFFF). NUL is left
    // in place: the loader refuses a file that holds one.
    TReplacements Disallowed;
};

// Raises EXmlEncodingError for an encoding the C library does not know, and
// for a file in EBCDIC whose declaration names no EBCDIC code page. The
// XML declaration is left in the text: the parser must be told the text is
// UTF-8 and not read the declaration's encoding again.
TXmlText DecodeXml(std::string_view data);

} // namespace halvane
