/*
 * Decodes, encodes and measures UTF-8 without any shared state. Utf8SequenceAt checks one sequence
 * against ranges chosen by its lead byte and builds the code point six bits at a time; AppendUtf8
 * writes the reverse form; Utf8Boundary and Utf8Length rely only on the continuation-byte test.
 */
#include "core/text/uUtf8.h"

namespace halvane {

TUtf8Sequence Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {1, 0, lead};
    // The allowed range of the second byte excludes overlong forms,
    // surrogates and code points past U+10FFFF (Unicode table 3-7).
    std::size_t length = 0;
    std::uint32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;  // overlong below U+0800
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;  // overlong below U+10000
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        // Leads 0x80 to 0xC1 and 0xF5 to 0xFF start no sequence, so that single byte alone is
        // ill-formed.
        return {0, 1, 0};
    }
    std::size_t valid = 1;
    while (valid < length && i + valid < text.size()) {
        const auto c = static_cast<unsigned char>(text[i + valid]);
        // Only the second byte gets the narrowed range. For "\xE0\x80", 0x80 is below low 0xA0, so
        // the loop stops with valid 1.
        if (c < (valid == 1 ? low : 0x80) || c > (valid == 1 ? high : 0xBF)) break;
        // For the euro sign, E2 82 AC: 0x2, then 0x2<<6|0x02 = 0x82, then 0x82<<6|0x2C = 0x20AC.
        code = code << 6 | (c & 0x3Fu);
        ++valid;
    }
    // valid counts the lead and every accepted byte after it, so "\xE2\x82" at the end of the text
    // gives IllFormed 2, replaced by one U+FFFD.
    if (valid < length) return {0, valid, 0};
    return {length, 0, code};
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t Utf8Boundary(std::string_view text, std::size_t cut) {
    if (cut >= text.size()) return text.size();
    while (cut > 0 && IsUtf8Continuation(text[cut])) --cut;
    return cut;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if (!IsUtf8Continuation(c)) ++count;
    return count;
}

} // namespace halvane
