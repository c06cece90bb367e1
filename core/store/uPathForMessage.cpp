#include "core/store/uPathForMessage.h"

#include <cstdint>

namespace halvane {
namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void AppendByteEscape(std::string& out, unsigned char c) {
    out += "\\x";
    out += Hex[c >> 4];
    out += Hex[c & 0xF];
}

void AppendCodeEscape(std::string& out, std::uint32_t code) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += Hex[(code >> shift) & 0xF];
}

// Code points that are printable but change how the text around them shows.
bool Disguising(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 || (code >= 0x200E && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x061C;
}

// Length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i, std::uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
        code = code << 6 | (c & 0x3Fu);
    }
    return length;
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
                if (c < 0x20 || c == 0x7F) AppendByteEscape(out, c);
                else out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        std::uint32_t code = 0;
        const std::size_t length = SequenceLength(path, i, code);
        if (length == 0) {
            AppendByteEscape(out, c);
            ++i;
        } else {
            if (Disguising(code)) AppendCodeEscape(out, code);
            else out.append(path.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string TextForMessage(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return PathForMessage(text);
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return PathForMessage(text.substr(0, cut)) + "...";
}

} // namespace halvane
