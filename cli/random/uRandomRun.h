#pragma once
// The writing of a random run: its files, their lines on the output, their
// sheets, and the checks made before the first is written.

#include "cli/random/uFreeNames.h"
#include "cli/random/uRandomOptions.h"
#include "cli/uSheetPainter.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace halvane {

// The sheet's file next to a character's: its name without ".hcs", then ".pdf".
std::string PdfPathFor(const std::string& characterFile);

// Writes the characters of a run, each with its line on out, printed and
// flushed as soon as its file is written, so that every file written has
// its line even when the run is stopped or fails. Sheets are painted by
// painter, which only a run with --pdf needs.
class TRandomRun {
public:
    TRandomRun(const TRandomOptions& options, std::uint64_t firstSeed, const ISheetPainter* painter,
               std::ostream& out, std::ostream& err)
        : options_(options), seed_(firstSeed), painter_(painter), out_(out), err_(err) {}

    // Checks and makes what the run needs before its first file: the folder
    // (with --count), or (alone, with --pdf) a free place for the sheet.
    // Returns the folders it made.
    std::vector<std::filesystem::path> Prepare();

    // The name the roster will take, in the folder of the run, that no
    // character may take.
    void Reserve(const std::filesystem::path& name) {
        if (names_) names_->Reserve(name);
    }

    // Character i of the run: its file, its line, its sheet.
    void Write(const THalvaneCharacter& character, std::uint64_t i);

private:
    std::string Save(const THalvaneCharacter& character);

    const TRandomOptions& options_;
    std::uint64_t seed_;
    const ISheetPainter* painter_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<TFreeNames> names_;
    std::string saving_;  // the file being saved
};

// The roster must not land on what the run itself writes; refused before
// anything is written. Where it lies in the run's folder, its name is kept
// from the characters.
void CheckRosterAgainstRun(const TRandomOptions& options, TRandomRun& run);

} // namespace halvane
