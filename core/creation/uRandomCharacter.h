#pragma once
// Random characters: a complete, legal character from a seed, made the way a
// player makes one, step by step through TCreationRules' own operations, so
// that what the rules refuse the generator cannot make either.
//
// The same request gives the same character, byte for byte when saved, on
// every machine and build: the numbers come from std::mt19937_64, whose
// output the language fixes, through distributions of our own (the
// standard library's differ between implementations).

#include "core/creation/uCreationRules.h"
#include "core/model/uHalvaneCharacter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace halvane {

struct TRandomCharacterRequest {
    std::uint64_t Seed = 0;
    // Rows of Concepts, CelestialKinds and SuperiorNames. A kind or superior
    // the concept (and kind) does not offer is refused; none: chosen at random.
    std::optional<std::uint8_t> Concept;
    std::optional<std::uint8_t> Kind;
    std::optional<std::uint8_t> Superior;
    // None: a name from the side's own syllables.
    std::optional<std::string> Name;
};

// Builds the character in rules, starting from an empty record. Draws only
// among the concepts, kinds and superiors the request allows. Throws
// std::invalid_argument, with RandomRequestProblem's words, for a request no
// character can meet (a kind or a superior the concept does not offer), and
// std::logic_error should the rules
// refuse a step the generator took or leave points unspent, which would be a
// fault of the generator.
void BuildRandomCharacter(TCreationRules& rules, const TRandomCharacterRequest& request);

// The same, as a record of its own.
std::unique_ptr<THalvaneCharacter> MakeRandomCharacter(const TRandomCharacterRequest& request);

// Why no character can be made for the request ("an Angel cannot have the
// kind Djinn"), or the empty text when every seed makes one.
std::string RandomRequestProblem(const TRandomCharacterRequest& request);

// The row of a concept, kind or superior by its name, ignoring case; none
// when no row has it.
std::optional<std::uint8_t> ConceptRowByName(std::string_view name);
std::optional<std::uint8_t> KindRowByName(std::string_view name);
std::optional<std::uint8_t> SuperiorRowByName(std::string_view name);

// A name made of the syllables of a side: flowing for the angelic side,
// harsh for the demonic one, a given name and a family name for mortals.
enum class TNameStyle { Angelic, Demonic, Mortal };
std::string RandomName(TNameStyle style, std::uint64_t seed);

} // namespace halvane
