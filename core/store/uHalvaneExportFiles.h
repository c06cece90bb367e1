#pragma once
// Files made from a character, such as the sheet's PDF: written as safely as
// a save, and never over a character file.

#include "core/store/uHalvaneFiles.h"

#include <string>
#include <string_view>

namespace halvane {

// Whether the file holds a character: an XML document whose root element is
// Character, in any encoding, after any byte-order mark, declaration,
// comments or document type, whole or cut short after the root's name. A file
// that does not exist, is empty, is not a regular file or is larger than any
// character file the store reads (THalvaneXMLDAO::MaxFileSize) holds none.
// Throws std::runtime_error, with the reason in plain words, when the file
// exists but cannot be read.
bool HoldsCharacter(const std::string& fileName);

// Writes a finished PDF document to fileName through the store's safe
// replacement: the old file stays whole until the new one is complete on
// disk. Refuses, before anything is written, a target that is characterFile
// (the file the character was read from, through any link or spelling of its
// name; empty when there is none) or that holds a character. Every failure
// raises std::runtime_error whose text names the file and says what is wrong.
// options as ReplaceFileSafely takes them.
void WritePdfFile(const std::string& fileName, std::string_view pdf, const std::string& characterFile,
                  const TReplaceOptions& options = {});

// The same for a document too large to build in memory first: after the same
// refusals, and the safe replacement's own checks of the target, write is
// given the temporary file's descriptor and writes the whole document to it.
// A std::runtime_error it throws is reported as a failure to write the PDF
// file, naming it; anything else it throws passes as it is. Either abandons
// the replacement, and the previous file stays as it was.
void WritePdfFileWith(const std::string& fileName, const TWriteContents& write, const std::string& characterFile,
                      const TReplaceOptions& options = {});

} // namespace halvane
