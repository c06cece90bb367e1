#pragma once
// The limits a character keeps, each written once: the wizard refuses a buy
// with these answers, and the check of a whole record (a character loaded
// from a file, say) asks the same functions, so a limit changed here changes
// both. Each answers with the refusal to show, in the user's language, or
// with the empty text when the value keeps the limit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// What a concept's steps offer: attunements to celestials, songs and
// artifacts to every concept but the mundane, and songs of the corporeal
// realm only to mortals. With no concept every step is open.
bool ConceptTakesAttunements(std::optional<std::uint8_t> conceptRow) noexcept;
bool ConceptTakesSongs(std::optional<std::uint8_t> conceptRow) noexcept;
bool ConceptTakesArtifacts(std::optional<std::uint8_t> conceptRow) noexcept;
// The realm rows of the songs the concept takes, ascending.
std::vector<std::uint8_t> SongRealmsOf(std::optional<std::uint8_t> conceptRow);

std::string AttunementsRefusal(std::optional<std::uint8_t> conceptRow);
// For a servitor attunement that neither the character's superior nor any
// superior of its side offers.
std::string ServitorAttunementRefusal();
std::string SongRefusal(std::optional<std::uint8_t> conceptRow, std::uint8_t realm);
std::string ArtifactsRefusal(std::optional<std::uint8_t> conceptRow);
// A mortal has the body its concept gave it and buys no vessel.
std::string VesselsRefusal(std::optional<std::uint8_t> conceptRow);

std::string SkillLevelRefusal(std::int32_t level);
// Blanks around the text do not count: a specification of blanks is none.
std::string SkillSpecificationRefusal(bool required, std::string_view specification);
std::string SongLevelRefusal(std::int32_t level);

std::string VesselLevelRefusal(std::int32_t level);
std::string CharismaRefusal(std::int32_t level);
std::string RoleLevelRefusal(std::int32_t level);
std::string StatusRefusal(std::int32_t status, std::int32_t roleLevel);

std::string ServantClassRefusal(std::optional<std::int32_t> classRow);
std::string ServantLevelRefusal(std::int32_t level);

std::string ArtifactLevelRefusal(std::int32_t level);
// An ethereal artifact serves a skill, a celestial one holds a song.
std::string ArtifactBindingRefusal(std::uint8_t realm, bool hasSkill, bool hasSong);
std::string ReliquaryTypeRefusal(std::uint8_t realm, std::uint8_t reliquaryType);

std::string DiscordLevelRefusal(std::int32_t level);
// Unlike a skill's, a discord's specification counts as typed: one blank is one.
std::string DiscordSpecificationRefusal(bool required, std::string_view specification);

} // namespace halvane
