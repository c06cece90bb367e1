#include "core/text/uNameSounds.h"

#include "core/text/uUtf8.h"

#include <cstdint>

namespace halvane {

bool StartsWithVowel(std::string_view name) {
    const std::size_t at = name.find_first_not_of(' ');
    if (at == std::string_view::npos) return false;
    const TUtf8Sequence first = Utf8SequenceAt(name, at);
    if (first.Length == 0) return false;
    std::uint32_t c = first.Code;
    // Latin-1's lower case letters lie 0x20 above their capitals, as ASCII's do.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 0x20;
    if (c < 0x80) return std::string_view("AEIOUY").find(static_cast<char>(c)) != std::string_view::npos;
    // À to Æ, È to Ï, Ò to Ö, Ø to Ý (Ç, Ð, Ñ, × and Þ are not vowels), and Œ.
    return (c >= 0xC0 && c <= 0xC6) || (c >= 0xC8 && c <= 0xCF) || (c >= 0xD2 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xDD) || c == 0x152 || c == 0x153;
}

} // namespace halvane
