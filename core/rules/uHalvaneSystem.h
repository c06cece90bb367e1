#pragma once
// The game's fixed vocabulary, the domain classes of the character model
// (force groups, resources, attunements, superiors, distinctions) and the
// read-only catalogues built from the vocabulary at start-up.
//
// Small game choices are stored as row numbers of the tables below, so the
// rows keep their order for ever: character files store those numbers.

#include "core/rules/uHalvaneLists.h"
#include "core/rules/uTranslation.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// ---------------------------------------------------------------- vocabulary
// The game's names stay as the rulebook has them in every language: files
// store them and the rules compare them. The descriptions and the servant
// classes' lines are shown, and translated where shown, with Tr and the
// context each is marked with here.

inline constexpr std::array<std::string_view, 9> Concepts = {
    "Angel", "Demon", "Outcast", "Renegade", "Remnant",
    "Soldier of God", "Soldier of Hell", "Undead", "Mundane"};

inline constexpr std::string_view SoldierDescription =
    TrNoop("ConceptDescriptions",
    "Soldiers in the war are supernaturally-enhanced humans. They may look and act like ordinary "
    "mortals, but they've been deeply touched by the Symphony and are aware of realities beyond "
    "the world they knew before.");

inline constexpr std::array<std::string_view, 9> ConceptDescriptions = {
    TrNoop("ConceptDescriptions",
    "Angels are the celestial beings that work on the side of good."),
    TrNoop("ConceptDescriptions",
    "Demons are the celestial beings that work on the side of evil."),
    TrNoop("ConceptDescriptions",
    "Outcasts are angels who have lost the favor of their Archangel after too many failed "
    "missions. They are not truly Fallen; they have not become demons. But their light no longer "
    "shines as brightly as once it did."),
    TrNoop("ConceptDescriptions",
    "A renegades are demons that have rebelled themselves against their Superiors. They all go to "
    "earth as fugitives of the hellish hordes, staying there doing whatever their sick minds "
    "pleases."),
    TrNoop("ConceptDescriptions",
    "Remnants are what survives of angels and demons whose Celestial Forces are lost in battle. A "
    "being who had a physical vessel will manifest on Earth to live out the rest of his mundane "
    "life, cut off from the brillance of Heaven or the comforting darkness of Hell."),
    SoldierDescription,
    SoldierDescription,
    TrNoop("ConceptDescriptions",
    "Undeads are humans that sold their souls to evil, the illusion of immortality ranks high on "
    "the list of things they want in return. Many Soldiers Of Hell, sooner or later ask to become "
    "unaging, powerful undead. The demons are happy to comply. There's a catch, of course."),
    TrNoop("ConceptDescriptions",
    "Mundane is the term used by celestials and their servants when refering to the unenlightened "
    "mass of humanity - good, evil or confused.")};

inline constexpr std::array<std::int32_t, 9> StartingForces = {9, 9, 9, 9, 5, 6, 6, 6, 5};

inline constexpr std::array<std::string_view, 15> CelestialKinds = {
    "Seraphim", "Cherubim", "Ofanim", "Elohim", "Malakim", "Kyriotates", "Mercurians", "Grigori",
    "Balseraphs", "Djinn", "Calabim", "Habbalah", "Lilim", "Shedim", "Impudites"};

inline constexpr std::array<std::string_view, 27> SuperiorNames = {
    "Blandine", "David", "Dominic", "Eli", "Gabriel", "Janus", "Jean", "Jordi", "Laurence",
    "Marc", "Michael", "Novalis", "Yves", "Andrealphus", "Asmodeus", "Baal", "Beleth", "Belial",
    "Haagenti", "Kobal", "Kronos", "Malphas", "Nybbas", "Saminga", "Valefor", "Vapula", "Lilith"};

inline constexpr std::array<std::string_view, 6> AttributeNames = {
    "Strength", "Intelligence", "Will", "Agility", "Precision", "Perception"};

inline constexpr std::array<std::string_view, 6> AttributeShortNames = {
    "Str", "Int", "Will", "Agi", "Prec", "Perc"};

inline constexpr std::array<std::string_view, 6> ServantClasses = {
    TrNoop("ServantClasses", "Zombi, Ordinary Animal - 4 Forces"),
    TrNoop("ServantClasses", "Reliever, Imp, Gremlin - 4 Forces"),
    TrNoop("ServantClasses", "Above but as familiar, Human - 4 Forces"),
    TrNoop("ServantClasses", "Human, Vampire - 5 forces"),
    TrNoop("ServantClasses", "Soldier, Undead - 6 forces, Human w/ extra points - 5 Forces"),
    TrNoop("ServantClasses", "Experienced Soldier or Undead - 7 Forces")};

inline constexpr std::array<std::string_view, 3> Realms = {"Corporeal", "Ethereal", "Celestial"};

inline constexpr std::array<std::string_view, 22> SongNames = {
    "Attraction", "Charm", "Dreams", "Entropy", "Form", "Harmony", "Healing", "Light",
    "Motion", "Possession", "Projection", "Shield", "Thunder", "Tongues",
    "Numinous Corpus (Acid)", "Numinous Corpus (Claws)", "Numinous Corpus (Fangs)",
    "Numinous Corpus (Feet)", "Numinous Corpus (Horns)", "Numinous Corpus (Tail)",
    "Numinous Corpus (Tongue)", "Numinous Corpus (Wings)"};

inline constexpr std::array<std::string_view, 32> SkillNames = {
    "Acrobatics", "Artistry", "Chemistry", "Climbing", "Computer Operation", "Detect Lies",
    "Dodge", "Driving", "Eletronics", "Emote", "Engineering", "Escape", "Fast-Talk", "Fighting",
    "Knowledge", "Languages", "Large Weapon", "Lockpicking", "Lying", "Medicine",
    "Move Silently", "Ranged Weapon", "Running", "Savoir-Faire", "Seduction", "Singing",
    "Small Weapon", "Survival", "Swimming", "Tactics", "Throwing", "Tracking"};

inline constexpr std::array<std::string_view, 26> DiscordNames = {
    "Damaged Sense", "Crippled", "Discolored", "Obese", "Pallid", "Stigmata", "Twitchy", "Ugly",
    "Vestigium", "Vulnerable", "Angry", "Aura", "Berserk", "Bound", "Cowardly", "Fear", "Geas",
    "Paranoia", "Celestial Blindness", "Gluttonous", "Greedy", "Lustful", "Merciful",
    "Murderous", "Need", "Slothful"};

inline constexpr std::array<bool, 26> DiscordSpecificationRequired = {
    false, true,  false, false, false, false, false, true,  true,  true,  // 0-9
    false, false, false, true,  false, true,  true,  false,               // 10-17
    false, false, false, false, false, false, true,  false};              // 18-25

// The rows of the tables that rules single out, by name. Everything that
// decides by a concept, kind or superior row goes through these names and the
// functions below, so the rows are spelt in one place only.
namespace ConceptRow {
inline constexpr std::uint8_t Angel = 0;
inline constexpr std::uint8_t Demon = 1;
inline constexpr std::uint8_t Outcast = 2;
inline constexpr std::uint8_t Renegade = 3;
inline constexpr std::uint8_t Remnant = 4;
inline constexpr std::uint8_t SoldierOfGod = 5;
inline constexpr std::uint8_t SoldierOfHell = 6;
inline constexpr std::uint8_t Undead = 7;
inline constexpr std::uint8_t Mundane = 8;
} // namespace ConceptRow

namespace KindRow {
inline constexpr std::uint8_t FirstChoir = 0;  // "Seraphim"
inline constexpr std::uint8_t Grigori = 7;     // the last choir, with no superior's attunement
inline constexpr std::uint8_t FirstBand = 8;   // "Balseraphs"
inline constexpr std::uint8_t LastBand = 14;   // "Impudites"
} // namespace KindRow

namespace SuperiorRow {
inline constexpr std::uint8_t FirstArchangel = 0;     // "Blandine"
inline constexpr std::uint8_t LastArchangel = 12;     // "Yves"
inline constexpr std::uint8_t FirstDemonPrince = 13;  // "Andrealphus"
inline constexpr std::uint8_t LastDemonPrince = 26;   // "Lilith"
} // namespace SuperiorRow

static_assert(Concepts[ConceptRow::Angel] == "Angel" && Concepts[ConceptRow::Demon] == "Demon" &&
              Concepts[ConceptRow::Outcast] == "Outcast" && Concepts[ConceptRow::Renegade] == "Renegade" &&
              Concepts[ConceptRow::Remnant] == "Remnant" &&
              Concepts[ConceptRow::SoldierOfGod] == "Soldier of God" &&
              Concepts[ConceptRow::SoldierOfHell] == "Soldier of Hell" &&
              Concepts[ConceptRow::Undead] == "Undead" && Concepts[ConceptRow::Mundane] == "Mundane" &&
              ConceptRow::Mundane + 1 == Concepts.size());
static_assert(CelestialKinds[KindRow::FirstChoir] == "Seraphim" && CelestialKinds[KindRow::Grigori] == "Grigori" &&
              KindRow::Grigori + 1 == KindRow::FirstBand && CelestialKinds[KindRow::FirstBand] == "Balseraphs" &&
              KindRow::LastBand + 1 == CelestialKinds.size());
static_assert(SuperiorNames[SuperiorRow::LastArchangel] == "Yves" &&
              SuperiorRow::LastArchangel + 1 == SuperiorRow::FirstDemonPrince &&
              SuperiorNames[SuperiorRow::FirstDemonPrince] == "Andrealphus" &&
              SuperiorRow::LastDemonPrince + 1 == SuperiorNames.size());

// Concept rows 0 to 4 are celestial; any other value (mortal rows included) is not.
bool IsCelestialConcept(std::int64_t conceptRow) noexcept;
bool IsMortalConcept(std::int64_t conceptRow) noexcept;
// Choirs (rows below 8, "Grigori" included) are angelic; the bands are not.
bool IsAngelicKind(std::int64_t kindRow) noexcept;

enum class TSide : std::uint8_t { None, Angelic, Demonic };

// The side a character of this concept and kind stands on. Angels and
// outcasts are angelic, demons and renegades demonic, and a remnant stands
// where its kind does (nowhere before it has one). Mortals have no superior
// of the catalogue, but serve a side all the same: a soldier of God the
// angelic one, a soldier of Hell and an undead the demonic one; a mundane
// and an unknown concept stand nowhere.
TSide SideOf(std::optional<std::uint8_t> conceptRow, std::optional<std::uint8_t> kindRow) noexcept;

// The celestial kinds a character of the concept chooses from, in row order:
// the choirs for angels and outcasts, the bands for demons and renegades,
// all of them for a remnant, none for a mortal.
std::vector<std::uint8_t> KindRowsOf(std::uint8_t conceptRow);

// The rows of the catalogue superiors of a side, in row order; none for no side.
std::vector<std::uint8_t> SuperiorRowsOf(TSide side);

// The names (from names, a table of characteristic rows) of the rows whose
// bits are set in attributes, in ascending row order, joined by separator.
std::string JoinAttributeNames(std::uint8_t attributes, const std::array<std::string_view, 6>& names,
                               std::string_view separator);

// -------------------------------------------------------------- force groups

// One of the three groups of forces with its pair of characteristics.
class TForces {
public:
    virtual ~TForces() = default;
    std::int32_t Forces = 0;
    std::int32_t Characteristic1 = 0;
    std::int32_t Characteristic2 = 0;

    // The characteristics as a pair indexed 1 and 2; any other index throws.
    std::int32_t& Characteristic(std::int32_t number);
    std::int32_t Characteristic(std::int32_t number) const;
};
class TCorporealForces : public TForces {};
class TEtherealForces : public TForces {};
class TCelestialForces : public TForces {};

// ----------------------------------------------------------------- resources

// Costs are computed in 64 bits: levels are arbitrary 32-bit numbers and the
// products of the cost rules must come out as their true values.
using TCost = std::int64_t;

class TSkill;
class TSong;
class TServant;
class TCharisma;
class TRole;
class TVessel;
class TArtifact;
class TDiscord;
class TChoirAttunement;
class TServitorAttunement;

// Code that treats each kind of resource in its own way (the file's writer,
// hcstool's JSON, the sheet's content, the undo history's fingerprint) is a
// visitor: one Visit per kind, called by the resource's Accept. Every Visit
// is pure, so a kind added here does not compile until every visitor
// handles it; none falls through to a default at run time.
class IResourceVisitor {
public:
    virtual ~IResourceVisitor() = default;
    virtual void Visit(const TSkill& skill) = 0;
    virtual void Visit(const TSong& song) = 0;
    virtual void Visit(const TServant& servant) = 0;
    virtual void Visit(const TCharisma& charisma) = 0;
    virtual void Visit(const TRole& role) = 0;
    virtual void Visit(const TVessel& vessel) = 0;
    virtual void Visit(const TArtifact& artifact) = 0;
    virtual void Visit(const TDiscord& discord) = 0;
    virtual void Visit(const TChoirAttunement& attunement) = 0;
    virtual void Visit(const TServitorAttunement& attunement) = 0;
};

// Anything a character spends resource points on. Each kind below derives
// from TResource or one of the bases that add a specification or a realm,
// never from another kind: a class derived from a kind would be copied,
// written and fingerprinted as that kind.
class TResource {
public:
    TResource() = default;
    TResource& operator=(const TResource&) = delete;
    virtual ~TResource() = default;

    std::string Name;
    std::int32_t Level = 0;
    bool Granted = false;

    virtual TCost GetCost() const = 0;

    // An exact, independent copy of the same kind: every field, the granted
    // mark too. Catalogue entries it refers to stay shared references.
    virtual std::unique_ptr<TResource> Clone() const = 0;
    virtual void Accept(IResourceVisitor& visitor) const = 0;

protected:
    // Only Clone copies a resource, so none is ever copied as its base.
    TResource(const TResource&) = default;
};

class IResourceWithSpecification {
public:
    virtual ~IResourceWithSpecification() = default;
    virtual std::string GetSpecification() const = 0;
    virtual void SetSpecification(const std::string& value) = 0;
    virtual bool GetSpecificationRequired() const = 0;
    virtual void SetSpecificationRequired(bool value) = 0;
};

class IResourceWithRealm {
public:
    virtual ~IResourceWithRealm() = default;
    virtual std::uint8_t GetRealm() const = 0;
    virtual void SetRealm(std::uint8_t value) = 0;
};

class TResourceWithSpecification : public TResource, public IResourceWithSpecification {
public:
    std::string Specification;
    bool SpecificationRequired = false;

    std::string GetSpecification() const override { return Specification; }
    void SetSpecification(const std::string& value) override { Specification = value; }
    bool GetSpecificationRequired() const override { return SpecificationRequired; }
    void SetSpecificationRequired(bool value) override { SpecificationRequired = value; }
};

class TResourceWithRealm : public TResource, public IResourceWithRealm {
public:
    std::uint8_t Realm = 0;

    std::uint8_t GetRealm() const override { return Realm; }
    void SetRealm(std::uint8_t value) override { Realm = value; }
};

class TResourceWithSpecificationAndRealm : public TResource,
                                           public IResourceWithRealm,
                                           public IResourceWithSpecification {
public:
    std::string Specification;
    bool SpecificationRequired = false;
    std::uint8_t Realm = 0;

    std::uint8_t GetRealm() const override { return Realm; }
    void SetRealm(std::uint8_t value) override { Realm = value; }
    std::string GetSpecification() const override { return Specification; }
    void SetSpecification(const std::string& value) override { Specification = value; }
    bool GetSpecificationRequired() const override { return SpecificationRequired; }
    void SetSpecificationRequired(bool value) override { SpecificationRequired = value; }
};

class TSkill : public TResourceWithSpecification {
public:
    TSkill() = default;

    // Bit i set: row i of AttributeNames governs the skill.
    std::uint8_t Attributes = 0;
    std::int32_t Default = 0;

    TCost GetCost() const override;
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;
    // A fresh skill for a character: no specification, not granted.
    static std::unique_ptr<TSkill> CreateCopy(const TSkill& source);

protected:
    TSkill(const TSkill&) = default;
};

class TSong : public TResourceWithRealm {
public:
    TSong() = default;

    TCost GetCost() const override;
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;
    static std::unique_ptr<TSong> CreateCopy(const TSong& source);

protected:
    TSong(const TSong&) = default;
};

class TServant : public TResource {
public:
    TServant() = default;

    std::uint8_t ServantClass = 0;

    TCost GetCost() const override;
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;

protected:
    TServant(const TServant&) = default;
};

class TVessel;

class TCharisma : public TResource {
public:
    TCharisma() = default;

    TVessel* Vessel = nullptr;  // the owning vessel

    TCost GetCost() const override;
    // The copy belongs to no vessel.
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;

protected:
    friend class TVessel;
    TCharisma(const TCharisma&) = default;
};

class TRole : public TResource {
public:
    TRole() = default;

    TVessel* Vessel = nullptr;  // the owning vessel
    std::int32_t Status = 0;

    TCost GetCost() const override;
    // The copy belongs to no vessel.
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;

protected:
    friend class TVessel;
    TRole(const TRole&) = default;
};

// A vessel owns its charisma and its role; both point back to it.
class TVessel : public TResource {
public:
    TVessel();
    ~TVessel() override;

    // Declared in this order so that the role is released before the charisma.
    std::unique_ptr<TCharisma> Charisma;
    std::unique_ptr<TRole> Role;

    TCost GetCost() const override;
    // The copy owns copies of the charisma and the role, which point back to it.
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;

protected:
    TVessel(const TVessel& source);
};

class TArtifact : public TResourceWithRealm {
public:
    TArtifact() = default;

    const TSkill* Skill = nullptr;  // ethereal artifacts: the catalogue skill bound
    const TSong* Song = nullptr;    // celestial artifacts: the catalogue song held
    std::uint8_t ReliquaryType = 0;

    TCost GetCost() const override;
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;

protected:
    TArtifact(const TArtifact&) = default;
};

class TDiscord : public TResourceWithSpecificationAndRealm {
public:
    TDiscord() = default;

    TCost GetCost() const override;
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;
    static std::unique_ptr<TDiscord> CreateCopy(const TDiscord& source);

protected:
    TDiscord(const TDiscord&) = default;
};

// --------------------------------------------- attunements, superiors, ranks

class TSuperior;

class TAttunement : public TResource {
public:
    const TSuperior* Superior = nullptr;  // the offering superior, never owned
};

class TChoirAttunement : public TAttunement {
public:
    TChoirAttunement() = default;

    std::optional<std::uint8_t> CelestialKind;

    TCost GetCost() const override;
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;
    static std::unique_ptr<TChoirAttunement> CreateCopy(const TChoirAttunement& source);

protected:
    TChoirAttunement(const TChoirAttunement&) = default;
};

class TServitorAttunement : public TAttunement {
public:
    TServitorAttunement() = default;

    TCost GetCost() const override;
    std::unique_ptr<TResource> Clone() const override;
    void Accept(IResourceVisitor& visitor) const override;
    static std::unique_ptr<TServitorAttunement> CreateCopy(const TServitorAttunement& source);

protected:
    TServitorAttunement(const TServitorAttunement&) = default;
};

class TDistinction {
public:
    std::string Name;
    std::int32_t Rank = 0;
};

class TResources : public TObjectList<TResource> {};
class TDistinctions : public TObjectList<TDistinction> {};

class TSuperior {
public:
    TSuperior() = default;
    explicit TSuperior(std::string word) : Word(std::move(word)) {}
    TSuperior(const TSuperior&) = delete;
    TSuperior& operator=(const TSuperior&) = delete;

    std::string Word;
    std::string Name;
    std::optional<std::uint8_t> CelestialKind;
    TResources ChoirAttunements;
    TResources ServitorAttunements;
    std::unique_ptr<TDistinctions> Distinctions;  // none when the superior has none

    bool IsAngelic() const;
};

// The choir attunement the superior grants a character of the kind: its own
// entry for that choir or band, or none when it offers none ("Grigori", or a
// kind of the other side).
const TChoirAttunement* GrantedChoirAttunement(const TSuperior& superior, std::uint8_t kindRow) noexcept;

// The servitor attunement of that name a character of the side holds when it
// serves own: own's if own offers one, else the first of the side's
// superiors in row order that offers one; none when neither does. A buy and
// a load both find attunements here, so an attunement keeps its superior
// through a save and a load.
const TServitorAttunement* ServitorAttunementFor(const TSuperior* own, TSide side, std::string_view name);

// ---------------------------------------------------------------- catalogues

inline constexpr std::size_t SuperiorCount = 27;
inline constexpr std::size_t SongCount = 50;
// The songs sung in every realm are SongNames' first rows, before the forms
// of Numinous Corpus; the catalogue holds each of them in the three realms,
// ahead of the corporeal forms.
inline constexpr std::size_t SongsOfEveryRealm = 14;
inline constexpr std::size_t RealmSongCount = SongsOfEveryRealm * Realms.size();
static_assert(SongNames[SongsOfEveryRealm - 1] == "Tongues" && SongNames[SongsOfEveryRealm] == "Numinous Corpus (Acid)" &&
              RealmSongCount + (SongNames.size() - SongsOfEveryRealm) == SongCount);
inline constexpr std::size_t SkillCount = 32;
inline constexpr std::size_t DiscordCount = 26;

using TSuperiorCatalogue = std::array<const TSuperior*, SuperiorCount>;
using TSongCatalogue = std::array<const TSong*, SongCount>;
using TSkillCatalogue = std::array<const TSkill*, SkillCount>;
using TDiscordCatalogue = std::array<const TDiscord*, DiscordCount>;

// The start-up step: builds the superiors, then the songs, the skills and the
// discords, once. Later calls do nothing. The accessors below call it too, so
// that no caller can see a catalogue half built.
void BuildCatalogues();

const TSuperiorCatalogue& Superiors();
const TSongCatalogue& Songs();
const TSkillCatalogue& Skills();
const TDiscordCatalogue& Discords();

} // namespace halvane
