#pragma once
// What the wizard's pages show of a character, apart from the rules: the
// lines of the lists of what it holds, what a page's inputs take when a held
// thing is loaded back into them, the layouts a concept gives the pages, and
// the choices the selectors list. All of it reads the record and changes
// nothing; a change of wording never touches a rule.

#include "core/creation/uCharacterQueries.h"
#include "core/model/uHalvaneCharacter.h"
#include "core/rules/uHalvaneSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvane {

class TCreationRules;

// What pressing a Buy would do to the resource points.
struct TPrice {
    bool Held = false;  // it changes a resource the character holds instead of adding one
    TCost Change = 0;   // the points it takes; negative: the points it gives back
};

// Hits as a plain decimal, in full however large.
std::string HitsText(THitsValue value);

// What the concept page shows for the record's concept. With no concept the
// page keeps its designed layout and every tab is visible.
struct TConceptLayout {
    bool Designed = true;
    bool KindShown = true;
    bool WordShown = true;
    bool SuperiorShown = true;
    bool MortalSuperiorShown = false;
    bool AttunementsTab = true;
    bool SongsTab = true;
    bool ArtifactsTab = true;

    // Whether the tab of a step is visible under this layout.
    bool TabVisible(std::int32_t step) const noexcept;
};

// One line of a list of held resources and the resource it shows.
template <class R>
struct TOwnedLine {
    std::string Text;
    const R* Resource = nullptr;
};

// ------------------------------------------------ what the inputs must show

struct TSkillDetails {
    bool SpecificationRequired = false;
    std::string AttributeText;
    std::string DefaultText;
};

struct TSongInputs {
    std::uint8_t Realm = 0;
    std::optional<std::int32_t> SongPosition;  // none: the name is not a known song
    std::string Level;
};

struct TSkillInputs {
    std::optional<std::int32_t> SkillPosition;  // none: selection and details stay as they were
    std::optional<TSkillDetails> Details;       // set with SkillPosition
    std::optional<std::string> Specification;   // only for skills that need one
    std::string Level;
};

struct TVesselInputs {
    std::string Description, Level, Charisma, RoleLevel, Status;
};

struct TServantInputs {
    std::string Description, Level;
    std::int32_t ClassPosition = 0;
};

// The editor of the vessels and servants page for one mode.
enum class TVesselMode { Vessel = 0, Servant = 1 };

struct TVesselEditorLayout {
    bool DescriptionEditable = true;
    std::string Description;  // the text the description box takes on the switch
    bool LevelShown = true;
    bool CharismaShown = true;
    bool RoleLevelShown = true;
    bool StatusShown = true;
    bool ClassShown = false;
    std::string BuyCaption;
    bool RemoveShown = true;
    std::string RemoveCaption;
};

struct TArtifactInputs {
    std::uint8_t Realm = 0;  // the realm page to make active
    std::string Description;
    std::string Level;
    std::optional<std::int32_t> SkillPosition;  // none: the selector stays as it was
    std::optional<std::int32_t> SongPosition;   // none: the selector stays as it was
    bool IsReliquary = false;
    bool EssenceCanBeDrawn = false;
};

struct TDiscordInputs {
    std::uint8_t Realm = 0;
    std::optional<std::int32_t> DiscordPosition;  // none: nothing selected or changed
    bool SpecificationRequired = false;           // of the selected catalogue discord
    std::string Specification;
    std::string Level;
};

class TPageViews {
public:
    explicit TPageViews(const THalvaneCharacter& character) noexcept : c_(character), ask_(character) {}

    TConceptLayout ConceptLayout() const noexcept;
    // The names of what a change of concept takes away: every resource but
    // those that came free with the concept or the superior.
    std::vector<std::string> LostWithConcept() const;

    // The price of a purchase, tried on a copy of the record with the very
    // rules and costs that count the points: buy runs it and returns the
    // refusal (empty when done). None when it would be refused.
    std::optional<TPrice> PriceOf(const std::function<std::string(TCreationRules&)>& buy) const;
    // The price in a few words: "costs 6", "gives 6 back", "changes the cost by +2".
    static std::string PriceText(const TPrice& price);

    std::vector<TOwnedLine<TAttunement>> OwnedAttunements() const;

    std::vector<std::string> SongChoices(std::uint8_t realm) const;
    std::vector<TOwnedLine<TSong>> OwnedSongs() const;
    TSongInputs SongInputsFor(const TSong& song) const;

    std::vector<std::string> SkillChoices() const;
    TSkillDetails SkillDetails(std::int32_t position) const;
    static std::string AttributeText(const TSkill& skill);
    std::vector<TOwnedLine<TSkill>> OwnedSkills() const;
    TSkillInputs SkillInputsFor(const TSkill& skill) const;

    std::vector<TOwnedLine<TVessel>> OwnedVessels() const;
    std::vector<TOwnedLine<TServant>> OwnedServants() const;
    // None while the record has no concept: the mode switch then does nothing.
    std::optional<TVesselEditorLayout> VesselEditorLayout(TVesselMode mode) const;
    static TVesselInputs VesselInputsFor(const TVessel& vessel);
    static TServantInputs ServantInputsFor(const TServant& servant);

    std::vector<std::string> ArtifactSongChoices() const;
    std::vector<TOwnedLine<TArtifact>> OwnedArtifacts() const;
    TArtifactInputs ArtifactInputsFor(const TArtifact& artifact) const;

    std::vector<std::string> DiscordChoices(std::uint8_t realm) const;
    bool DiscordSpecificationNeeded(std::uint8_t realm, std::int32_t position) const;
    std::vector<TOwnedLine<TDiscord>> OwnedDiscords() const;
    TDiscordInputs DiscordInputsFor(const TDiscord& discord) const;

private:
    const THalvaneCharacter& c_;
    TCharacterQueries ask_;
};

} // namespace halvane
