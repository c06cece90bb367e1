/*
 * Holds the creation rules as small checks that each return a translated refusal, or empty text
 * when the choice is allowed, so callers test for emptiness. The concept checks decide whether a
 * concept takes attunements, songs, artifacts or vessels and which song realms it reaches, a
 * missing concept allowing everything so nothing is refused before one is chosen. The remaining
 * checks compare one level or choice to fixed bounds. None keeps state, and each may be called in
 * any order.
 */
#include "core/creation/uCreationLimits.h"

#include "core/creation/uCreationRules.h"
#include "core/rules/uHalvaneSystem.h"
#include "core/text/uTranslation.h"

namespace halvane {

namespace {

std::string ConceptName(std::optional<std::uint8_t> conceptRow) {
    // Empty text for no concept or a row past the table.
    return conceptRow && *conceptRow < Concepts.size() ? std::string(Concepts[*conceptRow]) : std::string();
}

} // namespace

bool ConceptTakesAttunements(std::optional<std::uint8_t> conceptRow) noexcept {
    // Only celestial concepts, or no concept yet, take attunements.
    return !conceptRow || IsCelestialConcept(*conceptRow);
}

bool ConceptTakesSongs(std::optional<std::uint8_t> conceptRow) noexcept {
    // Of all concepts only the Mundane one is refused songs.
    return !conceptRow || *conceptRow != ConceptRow::Mundane;
}

bool ConceptTakesArtifacts(std::optional<std::uint8_t> conceptRow) noexcept {
    return !conceptRow || *conceptRow != ConceptRow::Mundane;
}

std::vector<std::uint8_t> SongRealmsOf(std::optional<std::uint8_t> conceptRow) {
    // A mortal reaches the corporeal realm only; every other concept, or none, reaches all three.
    if (conceptRow && IsMortalConcept(*conceptRow)) return {0};
    return {0, 1, 2};
}

std::string AttunementsRefusal(std::optional<std::uint8_t> conceptRow) {
    if (ConceptTakesAttunements(conceptRow)) return {};
    return Arg(Tr("TCreationLimits", "%1 characters take no attunements.", "a concept, the game's name"),
               {ConceptName(conceptRow)});
}

std::string ServitorAttunementRefusal() {
    return Tr("TCreationLimits", "Neither your superior nor any superior of your side offers this attunement.");
}

std::string SongRefusal(std::optional<std::uint8_t> conceptRow, std::uint8_t realm) {
    // The concept is judged before the realm, so a Mundane concept always hears it takes no songs,
    // whichever realm is asked.
    if (!ConceptTakesSongs(conceptRow))
        return Arg(Tr("TCreationLimits", "%1 characters take no songs.", "a concept, the game's name"),
                   {ConceptName(conceptRow)});
    for (const std::uint8_t allowed : SongRealmsOf(conceptRow))
        if (allowed == realm) return {};
    return Arg(Tr("TCreationLimits", "%1 characters take corporeal songs only.", "a concept, the game's name"),
               {ConceptName(conceptRow)});
}

std::string ArtifactsRefusal(std::optional<std::uint8_t> conceptRow) {
    if (ConceptTakesArtifacts(conceptRow)) return {};
    return Arg(Tr("TCreationLimits", "%1 characters take no artifacts.", "a concept, the game's name"),
               {ConceptName(conceptRow)});
}

std::string VesselsRefusal(std::optional<std::uint8_t> conceptRow) {
    // Only mortals are refused vessels, since they keep the body they were born with.
    if (!conceptRow || !IsMortalConcept(*conceptRow)) return {};
    return Arg(Tr("TCreationLimits", "%1 characters have the body they were born with and buy no vessel.",
                  "a concept, the game's name"),
               {ConceptName(conceptRow)});
}

std::string SkillLevelRefusal(std::int32_t level) {
    // Zero is refused as well as negative levels.
    return level <= 0 ? Tr("TCreationRules", "The skill level must be greater than 0.") : std::string();
}

std::string SkillSpecificationRefusal(bool required, std::string_view specification) {
    // The specification is trimmed first, so one made only of spaces counts as missing.
    return required && TrimText(specification).empty()
               ? Tr("TCreationRules", "You must detail a specification for this skill.")
               : std::string();
}

std::string SongLevelRefusal(std::int32_t level) {
    return level < 1 ? Tr("TCreationRules", "The song level must be greater than 0.") : std::string();
}

std::string VesselLevelRefusal(std::int32_t level) {
    return level < 1 ? Tr("TCreationRules", "You must take at least 1 level on each vessel.") : std::string();
}

std::string CharismaRefusal(std::int32_t level) {
    // Allowed range is -2 to 3, both ends included.
    return level > 3 || level < -2 ? Tr("TCreationRules", "You cannot take more than 3 and less than -2 points on charisma.")
                                   : std::string();
}

std::string RoleLevelRefusal(std::int32_t level) {
    return level < 0 ? Tr("TCreationRules", "You cannot take a role level lesser than 0.") : std::string();
}

std::string StatusRefusal(std::int32_t status, std::int32_t roleLevel) {
    // A status equal to the role level is allowed.
    return status > roleLevel ? Tr("TCreationRules", "You cannot take a status greater than your role level.")
                               : std::string();
}

std::string ServantClassRefusal(std::optional<std::int32_t> classRow) {
    // A missing class and a row outside ServantClasses are refused alike.
    return !classRow || *classRow < 0 || *classRow >= static_cast<std::int32_t>(ServantClasses.size())
               ? Tr("TCreationRules", "You must choose a servant class!")
               : std::string();
}

std::string ServantLevelRefusal(std::int32_t level) {
    return level < 1 ? Tr("TCreationRules", "You must take at least 1 level on each servant.") : std::string();
}

std::string ArtifactLevelRefusal(std::int32_t level) {
    return level < 1 ? Tr("TCreationRules", "You must take at least 1 level on an artifact.") : std::string();
}

std::string ArtifactBindingRefusal(std::uint8_t realm, bool hasSkill, bool hasSong) {
    // Realm 1 needs a skill and realm 2 a song; realm 0 needs neither.
    if (realm == 1 && !hasSkill) return Tr("TCreationRules", "You must choose a skill.");
    if (realm == 2 && !hasSong) return Tr("TCreationRules", "You must choose a song.");
    return {};
}

std::string ReliquaryTypeRefusal(std::uint8_t realm, std::uint8_t reliquaryType) {
    // Celestial artifacts take types 0 to 2; any other realm takes only 0.
    if (realm == 2 && reliquaryType > 2)
        return Tr("TCreationLimits",
                  "A celestial artifact is no reliquary (type 0), a reliquary (type 1) or a reliquary whose essence "
                  "can be drawn (type 2).");
    if (realm != 2 && reliquaryType != 0) return Tr("TCreationLimits", "Only a celestial artifact can be a reliquary.");
    return {};
}

std::string DiscordLevelRefusal(std::int32_t level) {
    // Levels 1 to 6 inclusive pass.
    return level < 1 || level > 6
               ? Tr("TCreationRules", "The discord level must be greater than 0 and lesser than 6 (included).")
               : std::string();
}

std::string DiscordSpecificationRefusal(bool required, std::string_view specification) {
    // Unlike the skill's check, the specification is not trimmed here, so spaces alone pass.
    return required && specification.empty() ? Tr("TCreationRules", "You must detail a specification for this discord.")
                                              : std::string();
}

} // namespace halvane
