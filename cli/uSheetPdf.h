#pragma once
#include "core/model/uHalvaneCharacter.h"

#include <string>
#include <vector>

namespace halvane {
// Paints the character sheet of the record into a one-page PDF file, with no
// display needed, written as safely as a save. Refuses a target that is
// characterFile (the file the record was read from) or holds any character.
// Throws on failure or refusal.
void WriteSheetPdf(const THalvaneCharacter& character, const std::string& fileName, const std::string& characterFile);
// Every character's sheet in one PDF file, one to a page, written the same way.
void WriteRosterPdf(const std::vector<const THalvaneCharacter*>& characters, const std::string& fileName);
} // namespace halvane
