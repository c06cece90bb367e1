#pragma once
// The JSON form of a character: everything a character file holds, as a JSON
// document for scripts and other programs, described by the JSON Schema
// docs/halvane-character.schema.json (installed in the program's data
// folder). Each document says what it is and which version of the form it
// follows: {"format": "halvane-character", "version": 1, ...}.
//
// The character file stays the one true format: the form is made from the
// document the store's writer makes, and read back by making that document
// again and handing it to the store's reader, so a file, its form and the
// file made from the form hold the same character, byte for byte.

#include "core/model/uHalvaneCharacter.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace halvane {

inline constexpr const char* JsonFormName = "halvane-character";
inline constexpr int JsonFormVersion = 1;

// A form that cannot become a character. Path is the JSON path of the
// value at fault ("$.resources.skills[2].level", "$" for the document);
// Reason says what is wrong, in the user's language.
class EJsonFormError : public std::runtime_error {
public:
    EJsonFormError(std::string path, std::string reason);
    const std::string& Path() const noexcept { return path_; }
    const std::string& Reason() const noexcept { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// The form of a character that a save can write (one Load would take back).
// Raises ECharacterFileError as a save would for one it cannot.
nlohmann::ordered_json CharacterToJsonForm(const THalvaneCharacter& character);

// The form as text: indented by two spaces, UTF-8, ending in a line feed.
std::string JsonFormText(const nlohmann::ordered_json& form);

// The character a form holds. Refuses, with EJsonFormError, what is not the
// form (not JSON, a value of the wrong type, a key the form does not have or
// lacks, another format or version, a text a character file cannot hold)
// and whatever Load would refuse in the file made from it or would leave
// out of the character (a name no catalogue knows, a portrait that is not
// base64), at the JSON path of the value it came from.
std::unique_ptr<THalvaneCharacter> CharacterFromJsonForm(std::string_view text);

} // namespace halvane
