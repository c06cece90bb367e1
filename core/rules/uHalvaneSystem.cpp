/*
 * Holds the rule helpers and the catalogue store behind the character model. Free functions sort
 * concept and kind rows into sides and list the kinds and superiors a side may choose. Each
 * resource type prices itself through GetCost, copies itself through Clone, and dispatches to a
 * visitor through Accept; some also have a CreateCopy that carries only the catalogue fields. A
 * vessel owns a charisma and a role that point back at it, and its copying keeps those pointers
 * from reaching another record. The catalogues are built once, on first use.
 */
#include "core/rules/uHalvaneSystem.h"

#include "core/rules/uResourceKind.h"

#include "core/rules/uHalvaneDiscords.h"
#include "core/rules/uHalvaneSkills.h"
#include "core/rules/uHalvaneSongs.h"
#include "core/rules/uHalvaneSuperiors.h"

#include <stdexcept>

namespace halvane {

// Relies on the celestial concept rows lying together, from Angel to Remnant.
bool IsCelestialConcept(std::int64_t conceptRow) noexcept {
    return conceptRow >= ConceptRow::Angel && conceptRow <= ConceptRow::Remnant;
}
// Every row outside that range counts as mortal, including a row past the end of the table.
bool IsMortalConcept(std::int64_t conceptRow) noexcept { return !IsCelestialConcept(conceptRow); }
// Relies on every choir row coming before FirstBand.
bool IsAngelicKind(std::int64_t kindRow) noexcept { return kindRow < KindRow::FirstBand; }

// The concept decides the side, except for Remnant, whose side follows its kind. A Remnant without
// a kind, a missing concept, or any other concept gives None.
TSide SideOf(std::optional<std::uint8_t> conceptRow, std::optional<std::uint8_t> kindRow) noexcept {
    if (!conceptRow) return TSide::None;
    switch (*conceptRow) {
    case ConceptRow::Angel: case ConceptRow::Outcast: case ConceptRow::SoldierOfGod: return TSide::Angelic;
    case ConceptRow::Demon: case ConceptRow::Renegade: case ConceptRow::SoldierOfHell: case ConceptRow::Undead:
        return TSide::Demonic;
    case ConceptRow::Remnant:
        if (!kindRow) return TSide::None;
        return IsAngelicKind(*kindRow) ? TSide::Angelic : TSide::Demonic;
    default: return TSide::None;
    }
}

namespace {

// Both ends are included; the int counter lets last be 255 without wrapping.
std::vector<std::uint8_t> RowsFromTo(std::uint8_t first, std::uint8_t last) {
    std::vector<std::uint8_t> rows;
    for (int row = first; row <= last; ++row) rows.push_back(static_cast<std::uint8_t>(row));
    return rows;
}

} // namespace

// Angel and Outcast choose from FirstChoir to Grigori, Demon and Renegade from the bands, and
// Remnant from both; any other concept gets an empty list.
std::vector<std::uint8_t> KindRowsOf(std::uint8_t conceptRow) {
    switch (conceptRow) {
    case ConceptRow::Angel: case ConceptRow::Outcast: return RowsFromTo(KindRow::FirstChoir, KindRow::Grigori);
    case ConceptRow::Demon: case ConceptRow::Renegade: return RowsFromTo(KindRow::FirstBand, KindRow::LastBand);
    case ConceptRow::Remnant: return RowsFromTo(KindRow::FirstChoir, KindRow::LastBand);
    default: return {};
    }
}

std::vector<std::uint8_t> SuperiorRowsOf(TSide side) {
    switch (side) {
    case TSide::Angelic: return RowsFromTo(SuperiorRow::FirstArchangel, SuperiorRow::LastArchangel);
    case TSide::Demonic: return RowsFromTo(SuperiorRow::FirstDemonPrince, SuperiorRow::LastDemonPrince);
    case TSide::None: break;
    }
    return {};
}

// Bit row of attributes selects names[row]. With 18 (bits 2 and 16) and separator ", ", the result
// is names[1], then ", ", then names[4]. Bits above the sixth are ignored, and 0 gives an empty
// string.
std::string JoinAttributeNames(std::uint8_t attributes, const std::array<std::string_view, 6>& names,
                               std::string_view separator) {
    std::string text;
    for (std::size_t row = 0; row < names.size(); ++row) {
        if ((attributes & (1u << row)) == 0) continue;
        if (!text.empty()) text += separator;
        text += names[row];
    }
    return text;
}

// Only 1 and 2 are valid; any other number throws std::out_of_range naming it.
std::int32_t& TForces::Characteristic(std::int32_t number) {
    if (number == 1) return Characteristic1;
    if (number == 2) return Characteristic2;
    throw std::out_of_range("characteristic number " + std::to_string(number) + " is not 1 or 2");
}

// Reuses the non-const overload and returns by value, so nothing is written through the cast.
std::int32_t TForces::Characteristic(std::int32_t number) const {
    return const_cast<TForces*>(this)->Characteristic(number);
}

namespace {

// The mathematical ceiling of n / 2. Integer division truncates toward zero,
// which already is the ceiling for negative n.
constexpr TCost CeilHalf(TCost n) { return n >= 0 ? (n + 1) / 2 : n / 2; }

} // namespace

// A skill, like a song, costs exactly its level.
TCost TSkill::GetCost() const { return Level; }
std::unique_ptr<TResource> TSkill::Clone() const { return std::unique_ptr<TSkill>(new TSkill(*this)); }
void TSkill::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

// Copies only the fields listed; every other member keeps the value a new TSkill starts with.
std::unique_ptr<TSkill> TSkill::CreateCopy(const TSkill& source) {
    auto copy = std::make_unique<TSkill>();
    copy->Name = source.Name;
    copy->Level = source.Level;
    copy->Attributes = source.Attributes;
    copy->Default = source.Default;
    copy->SpecificationRequired = source.SpecificationRequired;
    return copy;
}

TCost TSong::GetCost() const { return Level; }
std::unique_ptr<TResource> TSong::Clone() const { return std::unique_ptr<TSong>(new TSong(*this)); }
void TSong::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

std::unique_ptr<TSong> TSong::CreateCopy(const TSong& source) {
    auto copy = std::make_unique<TSong>();
    copy->Name = source.Name;
    copy->Level = source.Level;
    copy->Realm = source.Realm;
    return copy;
}

// Half of (class + 1) times level, rounded up: class 2 at level 3 costs ceil(9 / 2) = 5.
TCost TServant::GetCost() const { return CeilHalf((TCost{ServantClass} + 1) * TCost{Level}); }
std::unique_ptr<TResource> TServant::Clone() const { return std::unique_ptr<TServant>(new TServant(*this)); }
void TServant::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

TCost TCharisma::GetCost() const { return 2 * TCost{Level}; }

// A lone copy points at no vessel: this one's would outlive it in another record.
std::unique_ptr<TResource> TCharisma::Clone() const {
    std::unique_ptr<TCharisma> copy(new TCharisma(*this));
    copy->Vessel = nullptr;
    return copy;
}
void TCharisma::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

// A role in a granted vessel costs twice its status. Otherwise it costs half of status times
// level, rounded up: status 3 at level 3 costs 5.
TCost TRole::GetCost() const {
    if (Vessel != nullptr && Vessel->Granted) return 2 * TCost{Status};
    return CeilHalf(TCost{Status} * TCost{Level});
}

// As with the charisma, the lone copy points at no vessel.
std::unique_ptr<TResource> TRole::Clone() const {
    std::unique_ptr<TRole> copy(new TRole(*this));
    copy->Vessel = nullptr;
    return copy;
}
void TRole::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

// Both parts point back at this vessel, and TRole::GetCost reads Granted through that pointer.
TVessel::TVessel() {
    Role = std::make_unique<TRole>();
    Role->Vessel = this;
    Charisma = std::make_unique<TCharisma>();
    Charisma->Vessel = this;
}

// Deep-copies both parts and repoints them here; without the two assignments, the copies would
// still point at source.
TVessel::TVessel(const TVessel& source)
    : TResource(source),
      Charisma(new TCharisma(*source.Charisma)),
      Role(new TRole(*source.Role)) {
    Charisma->Vessel = this;
    Role->Vessel = this;
}

TVessel::~TVessel() {
    Role.reset();
    Charisma.reset();
}

// An ungranted vessel adds three points a level. At level 2, with a level 1 charisma and a status
// 0 role, it costs 2 + 0 + 6 = 8.
TCost TVessel::GetCost() const {
    TCost cost = Charisma->GetCost() + Role->GetCost();
    if (!Granted) cost += 3 * TCost{Level};
    return cost;
}

// Goes through the copy constructor, so the clone's parts point at the clone.
std::unique_ptr<TResource> TVessel::Clone() const { return std::unique_ptr<TVessel>(new TVessel(*this)); }
void TVessel::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

// Realm 1 costs two points a level. Realm 2 costs five, six or three a level, depending on the
// reliquary type. Any other realm costs one a level. Realm 2, type 2, level 2 costs 12.
TCost TArtifact::GetCost() const {
    switch (Realm) {
    case 1: return 2 * TCost{Level};
    case 2:
        switch (ReliquaryType) {
        case 1: return 5 * TCost{Level};
        case 2: return 6 * TCost{Level};
        // Only a hand-edited file carries another type; like an unknown realm
        // reads as corporeal, an unknown type is priced as no reliquary at all.
        default: return 3 * TCost{Level};
        }
    default: return TCost{Level};
    }
}

std::unique_ptr<TResource> TArtifact::Clone() const { return std::unique_ptr<TArtifact>(new TArtifact(*this)); }
void TArtifact::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

// A discord gives points back: level 2 yields -6.
TCost TDiscord::GetCost() const { return -3 * TCost{Level}; }
std::unique_ptr<TResource> TDiscord::Clone() const { return std::unique_ptr<TDiscord>(new TDiscord(*this)); }
void TDiscord::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

std::unique_ptr<TDiscord> TDiscord::CreateCopy(const TDiscord& source) {
    auto copy = std::make_unique<TDiscord>();
    copy->Name = source.Name;
    copy->Level = source.Level;
    copy->Specification = source.Specification;
    copy->Realm = source.Realm;
    copy->SpecificationRequired = source.SpecificationRequired;
    return copy;
}

// Free once granted, five points otherwise, whatever the level.
TCost TChoirAttunement::GetCost() const { return Granted ? 0 : 5; }
std::unique_ptr<TResource> TChoirAttunement::Clone() const {
    return std::unique_ptr<TChoirAttunement>(new TChoirAttunement(*this));
}
void TChoirAttunement::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

// The copy shares source's Superior pointer.
std::unique_ptr<TChoirAttunement> TChoirAttunement::CreateCopy(const TChoirAttunement& source) {
    auto copy = std::make_unique<TChoirAttunement>();
    copy->Name = source.Name;
    copy->Level = source.Level;
    copy->Superior = source.Superior;
    copy->CelestialKind = source.CelestialKind;
    return copy;
}

TCost TServitorAttunement::GetCost() const { return 10; }
std::unique_ptr<TResource> TServitorAttunement::Clone() const {
    return std::unique_ptr<TServitorAttunement>(new TServitorAttunement(*this));
}
void TServitorAttunement::Accept(IResourceVisitor& visitor) const { visitor.Visit(*this); }

std::unique_ptr<TServitorAttunement>
TServitorAttunement::CreateCopy(const TServitorAttunement& source) {
    auto copy = std::make_unique<TServitorAttunement>();
    copy->Name = source.Name;
    copy->Level = source.Level;
    copy->Superior = source.Superior;
    return copy;
}

// With a kind, the side follows that kind. Without one, only the superior whose name matches the
// LastArchangel row counts as angelic.
bool TSuperior::IsAngelic() const {
    if (!CelestialKind) return Name == SuperiorNames[SuperiorRow::LastArchangel];
    return IsAngelicKind(*CelestialKind);
}

// Returns the superior's attunement for kindRow, or null; FirstBand + 2 looks at position 2.
const TChoirAttunement* GrantedChoirAttunement(const TSuperior& superior, std::uint8_t kindRow) noexcept {
    // A superior's choir attunements run through the choirs or the bands of
    // its side in row order, the first of them at position 0.
    const std::int32_t position = IsAngelicKind(kindRow) ? kindRow - KindRow::FirstChoir : kindRow - KindRow::FirstBand;
    if (position < 0 || position >= superior.ChoirAttunements.Count()) return nullptr;
    const auto* entry = ResourceAs<TChoirAttunement>(superior.ChoirAttunements.Items(position));
    // A superior of the other side has an entry at that position, but for another kind.
    if (entry == nullptr || entry->CelestialKind != kindRow) return nullptr;
    return entry;
}

// Looks in own first, then in each catalogue superior of side in row order. The first entry with
// an equal name wins, so a name that own offers resolves to own's entry.
const TServitorAttunement* ServitorAttunementFor(const TSuperior* own, TSide side, std::string_view name) {
    auto offered = [name](const TSuperior& superior) -> const TServitorAttunement* {
        for (const TResource* entry : superior.ServitorAttunements)
            if (entry->Name == name) return ResourceAs<TServitorAttunement>(entry);
        return nullptr;
    };
    if (own != nullptr)
        if (const TServitorAttunement* found = offered(*own)) return found;
    // A side of None has no rows, so only own is searched.
    for (const std::uint8_t row : SuperiorRowsOf(side))
        if (const TServitorAttunement* found = offered(*Superiors()[row])) return found;
    return nullptr;
}

// ---------------------------------------------------------------- catalogues

namespace {

// Owns every catalogue entry for the whole run; the public arrays only hand
// out const pointers, so nothing outside the builders can change an entry.
struct TCatalogueStore {
    std::array<std::unique_ptr<TSuperior>, SuperiorCount> superiors;
    std::array<std::unique_ptr<TSong>, SongCount> songs;
    std::array<std::unique_ptr<TSkill>, SkillCount> skills;
    std::array<std::unique_ptr<TDiscord>, DiscordCount> discords;

    // Pointer views into the owning arrays, filled after all four builders have run.
    TSuperiorCatalogue superiorView{};
    TSongCatalogue songView{};
    TSkillCatalogue skillView{};
    TDiscordCatalogue discordView{};

    TCatalogueStore() {
        BuildSuperiors(superiors);
        BuildSongs(songs);
        BuildSkills(skills);
        BuildDiscords(discords);
        for (std::size_t i = 0; i < SuperiorCount; ++i) superiorView[i] = superiors[i].get();
        for (std::size_t i = 0; i < SongCount; ++i) songView[i] = songs[i].get();
        for (std::size_t i = 0; i < SkillCount; ++i) skillView[i] = skills[i].get();
        for (std::size_t i = 0; i < DiscordCount; ++i) discordView[i] = discords[i].get();
    }
};

// A function-local static: built once on the first call, even with concurrent callers, and
// destroyed at program exit.
const TCatalogueStore& Store() {
    static const TCatalogueStore store;
    return store;
}

} // namespace

// Calling it early moves the building cost out of the first lookup.
void BuildCatalogues() { (void)Store(); }

// Each accessor builds the store if no earlier call has done so.
const TSuperiorCatalogue& Superiors() { return Store().superiorView; }
const TSongCatalogue& Songs() { return Store().songView; }
const TSkillCatalogue& Skills() { return Store().skillView; }
const TDiscordCatalogue& Discords() { return Store().discordView; }

} // namespace halvane
