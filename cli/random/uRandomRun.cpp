#include "cli/random/uRandomRun.h"

#include "core/text/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"

#include <cctype>
#include <exception>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace halvane {

namespace {

// A file name from a character's name: letters, digits and a few marks kept
// (bytes of other scripts too), anything that would make a path or a hidden
// file replaced.
std::string FileStem(const std::string& name) {
    std::string stem;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool keep = byte >= 0x80 || std::isalnum(byte) || c == ' ' || c == '-' || c == '\'' || c == '_';
        stem += keep ? c : '_';
    }
    if (stem.empty() || stem.front() == ' ') stem.insert(0, "character");
    return stem.substr(0, 200);
}

// Both names lead to one place, or would once made: the same spelling after
// links and "..", or the same file.
bool SamePlace(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    const std::filesystem::path first = std::filesystem::weakly_canonical(std::filesystem::absolute(a), error);
    const std::filesystem::path second = std::filesystem::weakly_canonical(std::filesystem::absolute(b), error);
    if (!error && first == second) return true;
    return std::filesystem::equivalent(a, b, error) && !error;
}

} // namespace

std::string PdfPathFor(const std::string& characterFile) {
    const std::string_view ext = ".hcs";
    if (characterFile.size() > ext.size() && characterFile.ends_with(ext))
        return characterFile.substr(0, characterFile.size() - ext.size()) + ".pdf";
    return characterFile + ".pdf";
}

std::vector<std::filesystem::path> TRandomRun::Prepare() {
    std::vector<std::filesystem::path> made;
    if (options_.Count) {
        const std::filesystem::path folder = options_.Out;
        for (std::filesystem::path missing = folder; !missing.empty() && NothingAt(missing);
             missing = missing.parent_path()) {
            made.push_back(missing);
            if (missing == missing.parent_path()) break;
        }
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::is_directory(folder))
            //: A whole message. %1: a folder's path; %2: the system's reason.
            throw std::runtime_error(Arg(Tr("hcstool", "Cannot make the folder \"%1\": %2"),
                                         {PathForMessage(options_.Out),
                                          error ? error.message() : Tr("hcstool", "a file of that name is in the way")}));
        names_.emplace(folder, options_.Pdf);
    }
    // OUT is the user's to replace, but its sheet's name was not given:
    // a file there may be anything, and is never replaced.
    if (!options_.Count && options_.Pdf && !NothingAt(PdfPathFor(options_.Out)))
        throw std::runtime_error(
            //: A whole message. %1: the PDF file's path.
            Arg(Tr("hcstool", "Cannot write PDF file \"%1\": a file of that name is already there, and the sheet "
                              "of a random character never replaces one; nothing was written."),
                {PathForMessage(PdfPathFor(options_.Out))}));
    return made;
}

void TRandomRun::Write(const THalvaneCharacter& character, std::uint64_t i) {
    std::string file;
    std::exception_ptr savedUnsafely;
    try {
        file = Save(character);
    } catch (const ECharacterFileSavedUnsafely&) {
        // Saved, but perhaps not on disk yet: the file has its line
        // before the run fails.
        file = saving_;
        savedUnsafely = std::current_exception();
    }
    out_ << Arg(Tr("hcstool", "seed %1: %2 (%3, %4)", "a seed, the file written, the character's name and concept"),
                {std::to_string(seed_ + i), PathForMessage(file), PathForMessage(character.Name),
                 Concepts[*character.Concept]})
         << '\n'
         << std::flush;
    if (!out_) throw std::runtime_error(Tr("hcstool", "hcstool: cannot write the output"));
    if (savedUnsafely) std::rethrow_exception(savedUnsafely);
    // Nothing stood at the sheet's name when it was chosen (or, alone,
    // when the run began); whatever came there since stays.
    TReplaceOptions neverReplace;
    neverReplace.NeverReplace = true;
    if (options_.Pdf) painter_->WriteSheetPdf(character, PdfPathFor(file), file, neverReplace, false, false);
}

// Saves the character to OUT, or in the folder under the next free name;
// when a file takes that name between the choice and the save, it is left
// alone and the next name is taken.
std::string TRandomRun::Save(const THalvaneCharacter& character) {
    for (;;) {
        THalvaneXMLDAO out;
        out.FileName = options_.Out;
        if (names_) {
            out.FileName = names_->Next(FileStem(character.Name)).string() + ".hcs";
            out.FileOptions.NeverReplace = true;
        }
        saving_ = out.FileName;
        try {
            out.Save(character);
        } catch (const ECharacterFileSavedUnsafely&) {
            for (const std::string& warning : out.SaveWarnings()) err_ << warning << '\n';
            throw;
        } catch (const EFileError& e) {
            if (names_ && e.Info().Problem == TFileProblem::AlreadyExists) continue;
            throw;
        }
        for (const std::string& warning : out.SaveWarnings()) err_ << warning << '\n';
        return out.FileName;
    }
}

void CheckRosterAgainstRun(const TRandomOptions& options, TRandomRun& run) {
    const std::filesystem::path roster = *options.Roster;
    const auto refuse = [&roster](const std::string& why) {
        //: A whole message. %1: the PDF file's path; %2: why, a clause from the system or from this program ("it is
        //: a folder, not a regular file").
        throw std::runtime_error(Arg(Tr("PdfFiles", "Cannot write PDF file \"%1\": %2; nothing was written."),
                                     {PathForMessage(roster.string()), why}));
    };
    const std::filesystem::path out = options.Out;
    if (options.Count) {
        if (SamePlace(roster, out)) refuse(Tr("hcstool", "it is the folder the characters are written to"));
        if (roster.has_filename() && SamePlace(roster.parent_path().empty() ? "." : roster.parent_path(), out))
            run.Reserve(roster.filename());
        return;
    }
    if (SamePlace(roster, out)) refuse(Tr("hcstool", "it is the file the character is written to"));
    if (options.Pdf && SamePlace(roster, PdfPathFor(options.Out)))
        refuse(Tr("hcstool", "it is the file the character's sheet is written to"));
}

} // namespace halvane
