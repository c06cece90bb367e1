#include "core/store/uHalvaneXMLDAO.h"

#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLReader.h"
#include "core/store/uHalvaneXMLWriter.h"
#include "core/store/uPathForMessage.h"

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace halvane {

std::string THalvaneXMLDAO::Subject() const {
    return FileName.empty() ? std::string("character data") : "character file \"" + PathForMessage(FileName) + "\"";
}

std::string THalvaneXMLDAO::SaveToString(const THalvaneCharacter& character) const {
    return xmlstore::WriteCharacterXml(character, Subject(), MaxFileSize);
}

void THalvaneXMLDAO::SaveToStream(const THalvaneCharacter& character, std::ostream& out) const {
    const std::string text = SaveToString(character);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) throw ECharacterFileError("Cannot save " + Subject() + ": the data could not be written.");
}

void THalvaneXMLDAO::Save(const THalvaneCharacter& character) {
    if (FileName.empty())
        throw ECharacterFileError("Cannot save a character file: no file was named; nothing was written.");
    saveWarnings_.clear();
    const std::string text = SaveToString(character);
    // The new character went to a new file under this name; a hard link's
    // other names still lead to the old file.
    const auto tell = [this](const TReplaceResult& result) {
        if (result.OtherNames == 1)
            saveWarnings_.push_back("The " + Subject() +
                                    " had another name (a hard link), which still holds the character as it was "
                                    "before this save: saving writes a new file under this name only.");
        else if (result.OtherNames > 1)
            saveWarnings_.push_back("The " + Subject() + " had " + std::to_string(result.OtherNames) +
                                    " other names (hard links), which still hold the character as it was before "
                                    "this save: saving writes a new file under this name only.");
    };
    try {
        tell(ReplaceFileSafely(FileName, text));
    } catch (const EReplacedNotFlushed& e) {
        tell(e.Result);
        throw ECharacterFileSavedUnsafely("Saved " + Subject() + ", but " + e.what() + ".");
    } catch (const std::runtime_error& e) {
        throw ECharacterFileError("Cannot save " + Subject() + ": " + e.what() + ".", ProblemOf(e));
    }
}

const std::vector<std::string>& THalvaneXMLDAO::SaveWarnings() const noexcept { return saveWarnings_; }

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::Load() {
    skipped_.clear();
    if (FileName.empty()) throw ECharacterFileError("Cannot load a character file: no file was named.");
    std::string data;
    try {
        data = ReadFileLimited(FileName, MaxFileSize);
    } catch (const std::runtime_error& e) {
        throw ECharacterFileError("Cannot load " + Subject() + ": " + e.what() + ".", ProblemOf(e));
    }
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromStream(std::istream& in) const {
    skipped_.clear();
    std::string data;
    std::array<char, 65536> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        data.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (data.size() > MaxFileSize)
            throw ECharacterFileError("Cannot load " + Subject() + ": it is larger than " +
                                      std::to_string(MaxFileSize / (1024 * 1024)) +
                                      " MiB, far beyond any character; it was not read.");
    }
    if (in.bad()) throw ECharacterFileError("Cannot load " + Subject() + ": the data could not be read.");
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromBuffer(std::string_view data) const {
    skipped_.clear();
    if (data.size() > MaxFileSize)
        throw ECharacterFileError("Cannot load " + Subject() + ": it is larger than " +
                                  std::to_string(MaxFileSize / (1024 * 1024)) +
                                  " MiB, far beyond any character; it was not parsed.");
    xmlstore::TReadResult read = xmlstore::ReadCharacterXml(data, Subject());
    skipped_ = std::move(read.Skipped);
    return std::move(read.Character);
}

const std::vector<std::string>& THalvaneXMLDAO::Skipped() const noexcept { return skipped_; }

} // namespace halvane
