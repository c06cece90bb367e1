#include "core/store/uHalvaneXMLDAO.h"

#include "core/text/uTranslation.h"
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

TMessageSubject THalvaneXMLDAO::Subject() const {
    return {FileName.empty() ? std::string() : PathForMessage(FileName)};
}

std::string THalvaneXMLDAO::SaveToString(const THalvaneCharacter& character) const {
    return xmlstore::WriteCharacterXml(character, Subject(), MaxFileSize, Written);
}

void THalvaneXMLDAO::SaveToStream(const THalvaneCharacter& character, std::ostream& out) const {
    const std::string text = SaveToString(character);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
        const TMessageSubject subject = Subject();
        throw ECharacterFileError(Arg(
            subject.Pick(
                Tr("CharacterFiles", "Cannot save character file \"%1\": the data could not be written.", "the file"),
                Tr("CharacterFiles", "Cannot save character data: the data could not be written.")),
            {subject.File}));
    }
}

void THalvaneXMLDAO::Save(const THalvaneCharacter& character) {
    if (FileName.empty())
        throw ECharacterFileError(Tr("CharacterFiles", "Cannot save a character file: no file was named; nothing was written."));
    saveWarnings_.clear();
    const std::string text = SaveToString(character);
    // The new character went to a new file under this name; a hard link's
    // other names still lead to the old file.
    // Only a named file gets here, so these name it.
    const std::string file = Subject().File;
    const auto tell = [this, &file](const TReplaceResult& result) {
        if (!result.DroppedAttributes.empty()) {
            std::string names;
            for (const std::string& name : result.DroppedAttributes)
                names += (names.empty() ? "" : ", ") + PathForMessage(name);
            saveWarnings_.push_back(Arg(Tr("CharacterFiles",
                                           "The character file \"%1\" had the extended attributes %2, which a save "
                                           "cannot carry over: the system gives the new file its own, or keeps them "
                                           "for administrators.",
                                           "the file, the attributes' names"),
                                        {file, names}));
        }
        if (result.OtherNames == 1)
            saveWarnings_.push_back(Arg(Tr("CharacterFiles",
                                           "The character file \"%1\" had another name (a hard link), which still "
                                           "holds the character as it was before this save: saving writes a new file "
                                           "under this name only.",
                                           "the file"),
                                        {file}));
        else if (result.OtherNames > 1)
            saveWarnings_.push_back(Arg(Tr("CharacterFiles",
                                           "The character file \"%1\" had %2 other names (hard links), which still "
                                           "hold the character as it was before this save: saving writes a new file "
                                           "under this name only.",
                                           "the file, how many other names"),
                                        {file, std::to_string(result.OtherNames)}));
    };
    try {
        tell(ReplaceFileSafely(FileName, text, FileOptions));
    } catch (const EReplacedNotFlushed& e) {
        tell(e.Result);
        throw ECharacterFileSavedUnsafely(
            Arg(Tr("CharacterFiles", "Saved character file \"%1\", but %2.", "the file, what may not be safe yet"),
                {file, e.what()}));
    } catch (const std::runtime_error& e) {
        throw ECharacterFileError(
            Arg(Tr("CharacterFiles", "Cannot save character file \"%1\": %2.", "the file, what went wrong"),
                {file, e.what()}),
            ProblemOf(e));
    }
}

const std::vector<std::string>& THalvaneXMLDAO::SaveWarnings() const noexcept { return saveWarnings_; }

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::Load() {
    skipped_.clear();
    if (FileName.empty()) throw ECharacterFileError(Tr("CharacterFiles", "Cannot load a character file: no file was named."));
    std::string data;
    try {
        data = ReadFileLimited(FileName, MaxFileSize, FileOptions.FollowLinks);
    } catch (const std::runtime_error& e) {
        throw ECharacterFileError(
            Arg(Tr("CharacterFiles", "Cannot load character file \"%1\": %2.", "the file, what is wrong"),
                {Subject().File, e.what()}),
            ProblemOf(e));
    }
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromStream(std::istream& in) const {
    skipped_.clear();
    const TMessageSubject subject = Subject();
    std::string data;
    std::array<char, 65536> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        data.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (data.size() > MaxFileSize)
            throw ECharacterFileError(
                Arg(subject.Pick(Tr("CharacterFiles",
                                    "Cannot load character file \"%1\": it is larger than %2 MiB, far "
                                    "beyond any character; it was not read.",
                                    "the file, the largest size"),
                                 Tr("CharacterFiles",
                                    "Cannot load character data: it is larger than %2 MiB, far beyond "
                                    "any character; it was not read.",
                                    "the largest size")),
                    {subject.File, std::to_string(MaxFileSize / (1024 * 1024))}));
    }
    if (in.bad())
        throw ECharacterFileError(
            Arg(subject.Pick(
                    Tr("CharacterFiles", "Cannot load character file \"%1\": the data could not be read.", "the file"),
                    Tr("CharacterFiles", "Cannot load character data: the data could not be read.")),
                {subject.File}));
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromBuffer(std::string_view data) const {
    skipped_.clear();
    const TMessageSubject subject = Subject();
    if (data.size() > MaxFileSize)
        throw ECharacterFileError(
            Arg(subject.Pick(Tr("CharacterFiles",
                                "Cannot load character file \"%1\": it is larger than %2 MiB, far "
                                "beyond any character; it was not parsed.",
                                "the file, the largest size"),
                             Tr("CharacterFiles",
                                "Cannot load character data: it is larger than %2 MiB, far beyond any "
                                "character; it was not parsed.",
                                "the largest size")),
                {subject.File, std::to_string(MaxFileSize / (1024 * 1024))}));
    xmlstore::TReadResult read = xmlstore::ReadCharacterXml(data, subject, Written);
    skipped_ = std::move(read.Skipped);
    return std::move(read.Character);
}

const std::vector<std::string>& THalvaneXMLDAO::Skipped() const noexcept { return skipped_; }

} // namespace halvane
