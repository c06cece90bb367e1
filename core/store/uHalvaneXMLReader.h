#pragma once
// Reads the character of a parsed "*.hcs" document through the typed nodes.
// Names in the file are matched against the catalogues; what the catalogues
// hold decides what the character gets.

#include "core/model/uHalvaneCharacter.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneXMLChecks.h"

namespace halvane::xmlstore {

// Fills character from the document's root. What the format holds but the
// character does not take (a name no catalogue knows, a mortal's
// attunements, ...) is added to skipped. Raises EXMLNodeError.
void ReadCharacter(const TXMLCharacterType& root, THalvaneCharacter& character, TSkippedList& skipped);

} // namespace halvane::xmlstore
