#pragma once
#include "core/model/uHalvaneCharacter.h"

#include <string>

namespace halvane {
// Paints the character sheet of the record into a one-page PDF file, with no
// display needed, written as safely as a save. Refuses a target that is
// characterFile (the file the record was read from) or holds any character.
// Throws on failure or refusal.
void WriteSheetPdf(const THalvaneCharacter& character, const std::string& fileName, const std::string& characterFile);
} // namespace halvane
