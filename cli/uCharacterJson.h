#pragma once
// A character record as one JSON object, for scripts and for checking files
// from outside. Keys keep the order in which they are listed.

#include "core/model/uHalvaneCharacter.h"

#include <nlohmann/json.hpp>

#include <string>

namespace halvane {

nlohmann::ordered_json CharacterToJson(const THalvaneCharacter& character);

// A file as the commands' JSON names it: {"file": NAME} where the name is
// UTF-8, as JSON must be. Other names (a folder from an old system, a name
// of Latin-1 bytes) are shown as messages show them ("\xE9"), with their
// bytes exactly in "file_hex", two hexadecimal digits a byte.
nlohmann::ordered_json FileJson(const std::string& file);

} // namespace halvane
