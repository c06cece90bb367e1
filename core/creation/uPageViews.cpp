/*
 * Builds the text, layouts and selector lists the wizard's pages show for one character, reading
 * the record through c_ and the TCharacterQueries ask_. Held resources become list lines through
 * translated patterns, while names keep the game's wording. The Inputs methods look a held
 * resource up by name in the catalogues so its row can be put back into a selector, leaving the
 * position unset when nothing matches. PriceOf is the one place rules run: it works on a copy of
 * the record in a fresh TCreationRules and reports the change in remaining points.
 */
#include "core/creation/uPageViews.h"

#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCreationRules.h"
#include "core/text/uNameSounds.h"
#include "core/text/uTranslation.h"

#include <stdexcept>

namespace halvane {

namespace {

// Realm names for lines of text; a realm no table row names prints as nothing
// rather than reading past the table.
std::string RealmName(std::uint8_t realm) {
    // An index at or past the end of Realms gives the empty text.
    return realm < Realms.size() ? std::string(Realms[realm]) : std::string();
}

std::string Decimal(std::int64_t value) { return std::to_string(value); }

// "Corporeal Song of Healing": the realm and the song keep the game's names.
// A language that elides before a vowel ("Chant d'Attraction") gets the
// pattern for such a name apart.
std::string SongOf(std::uint8_t realm, const std::string& name) {
    // Both calls share the source text and differ only in the third argument, so a language can
    // give the vowel case its own pattern.
    return Arg(StartsWithVowel(name) ? Tr("TPageViews", "%1 Song of %2",
                                          "a realm and a song whose name starts with a vowel, both the game's names")
                                     : Tr("TPageViews", "%1 Song of %2", "a realm and a song, both the game's names"),
               {RealmName(realm), name});
}

// A held skill's or discord's line: the detail in brackets shows only where one is required.
std::string SpecifiedLine(const std::string& name, bool specificationRequired, const std::string& specification,
                          std::int32_t level) {
    // Without a required specification the bracket is left out entirely, even if a specification
    // text is stored.
    return specificationRequired
               ? Arg(Tr("TPageViews", "%1 (%2) - Lvl: %3", "a skill or discord, its specification, its level"),
                     {name, specification, Decimal(level)})
               : Arg(Tr("TPageViews", "%1 - Lvl: %2", "a skill or discord and its level"), {name, Decimal(level)});
}

} // namespace

// Each digit is negated separately instead of the whole value, so the most negative value never
// overflows. Since C++ remainders keep the sign, -123 yields 3, 2, 1, then '-', reversed to
// "-123".
std::string HitsText(THitsValue value) {
    // Zero would leave the loop with no digits at all.
    if (value == 0) return "0";
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        const int digit = static_cast<int>(value % 10);
        digits.push_back(static_cast<char>('0' + (negative ? -digit : digit)));
        value /= 10;
    }
    if (negative) digits.push_back('-');
    return {digits.rbegin(), digits.rend()};
}

// Only three steps depend on the layout's flags; every other existing step is always visible, and
// any number outside Steps gives false.
bool TConceptLayout::TabVisible(std::int32_t step) const noexcept {
    switch (step) {
    case StepAttunements: return AttunementsTab;
    case StepSongs: return SongsTab;
    case StepArtifacts: return ArtifactsTab;
    default: return step >= 0 && step < static_cast<std::int32_t>(Steps.size());
    }
}

// A celestial concept keeps kind, word and superior shown, with Remnant hiding only the word. Any
// other concept hides all three and shows the mortal superior instead.
TConceptLayout TPageViews::ConceptLayout() const noexcept {
    TConceptLayout layout;
    const auto& concept_ = c_.Concept;
    // No concept leaves every field at its default, including Designed.
    if (!concept_) return layout;
    layout.Designed = false;
    const std::uint8_t row = *concept_;
    // A step the concept does not offer still shows while the record holds
    // something of it (from a file), so that it can be removed there.
    layout.AttunementsTab = ask_.StepOffered(StepAttunements);
    layout.SongsTab = ask_.StepOffered(StepSongs);
    layout.ArtifactsTab = ask_.StepOffered(StepArtifacts);
    if (IsCelestialConcept(row)) {
        if (row == ConceptRow::Remnant) layout.WordShown = false;
        return layout;
    }
    layout.KindShown = layout.WordShown = layout.SuperiorShown = false;
    layout.MortalSuperiorShown = true;
    return layout;
}

// A resource counts as lost unless it is both Granted and costs 0; a granted resource with a
// nonzero cost is listed.
std::vector<std::string> TPageViews::LostWithConcept() const {
    std::vector<std::string> names;
    for (const TResource* r : c_.Resources)
        if (!r->Granted || r->GetCost() != 0) names.push_back(r->Name);
    return names;
}

// The purchase never touches the real record. Held is true when the resource count did not change.
// Change is the drop in remaining points: 20 before and 14 after gives 6, "costs 6"; 10 before and
// 16 after gives -6, "gives 6 back".
std::optional<TPrice> TPageViews::PriceOf(const std::function<std::string(TCreationRules&)>& buy) const {
    TCreationRules trial;
    trial.ReplaceCharacter(CopyCharacter(c_));
    const std::int64_t before = trial.RemainingResourcePoints();
    const std::int32_t held = trial.Character().Resources.Count();
    // Any nonempty refusal means the purchase would be refused, so no price is given.
    if (!buy(trial).empty()) return std::nullopt;
    return TPrice{trial.Character().Resources.Count() == held, before - trial.RemainingResourcePoints()};
}

std::string TPageViews::PriceText(const TPrice& price) {
    // The magnitude only; the sign is expressed by the wording chosen below.
    const std::string points = Decimal(price.Change < 0 ? -price.Change : price.Change);
    // A change to something already held shows an explicit sign, as "+2" or "-3".
    if (price.Held) {
        if (price.Change == 0) return Tr("TPageViews", "changes nothing in the cost");
        return Arg(Tr("TPageViews", "changes the cost by %1", "a signed number of resource points: +2, -3"),
                   {(price.Change > 0 ? "+" : "-") + points});
    }
    if (price.Change == 0) return Tr("TPageViews", "costs nothing");
    if (price.Change < 0) return Arg(Tr("TPageViews", "gives %1 back", "resource points a discord gives back"), {points});
    return Arg(Tr("TPageViews", "costs %1", "resource points a purchase takes"), {points});
}

std::vector<TOwnedLine<TAttunement>> TPageViews::OwnedAttunements() const {
    std::vector<TOwnedLine<TAttunement>> lines;
    for (const TAttunement* a : ask_.ResourcesOf<TAttunement>()) lines.push_back({a->Name, a});
    return lines;
}

// The first RealmSongCount catalogue songs are filtered by realm and named with their realm. Realm
// 0 also gets every song from RealmSongCount to SongCount, by bare name.
std::vector<std::string> TPageViews::SongChoices(std::uint8_t realm) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < RealmSongCount; ++i) {
        const TSong* song = Songs()[i];
        if (song->Realm == realm) out.push_back(SongOf(song->Realm, song->Name));
    }
    if (realm == 0)
        for (std::size_t i = RealmSongCount; i < SongCount; ++i) out.push_back(Songs()[i]->Name);
    return out;
}

std::vector<TOwnedLine<TSong>> TPageViews::OwnedSongs() const {
    std::vector<TOwnedLine<TSong>> lines;
    for (const TSong* song : ask_.ResourcesOf<TSong>())
        lines.push_back({Arg(Tr("TPageViews", "%1 - Lvl: %2", "a skill or discord and its level"),
                             {SongOf(song->Realm, song->Name), Decimal(song->Level)}),
                         song});
    return lines;
}

TSongInputs TPageViews::SongInputsFor(const TSong& song) const {
    TSongInputs inputs;
    inputs.Realm = song.Realm;
    // The search runs over SongNames, capped at the number of choices the realm's selector lists;
    // a name past that cap leaves SongPosition unset.
    const std::size_t offered = SongChoices(song.Realm).size();
    for (std::size_t row = 0; row < SongNames.size() && row < offered; ++row)
        if (SongNames[row] == song.Name) {
            inputs.SongPosition = static_cast<std::int32_t>(row);
            break;
        }
    inputs.Level = Decimal(song.Level);
    return inputs;
}

std::vector<std::string> TPageViews::SkillChoices() const {
    std::vector<std::string> out;
    for (const TSkill* skill : Skills()) out.push_back(skill->Name);
    return out;
}

// Bit row of Attributes selects AttributeNames[row]. The patterns fold from the left: with the
// English patterns, A, B, C give "A, B" and then "A, B or C".
std::string TPageViews::AttributeText(const TSkill& skill) {
    std::vector<std::string_view> names;
    for (std::size_t row = 0; row < AttributeNames.size(); ++row)
        if ((skill.Attributes & (1u << row)) != 0) names.push_back(AttributeNames[row]);
    if (names.empty()) return {};
    // The characteristics keep the game's names; the words between them are
    // the language's, as a whole pattern ("%1 oder %2").
    std::string text(names.front());
    for (std::size_t i = 1; i < names.size(); ++i)
        text = Arg(i + 1 == names.size()
                       ? Tr("TPageViews", "%1 or %2", "characteristics a skill may use: the first ones, the last one")
                       : Tr("TPageViews", "%1, %2", "characteristics a skill may use: the first ones, the next one"),
                   {text, names[i]});
    return text;
}

TSkillDetails TPageViews::SkillDetails(std::int32_t position) const {
    // Positions outside the skill catalogue throw EListError carrying the position.
    if (position < 0 || position >= static_cast<std::int32_t>(SkillCount)) throw EListError(position);
    const TSkill& skill = *Skills()[static_cast<std::size_t>(position)];
    return {skill.SpecificationRequired, AttributeText(skill), Decimal(skill.Default)};
}

std::vector<TOwnedLine<TSkill>> TPageViews::OwnedSkills() const {
    std::vector<TOwnedLine<TSkill>> lines;
    for (const TSkill* skill : ask_.ResourcesOf<TSkill>())
        lines.push_back({SpecifiedLine(skill->Name, skill->SpecificationRequired, skill->Specification, skill->Level),
                         skill});
    return lines;
}

// The first catalogue skill with the same name wins. If none matches, SkillPosition and Details
// stay unset, so the selector keeps its current row.
TSkillInputs TPageViews::SkillInputsFor(const TSkill& skill) const {
    TSkillInputs inputs;
    for (std::size_t p = 0; p < SkillCount; ++p)
        if (Skills()[p]->Name == skill.Name) {
            inputs.SkillPosition = static_cast<std::int32_t>(p);
            inputs.Details = SkillDetails(static_cast<std::int32_t>(p));
            break;
        }
    if (skill.SpecificationRequired) inputs.Specification = skill.Specification;
    inputs.Level = Decimal(skill.Level);
    return inputs;
}

// Charisma and Role are dereferenced without a check, so every held vessel listed here must have
// both.
std::vector<TOwnedLine<TVessel>> TPageViews::OwnedVessels() const {
    std::vector<TOwnedLine<TVessel>> lines;
    for (const TVessel* v : ask_.ResourcesOf<TVessel>())
        lines.push_back({Arg(Tr("TPageViews", "%1 - Lvl: %2 / Cha: %3 / Role: %4 / Status: %5",
                                "a vessel: its name, level, charisma, role level and status"),
                             {v->Name, Decimal(v->Level), Decimal(v->Charisma->Level), Decimal(v->Role->Level),
                              Decimal(v->Role->Status)}),
                         v});
    return lines;
}

std::vector<TOwnedLine<TServant>> TPageViews::OwnedServants() const {
    std::vector<TOwnedLine<TServant>> lines;
    for (const TServant* s : ask_.ResourcesOf<TServant>())
        lines.push_back({Arg(Tr("TPageViews", "%1 - Lvl: %2 / Cls: %3", "a servant: its name, level and class"),
                             {s->Name, Decimal(s->Level), Decimal(s->ServantClass + 1)}),
                         s});
    return lines;
}

// Servant mode swaps the vessel fields for the class. A mortal concept fixes the description,
// hides level, role level and Remove, and turns Buy into Alter. Any other concept keeps the
// defaults.
std::optional<TVesselEditorLayout> TPageViews::VesselEditorLayout(TVesselMode mode) const {
    const auto& concept_ = c_.Concept;
    if (!concept_) return std::nullopt;
    TVesselEditorLayout layout;
    if (mode == TVesselMode::Servant) {
        layout.CharismaShown = layout.RoleLevelShown = layout.StatusShown = false;
        layout.ClassShown = true;
        layout.BuyCaption = Tr("TPageViews", "Buy Servant");
        layout.RemoveCaption = Tr("TPageViews", "Remove Servant");
    } else if (IsMortalConcept(*concept_)) {
        layout.DescriptionEditable = false;
        const TVessel* body = ask_.FindMortalVessel();
        // Without a held mortal vessel the box shows the default MortalVesselName.
        layout.Description = body != nullptr ? body->Name : std::string(MortalVesselName);
        layout.LevelShown = layout.RoleLevelShown = false;
        layout.BuyCaption = Tr("TPageViews", "Alter Vessel");
        layout.RemoveShown = false;
        layout.RemoveCaption = Tr("TPageViews", "Remove Vessel");
    } else {
        layout.BuyCaption = Tr("TPageViews", "Buy Vessel");
        layout.RemoveCaption = Tr("TPageViews", "Remove Vessel");
    }
    return layout;
}

TVesselInputs TPageViews::VesselInputsFor(const TVessel& vessel) {
    return {vessel.Name, Decimal(vessel.Level), Decimal(vessel.Charisma->Level), Decimal(vessel.Role->Level),
            Decimal(vessel.Role->Status)};
}

TServantInputs TPageViews::ServantInputsFor(const TServant& servant) {
    return {servant.Name, Decimal(servant.Level), servant.ServantClass};
}

// Every catalogue song is listed, so a position here is its index in Songs(), the index that
// ArtifactInputsFor searches for.
std::vector<std::string> TPageViews::ArtifactSongChoices() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < SongCount; ++i) {
        const TSong* song = Songs()[i];
        out.push_back(i < RealmSongCount ? SongOf(song->Realm, song->Name) : song->Name);
    }
    return out;
}

std::vector<TOwnedLine<TArtifact>> TPageViews::OwnedArtifacts() const {
    std::vector<TOwnedLine<TArtifact>> lines;
    for (const TArtifact* a : ask_.ResourcesOf<TArtifact>())
        lines.push_back({Arg(Tr("TPageViews", "%1 (%2 Artifact) - Lvl: %3", "an artifact: its name, realm and level"),
                             {a->Name, RealmName(a->Realm), Decimal(a->Level)}),
                         a});
    return lines;
}

TArtifactInputs TPageViews::ArtifactInputsFor(const TArtifact& artifact) const {
    TArtifactInputs inputs;
    inputs.Realm = artifact.Realm;
    inputs.Description = artifact.Name;
    inputs.Level = Decimal(artifact.Level);
    // A skill is looked up only for realm 1 and a song only for realm 2; artifacts of other realms
    // leave both selectors as they were.
    if (artifact.Realm == 1 && artifact.Skill != nullptr)
        for (std::size_t p = 0; p < SkillCount; ++p)
            if (Skills()[p]->Name == artifact.Skill->Name) {
                inputs.SkillPosition = static_cast<std::int32_t>(p);
                break;
            }
    if (artifact.Realm == 2) {
        if (artifact.Song != nullptr)
            for (std::size_t p = 0; p < SongCount; ++p)
                if (Songs()[p]->Name == artifact.Song->Name && Songs()[p]->Realm == artifact.Song->Realm) {
                    inputs.SongPosition = static_cast<std::int32_t>(p);
                    break;
                }
        // ReliquaryType 1 and 2 both count as a reliquary; only 2 also allows essence to be drawn.
        inputs.IsReliquary = artifact.ReliquaryType == 1 || artifact.ReliquaryType == 2;
        inputs.EssenceCanBeDrawn = artifact.ReliquaryType == 2;
    }
    return inputs;
}

std::vector<std::string> TPageViews::DiscordChoices(std::uint8_t realm) const {
    // Each realm's discords form one contiguous slice of the catalogue, from Offset for Count
    // rows.
    const TCatalogueRows rows = DiscordRowsOf(realm);
    std::vector<std::string> out;
    for (std::int32_t r = rows.Offset; r < rows.Offset + rows.Count; ++r)
        out.push_back(Discords()[static_cast<std::size_t>(r)]->Name);
    return out;
}

bool TPageViews::DiscordSpecificationNeeded(std::uint8_t realm, std::int32_t position) const {
    const TCatalogueRows rows = DiscordRowsOf(realm);
    // The position is relative to the realm's slice, not to the whole catalogue.
    if (position < 0 || position >= rows.Count) throw EListError(position);
    return Discords()[static_cast<std::size_t>(rows.Offset + position)]->SpecificationRequired;
}

std::vector<TOwnedLine<TDiscord>> TPageViews::OwnedDiscords() const {
    std::vector<TOwnedLine<TDiscord>> lines;
    for (const TDiscord* d : ask_.ResourcesOf<TDiscord>())
        lines.push_back({SpecifiedLine(d->Name, d->SpecificationRequired, d->Specification, d->Level), d});
    return lines;
}

TDiscordInputs TPageViews::DiscordInputsFor(const TDiscord& discord) const {
    TDiscordInputs inputs;
    inputs.Realm = discord.Realm;
    // Only realms up to 2 are searched. For any other realm DiscordPosition stays unset, but the
    // specification and level are still filled in.
    if (discord.Realm <= 2) {
        const TCatalogueRows rows = DiscordRowsOf(discord.Realm);
        for (std::int32_t p = 0; p < rows.Count; ++p) {
            const TDiscord* entry = Discords()[static_cast<std::size_t>(rows.Offset + p)];
            if (entry->Name == discord.Name) {
                inputs.DiscordPosition = p;
                inputs.SpecificationRequired = entry->SpecificationRequired;
                break;
            }
        }
    }
    inputs.Specification = discord.Specification;
    inputs.Level = Decimal(discord.Level);
    return inputs;
}

} // namespace halvane
