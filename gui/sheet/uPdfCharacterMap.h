#pragma once
// The character maps of a PDF's fonts, as the finished document holds them.

#include <string>

namespace halvane {

// Whether a glyph that a character map gives as code is one the sheet never
// prints as such: a tab or another white-space control, which only a blank
// glyph shared with the space can come from.
bool PrintsAsSpace(unsigned code);

// A ToUnicode character map with every destination that PrintsAsSpace
// rewritten as U+0020; all else stays as it is.
std::string SpacesInCharacterMap(const std::string& cmap);

}  // namespace halvane
