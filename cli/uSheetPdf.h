#pragma once
#include "core/model/uHalvaneCharacter.h"
#include "core/store/uHalvaneFiles.h"

#include <functional>
#include <string>

namespace halvane {
// Paints the character sheet of the record into a one-page PDF file, with no
// display needed, written as safely as a save. Refuses a target that is
// characterFile (the file the record was read from) or holds any character.
// Throws on failure or refusal. options as WritePdfFile takes them.
void WriteSheetPdf(const THalvaneCharacter& character, const std::string& fileName, const std::string& characterFile,
                   const TReplaceOptions& options = {});

// Adds a character's sheet to a roster as its next page.
using TAddRosterPage = std::function<void(const THalvaneCharacter& character)>;

// Every character's sheet in one PDF file, one to a page, written as safely
// as a save. The target is checked first, as WritePdfFile checks it (never a
// character file, nor a folder or a file that may not be written): a refusal
// comes before fill is called. fill then adds the pages, each painted
// straight into the new file, so that a roster of any length never stands
// whole in memory; the file takes the roster's name once fill returns. What
// fill throws passes as it is and abandons the file, as does a failure to
// write it.
void WriteRosterPdf(const std::string& fileName, const std::function<void(const TAddRosterPage& addPage)>& fill);
} // namespace halvane
