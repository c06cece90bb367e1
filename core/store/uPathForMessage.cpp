/*
 * Escapes a path, or text from a file, so that a message shows it on one line and in its true
 * order. ASCII bytes are handled one at a time. Any other byte is decoded with Utf8SequenceAt: a
 * byte that starts no sequence is escaped on its own, and a decoded character is either kept whole
 * or escaped by its code. TextForMessage first cuts the raw text where Utf8Boundary puts the cut,
 * then escapes the part it keeps.
 */
#include "core/store/uPathForMessage.h"

#include "core/text/uUtf8.h"

#include <cstdint>

namespace halvane {
namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void AppendByteEscape(std::string& out, unsigned char c) {
    out += "\\x";
    out += Hex[c >> 4];
    out += Hex[c & 0xF];
}

// Always writes four hex digits, so a code above 0xFFFF would lose its high bits; Disguising
// accepts none that large.
void AppendCodeEscape(std::string& out, std::uint32_t code) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(code >> shift) & 0xF];
}

// Code points that are printable but change how the text around them shows.
bool Disguising(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 || (code >= 0x200E && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x061C;
}

} // namespace

std::string PathForMessage(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c < 0x80) {
            switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default:
                // Space through '~' pass unchanged, while the other ASCII controls and DEL become
                // \xHH.
                if (c < 0x20 || c == 0x7F) AppendByteEscape(out, c);
                else out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const TUtf8Sequence sequence = Utf8SequenceAt(path, i);
        // Escaping only this byte and then moving on by one keeps a valid character right after it
        // intact.
        if (sequence.Length == 0) {
            AppendByteEscape(out, c);
            ++i;
        } else {
            if (Disguising(sequence.Code)) AppendCodeEscape(out, sequence.Code);
            else out.append(path.substr(i, sequence.Length));
            i += sequence.Length;
        }
    }
    return out;
}

std::string TextForMessage(std::string_view text, std::size_t longest) {
    // Text that is within the limit is never cut and gets no "...". The limit counts raw bytes, so
    // escapes can still make the result longer than longest.
    if (text.size() <= longest) return PathForMessage(text);
    const std::size_t cut = Utf8Boundary(text, longest);
    return PathForMessage(text.substr(0, cut)) + "...";
}

} // namespace halvane
