#pragma once
// What random is asked for, and the options that ask it.

#include "core/creation/uRandomCharacter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvane {

class TOptionParser;

struct TRandomOptions {
    TRandomCharacterRequest Request;
    std::optional<std::uint64_t> Seed;
    std::optional<std::uint64_t> Count;
    bool Pdf = false;
    std::optional<std::string> Roster;
    std::string Out;
};

// Declares random's options on parser, each checking its value, in the
// order given, and setting it in options. Without a painter, --pdf and
// --roster are refused, and the help leaves them out.
void DeclareRandomOptions(TOptionParser& parser, TRandomOptions& options, bool withPainter);

} // namespace halvane
