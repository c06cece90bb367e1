/*
 * Answers read-only questions about one record and about the catalogues. The free functions read
 * catalogue tables: each realm's discord rows, checked and computed once, song counts, a song
 * lookup, and saturation to 32 bits. TCharacterQueries keeps a reference to the record and derives
 * from it the kind and superior choices of its concept and side, whether a step applies, the point
 * budgets and what remains of them, hit values in 128 bits, and which held resource matches an
 * identity. Since it only stores a reference, a query object must not outlive the record it reads.
 */
#include "core/creation/uCharacterQueries.h"

#include "core/creation/uCreationLimits.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace halvane {

// A throw from the initialising lambda leaves the static unset, so the next call checks again.
// Realms 0, 0, 1, 0 in catalogue order throw at row 3, where offset 0 plus count 2 is not 3.
TCatalogueRows DiscordRowsOf(std::uint8_t realm) {
    // Every catalogue discord carries its realm, and each realm's stand
    // together in it: the rows are read off the catalogue once.
    static const std::array<TCatalogueRows, Realms.size()> rows = [] {
        std::array<TCatalogueRows, Realms.size()> found{};
        std::array<bool, Realms.size()> seen{};
        for (std::size_t row = 0; row < DiscordCount; ++row) {
            const std::uint8_t r = Discords()[row]->Realm;
            if (r >= found.size()) throw std::logic_error("a catalogue discord has no realm of the table");
            // The first row of a realm fixes its offset; the count grows row by row.
            if (!seen[r]) found[r].Offset = static_cast<std::int32_t>(row);
            seen[r] = true;
            if (found[r].Offset + found[r].Count != static_cast<std::int32_t>(row))
                throw std::logic_error("the catalogue's discords of a realm do not stand together");
            ++found[r].Count;
        }
        return found;
    }();
    // The table is built before the realm is checked, so a bad catalogue throws logic_error even
    // for a bad realm.
    if (realm >= rows.size()) throw std::out_of_range("realm " + std::to_string(realm) + " is not 0, 1 or 2");
    return rows[realm];
}

std::size_t SongCountOf(std::uint8_t realm) noexcept {
    // Realm 0 counts every name of SongNames, any other realm only SongsOfEveryRealm; a realm past
    // the table gets the latter too.
    return SongsOfEveryRealm + (realm == 0 ? SongNames.size() - SongsOfEveryRealm : 0);
}

const TSong* CatalogueSong(const std::string& name, std::uint8_t realm) {
    // The first catalogue song matching both name and realm, or nullptr.
    for (const TSong* song : Songs())
        if (song->Name == name && song->Realm == realm) return song;
    return nullptr;
}

std::int32_t ClampTo32(std::int64_t value) noexcept {
    // 3,000,000,000 gives 2,147,483,647; -3,000,000,000 gives -2,147,483,648.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// ---------------------------------------------------------------- concept

std::vector<std::uint8_t> TCharacterQueries::KindChoices() const {
    // Without a concept there is nothing to choose from.
    if (!c_.Concept) return {};
    return KindRowsOf(*c_.Concept);
}

bool TCharacterQueries::IsAngelicSide() const noexcept {
    // Only celestials choose a superior by side; a mortal's allegiance does not count here.
    return c_.Concept && IsCelestialConcept(*c_.Concept) && SideOf(c_.Concept, c_.CelestialKind) == TSide::Angelic;
}

std::vector<std::uint8_t> TCharacterQueries::SuperiorChoices() const {
    // A mortal, or a record without a concept, chooses no superior.
    if (!c_.Concept || !IsCelestialConcept(*c_.Concept)) return {};
    return SuperiorRowsOf(SideOf(c_.Concept, c_.CelestialKind));
}

// Matches by name, not by row; nullopt both when there is no superior and when it is not among the
// choices, which StepProblems reads as a superior of the other side.
std::optional<std::int32_t> TCharacterQueries::SuperiorChoicePosition() const {
    const TSuperior* superior = c_.Superior();
    if (superior == nullptr) return std::nullopt;
    const std::vector<std::uint8_t> rows = SuperiorChoices();
    for (std::size_t p = 0; p < rows.size(); ++p)
        if (SuperiorNames[rows[p]] == superior->Name) return static_cast<std::int32_t>(p);
    return std::nullopt;
}

bool TCharacterQueries::StepOffered(std::int32_t step) const noexcept {
    // A step outside the table is never offered; steps other than the three below always are.
    if (step < 0 || step >= static_cast<std::int32_t>(Steps.size())) return false;
    // The null pointer passed in carries only the type to test the resources against.
    const auto holds = [this](auto* kind) {
        using TKind = std::remove_pointer_t<decltype(kind)>;
        for (const TResource* r : c_.Resources)
            if (dynamic_cast<const TKind*>(r) != nullptr) return true;
        return false;
    };
    switch (step) {
    case StepAttunements: return ConceptTakesAttunements(c_.Concept) || holds(static_cast<TAttunement*>(nullptr));
    case StepSongs: return ConceptTakesSongs(c_.Concept) || holds(static_cast<TSong*>(nullptr));
    case StepArtifacts: return ConceptTakesArtifacts(c_.Concept) || holds(static_cast<TArtifact*>(nullptr));
    default: return true;
    }
}

// The body is the vessel the concept granted, whatever its name: the wizard
// names it "Mortal Vessel", and a file may call it anything ("Human"); the
// reader marks a mortal's one vessel as granted.
const TVessel* TCharacterQueries::FindMortalVessel() const noexcept {
    // The first granted vessel in list order, whatever its name.
    for (const TResource* resource : c_.Resources)
        if (const auto* vessel = dynamic_cast<const TVessel*>(resource); vessel && vessel->Granted) return vessel;
    return nullptr;
}

// ------------------------------------------------------------ forces, points

std::int64_t TCharacterQueries::RemainingForces() const {
    if (!c_.Concept) return 0;
    // at() throws std::out_of_range for a concept past StartingForces, which StillToDo checks
    // before calling.
    return std::int64_t{StartingForces.at(*c_.Concept)} - c_.TotalForces();
}

std::int64_t TCharacterQueries::CharacteristicPoints(std::int32_t group) const {
    // Four points per force: 3 forces give 12.
    return 4 * std::int64_t{c_.GetForces(group).Forces};
}

std::int64_t TCharacterQueries::RemainingCharacteristicPoints(std::int32_t group) const {
    const TForces& forces = c_.GetForces(group);
    // 12 points with characteristics of 5 and 4 leave 3; overspending gives a negative number.
    return CharacteristicPoints(group) - forces.Characteristic1 - forces.Characteristic2;
}

std::optional<THitsValue> TCharacterQueries::BodyHits() const {
    if (!c_.Concept) return std::nullopt;
    const THitsValue forces = c_.CorporealForces.Forces;
    const THitsValue strength = c_.CorporealForces.Characteristic1;
    // A celestial has forces times strength: 3 forces and strength 4 give 12; a mortal with a body
    // of level 2 gives 3 × 2 × 4 = 24.
    if (IsCelestialConcept(*c_.Concept)) return forces * strength;
    // A mortal without its body (only a hand-edited file) counts the body's
    // levels as its corporeal forces, as the wizard would have kept them.
    const TVessel* body = FindMortalVessel();
    const THitsValue bodyLevel = body != nullptr ? THitsValue{body->Level} : forces;
    return forces * bodyLevel * strength;
}

THitsValue TCharacterQueries::MindHits() const noexcept {
    // Forces times the first ethereal characteristic, in 128 bits.
    return THitsValue{c_.EtherealForces.Forces} * c_.EtherealForces.Characteristic1;
}

THitsValue TCharacterQueries::SoulHits() const noexcept {
    return THitsValue{c_.CelestialForces.Forces} * c_.CelestialForces.Characteristic1;
}

std::int32_t TCharacterQueries::SettledResourcePoints() const noexcept {
    // The budget is stored and saved as a 32-bit number; forces beyond any
    // game's reach saturate rather than wrap into a wrong budget.
    return ClampTo32(4 * c_.TotalForces());
}

// Exact equality: changing the forces after leaving their step unsettles the budget until they are
// left again.
bool TCharacterQueries::ResourcePointsSettled() const noexcept { return c_.ResourcePoints == SettledResourcePoints(); }

std::int64_t TCharacterQueries::RemainingResourcePoints() const noexcept {
    // A budget of 36 with 5 granted, less 38 spent, leaves 3.
    return std::int64_t{c_.ResourcePoints} + c_.TotalExperience() - c_.TotalResourceCost();
}

std::int64_t TCharacterQueries::UnspentExperience() const noexcept {
    // 3 left with 5 granted gives 3; 8 left gives 5; a negative remainder, or no grants, gives 0.
    return std::clamp<std::int64_t>(RemainingResourcePoints(), 0, std::max<std::int64_t>(0, c_.TotalExperience()));
}

// ---------------------------------------------------------- what it holds

std::vector<std::uint8_t> TCharacterQueries::SongRealmChoices() const { return SongRealmsOf(c_.Concept); }

const TSong* TCharacterQueries::FindSong(const std::string& name, std::uint8_t realm) const {
    // Each finder returns the first match in list order, or nullptr.
    for (const TSong* song : ResourcesOf<TSong>())
        if (song->Name == name && song->Realm == realm) return song;
    return nullptr;
}

const TSkill* TCharacterQueries::FindSkill(const std::string& name, const std::string& specification) const {
    // Two skills differ by name and specification together.
    for (const TSkill* skill : ResourcesOf<TSkill>())
        if (skill->Name == name && skill->Specification == specification) return skill;
    return nullptr;
}

const TVessel* TCharacterQueries::FindVessel(const std::string& description) const {
    // Vessels are told apart by name alone.
    for (const TVessel* vessel : ResourcesOf<TVessel>())
        if (vessel->Name == description) return vessel;
    return nullptr;
}

const TServant* TCharacterQueries::FindServant(const std::string& description, std::uint8_t classRow) const {
    // Two servants with one name differ by their class row.
    for (const TServant* servant : ResourcesOf<TServant>())
        if (servant->Name == description && servant->ServantClass == classRow) return servant;
    return nullptr;
}

const TArtifact* TCharacterQueries::FindArtifact(const std::string& description) const {
    for (const TArtifact* artifact : ResourcesOf<TArtifact>())
        if (artifact->Name == description) return artifact;
    return nullptr;
}

const TDiscord* TCharacterQueries::FindDiscord(const std::string& name, const std::string& specification) const {
    for (const TDiscord* discord : ResourcesOf<TDiscord>())
        if (discord->Name == name && discord->Specification == specification) return discord;
    return nullptr;
}

bool TCharacterQueries::HasAttunement(const std::string& name) const {
    for (const TAttunement* a : ResourcesOf<TAttunement>())
        if (a->Name == name) return true;
    return false;
}

bool TCharacterQueries::IsProtectedAttunement(const TResource* resource) const noexcept {
    // Compares the superior by address and the kind by value, so the attunement loses its
    // protection as soon as either changes.
    const auto* choir = dynamic_cast<const TChoirAttunement*>(resource);
    return choir != nullptr && choir->Superior == c_.Superior() && choir->CelestialKind == c_.CelestialKind;
}

} // namespace halvane
