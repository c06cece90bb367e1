#pragma once
// What paints character sheets into PDF files, for the commands that do.
// The painter needs the toolkit and lives in a library of its own
// (cli/uSheetPdf); the commands that do not paint never need it, and a
// build without the toolkit has none.

#include "core/model/uHalvaneCharacter.h"
#include "core/store/uHalvaneFiles.h"

#include <functional>
#include <string>

namespace halvane {

// Adds a character's sheet to a roster as its next page.
using TAddRosterPage = std::function<void(const THalvaneCharacter& character)>;

class ISheetPainter {
public:
    virtual ~ISheetPainter() = default;

    // Paints the character sheet of the record into a one-page PDF file,
    // written as safely as a save. Refuses a target that is characterFile
    // (the file the record was read from) or holds any character. Throws on
    // failure or refusal. options as WritePdfFile takes them. pencil
    // leaves the values play changes as empty boxes beside their maximum;
    // fillable makes each value a form field a PDF reader can change.
    virtual void WriteSheetPdf(const THalvaneCharacter& character, const std::string& fileName,
                               const std::string& characterFile, const TReplaceOptions& options,
                               bool pencil, bool fillable) const = 0;

    // A sheet with its pictures and captions and no values, in language
    // ("de", "fr"; empty: the user's), written as WriteSheetPdf writes.
    // Throws std::invalid_argument for a language without a translation.
    virtual void WriteBlankSheetPdf(const std::string& fileName, const std::string& language,
                                    const TReplaceOptions& options) const = 0;

    // Every character's sheet in one PDF file, one to a page, written as
    // safely as a save. The target is checked first, as WritePdfFile checks
    // it (never a character file, nor a folder or a file that may not be
    // written): a refusal comes before fill is called. fill then adds the
    // pages, each painted straight into the new file, so that a roster of
    // any length never stands whole in memory; the file takes the roster's
    // name once fill returns. What fill throws passes as it is and abandons
    // the file, as does a failure to write it.
    virtual void WriteRosterPdf(const std::string& fileName,
                                const std::function<void(const TAddRosterPage& addPage)>& fill) const = 0;
};

} // namespace halvane
