/*
 * Copies a ToUnicode map in one pass, tracking whether it is inside a bfchar or bfrange section
 * and which field of an entry each hex string fills. Runs of letters are read as keywords that
 * switch the section. Each bracketed code has its white space removed; when it is a four-digit
 * destination naming a white-space control, it becomes <0020>.
 */
#include "gui/sheet/uPdfCharacterMap.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace halvane {

// Codes 0x09 to 0x0D: tab, line feed, vertical tab, form feed and carriage return.
bool PrintsAsSpace(unsigned code) { return code >= 0x09 && code <= 0x0D; }

std::string SpacesInCharacterMap(const std::string& cmap) {
    // Only destinations change: in a bfchar entry the second code, in a
    // bfrange entry the third, or each code of its array. A range of more
    // than one glyph with a single destination counts up from it, and is
    // left as it is.
    enum class TSection { None, Char, Range } section = TSection::None;
    std::string out;
    out.reserve(cmap.size());
    // Counts the hex strings of the current entry: two per bfchar entry, three per bfrange entry;
    // low and high keep a range's first two codes.
    int field = 0;
    bool inArray = false;
    std::string low, high;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i < cmap.size();) {
        const char c = cmap[i];
        if (c == '<' && section != TSection::None) {
            const std::size_t close = cmap.find('>', i);
            if (close == std::string::npos) break;
            std::string hex;
            for (std::size_t k = i + 1; k < close; ++k)
                if (cmap[k] != ' ' && cmap[k] != '\n' && cmap[k] != '\r' && cmap[k] != '\t') hex += cmap[k];
            bool destination = false;
            if (section == TSection::Char) {
                destination = field == 1;
                field = (field + 1) % 2;
            } else if (inArray) {
                destination = true;
            } else {
                // Example: <0003> <0003> <0009> gives low equal to high, so 0009 is a destination
                // and becomes <0020>; <0003> <0005> <0009> stays.
                if (field == 0) low = hex;
                if (field == 1) high = hex;
                destination = field == 2 && low == high;
                field = (field + 1) % 3;
            }
            // The length and digit checks run before stoul, so it cannot throw here.
            if (destination && hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](char h) { return std::isxdigit(static_cast<unsigned char>(h)) != 0; }) &&
                PrintsAsSpace(static_cast<unsigned>(std::stoul(hex, nullptr, 16))))
                out += "<0020>";
            else
                out.append(cmap, i, close + 1 - i);
            i = close + 1;
        } else if (c == '[' && section == TSection::Range && field == 2) {
            inArray = true;
            out += c;
            ++i;
        } else if (c == ']' && inArray) {
            inArray = false;
            field = 0;
            out += c;
            ++i;
        } else if (isLetter(c)) {
            std::size_t k = i;
            while (k < cmap.size() && isLetter(cmap[k])) ++k;
            const std::string_view word(cmap.data() + i, k - i);
            if (word == "beginbfchar") section = TSection::Char, field = 0;
            else if (word == "beginbfrange") section = TSection::Range, field = 0, inArray = false;
            else if (word == "endbfchar" || word == "endbfrange") section = TSection::None;
            out.append(word);
            i = k;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace halvane
