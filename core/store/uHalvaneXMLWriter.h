#pragma once
// Writes a character as a "*.hcs" document through the typed nodes.

#include "core/model/uHalvaneCharacter.h"
#include "core/store/uMessageSubject.h"

#include <cstddef>
#include <string>

namespace halvane::xmlstore {

// The document as UTF-8 text, without declaration or indentation. Raises
// ECharacterFileError, naming subject, for a record that Load would refuse
// or that would make a reader index past a table, and
// ECharacterFileTooLarge, saying what makes it large, when the text would be
// longer than maxSize.
std::string WriteCharacterXml(const THalvaneCharacter& character, const TMessageSubject& subject, std::size_t maxSize);

} // namespace halvane::xmlstore
