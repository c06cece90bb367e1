#pragma once
// Reads a character from the bytes of a "*.hcs" file: decodes them, parses
// and checks the document, and reads the character through the typed nodes.
// Names in the file are matched against the catalogues; what the catalogues
// hold decides what the character gets.

#include "core/model/uHalvaneCharacter.h"
#include "core/store/uHalvaneXMLWriter.h"
#include "core/store/uMessageSubject.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::xmlstore {

struct TReadResult {
    std::unique_ptr<THalvaneCharacter> Character;
    // What the load left out of the record or replaced, as
    // THalvaneXMLDAO::Skipped describes it.
    std::vector<std::string> Skipped;
    // Beside each entry of Skipped, the byte offset in the UTF-8 text of
    // where it stands (the first place, for replaced text).
    std::vector<std::ptrdiff_t> SkippedAt;
};

// The file may be in any encoding the C library converts. Failures raise
// ECharacterFileError, whose text names subject, says what is wrong and,
// where it can, the line and column.
// A document read as MayBeUnfinished may lack the concept, and a
// celestial's kind: the character then has none yet.
TReadResult ReadCharacterXml(std::string_view data, const TMessageSubject& subject,
                             TWrittenCharacter written = TWrittenCharacter::Complete);

} // namespace halvane::xmlstore
