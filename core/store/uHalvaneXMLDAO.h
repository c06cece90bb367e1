#pragma once
// The character store over "*.hcs" files: an XML document with the root
// Character, read and written through the typed nodes. Names in the file are
// matched against the catalogues; what the catalogues hold decides what a
// loaded character gets.
//
// Every failure raises ECharacterFileError, whose text names the file (as
// PathForMessage shows it) and says what is wrong and where. Save never leaves
// a half-written file behind. A file may be in any encoding the C library
// converts; it is read in that encoding and saved as UTF-8.

#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneDAO.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLWriter.h"
#include "core/store/uMessageSubject.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

class THalvaneXMLDAO : public IHalvaneDAO {
public:
    // Larger files are refused before they are parsed: no character comes
    // near this size, and parsing takes several times the file's size.
    static constexpr std::size_t MaxFileSize = 16 * 1024 * 1024;

    // Full path of the character file; also names the data in messages when
    // the stream doors are used.
    std::string FileName;
    // How Save and Load treat what stands at FileName: whether they follow a
    // symbolic link there, and whether Save writes only a new file.
    TReplaceOptions FileOptions;
    // What Save may write and Load accepts. Character files hold complete
    // characters (Complete); only a recovery copy, which keeps the window's
    // character whatever state it is in, takes MayBeUnfinished.
    xmlstore::TWrittenCharacter Written = xmlstore::TWrittenCharacter::Complete;

    // The file doors.
    void Save(const THalvaneCharacter& character) override;
    std::unique_ptr<THalvaneCharacter> Load() override;

    // The in-memory doors: the same document, without touching a file.
    std::string SaveToString(const THalvaneCharacter& character) const;
    void SaveToStream(const THalvaneCharacter& character, std::ostream& out) const;
    std::unique_ptr<THalvaneCharacter> LoadFromBuffer(std::string_view data) const;
    std::unique_ptr<THalvaneCharacter> LoadFromStream(std::istream& in) const;

    // What the last load left out of the record or replaced, which saving the
    // record does not keep. First, where the file's bytes were not valid in
    // its encoding, or were characters XML does not allow, an entry says how
    // many places were replaced by U+FFFD and where the first is. Then, in
    // file order: entries whose names match no catalogue entry, entries the
    // format ignores for the character (a mortal's attunements, its vessels
    // after the first, a specification a skill does not take), values read
    // otherwise than the file writes them (a row number by its lowest eight
    // bits, a superior's word by the catalogue's, an attunement under another
    // superior than its item names), and whatever the format does not read at
    // all (unknown elements and attributes, text, comments, a second
    // <Resources> or group, items out of their group). How the file is written
    // (declaration, encoding, indentation, quotes, references) is no loss and
    // is not listed. Each entry is a short text such as: skill "Juggling",
    // song "Foo" (Ethereal), element <Notes> in Character; one found again is
    // listed once, with " (N times)", and the unknown attributes of an element
    // are one entry. What the file writes appears in them as TextForMessage
    // shows it, escaped. Emptied when a load starts; filled only when it
    // succeeds.
    const std::vector<std::string>& Skipped() const noexcept;

    // What the user should know about the last save, which succeeded (or
    // raised ECharacterFileSavedUnsafely): today, that the file's other
    // names (hard links) still hold the character as it was. Full
    // sentences. Emptied when a save starts.
    const std::vector<std::string>& SaveWarnings() const noexcept;

private:
    TMessageSubject Subject() const;

    mutable std::vector<std::string> skipped_;
    std::vector<std::string> saveWarnings_;
};

} // namespace halvane
