#pragma once
// Writes a character as a "*.hcs" document through the typed nodes.

#include "core/model/uHalvaneCharacter.h"
#include "core/store/uMessageSubject.h"

#include <cstddef>
#include <string>

namespace halvane::xmlstore {

// What a document may hold. A character file holds a character that can be
// loaded back as one: a concept, and a celestial kind for a celestial. A
// recovery copy keeps the window's character in whatever state it is (a
// name typed before the concept, an angel between its concept and its
// kind), and leaves out what is not chosen yet.
enum class TWrittenCharacter { Complete, MayBeUnfinished };

// The document as UTF-8 text, without declaration or indentation. Raises
// ECharacterFileError, naming subject, for a record that Load would refuse
// or that would make a reader index past a table, and
// ECharacterFileTooLarge, saying what makes it large, when the text would be
// longer than maxSize.
std::string WriteCharacterXml(const THalvaneCharacter& character, const TMessageSubject& subject, std::size_t maxSize,
                              TWrittenCharacter written = TWrittenCharacter::Complete);

} // namespace halvane::xmlstore
