#pragma once
// The creation rules of the wizard, apart from any window: the rules object
// holds the current character and carries every rule of the eight steps as an
// operation. A refusal is returned as the message to show; the window only
// moves text between its controls and these operations.

#include "core/rules/uTranslation.h"
#include "core/model/uHalvaneCharacter.h"
#include "core/rules/uHalvaneSystem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// Hits multiply up to three 32-bit numbers; 128 bits hold every product.
__extension__ typedef __int128 THitsValue;
std::string HitsText(THitsValue value);

// A typed number: a whole decimal number (an optional sign, then digits, and
// nothing else) that fits 32 bits; any other text, the empty text too, is 0.
std::int32_t ReadWholeNumber(std::string_view text) noexcept;

// Leading and trailing blanks and control characters removed.
std::string TrimText(std::string_view text);

// ------------------------------------------------------------------- steps

enum TStepIndex : std::int32_t {
    StepConcept = 0,
    StepForces = 1,
    StepAttunements = 2,
    StepSongs = 3,
    StepSkills = 4,
    StepVesselsAndServants = 5,
    StepArtifacts = 6,
    StepDiscords = 7,
};

struct TStepInfo {
    std::string_view Page;
    std::string_view Caption;
    std::string_view NextButton;  // empty for the last step
};

// The captions are shown through StepCaption, in the user's language.
inline constexpr std::array<TStepInfo, 8> Steps = {{
    {"tsConcept", TrNoop("Steps", "Concept"), "btNext1"},
    {"tsForcesAndCharacteristics", TrNoop("Steps", "Forces and Characteristics"), "btNext2"},
    {"tsAttunements", TrNoop("Steps", "Attunements"), "btNext3"},
    {"tsSongs", TrNoop("Steps", "Songs"), "btNext4"},
    {"tsSkills", TrNoop("Steps", "Skills"), "btNext5"},
    {"tbVesselAndServant", TrNoop("Steps", "Vessels and Servants"), "btNext6"},
    {"tsArtifacts", TrNoop("Steps", "Artifacts"), "btNext7"},
    {"tsDiscords", TrNoop("Steps", "Discords"), ""},
}};

// A step's caption in the user's language; empty for a step that does not exist.
std::string StepCaption(std::size_t step);

// Asks the user a yes-or-no question; true means Yes.
using TAskUser = std::function<bool(const std::string& question)>;

struct TLeaveResult {
    bool Allowed = true;
    std::string Error;  // empty when allowed, or when the user answered No
};

// Something that keeps a step from being finished as the record stands.
struct TStepProblem {
    std::string Message;
    // A question the user may answer with "proceed anyway"; false: a refusal,
    // the step cannot be left until the record changes.
    bool MayProceedAnyway = false;
    // The same in a few words for a list of what is still to do ("choose a
    // superior"): lower case, no question.
    std::string ToDo;
    // Missing, or BreaksRule for a choice the rules do not allow (a
    // superior of the other side).
    enum class TKind { Missing, BreaksRule } Kind = TKind::Missing;
};

enum class TToDoKind {
    Missing,     // something to choose, spend or settle
    OverBudget,  // more spent than the points allow: remove something
    BreaksRule,  // something the wizard would have refused: mend or remove it
};

// One thing the record still lacks before the character is playable.
struct TToDoItem {
    std::int32_t Step = StepConcept;  // the step (TStepIndex) where it is done
    std::string Text;                 // a few words in lower case: "choose a superior"
    TToDoKind Kind = TToDoKind::Missing;
    // A refusal: the step cannot be left until the record changes. Other
    // items are questions the user may answer with Yes, or nothing the
    // wizard stops for at all.
    bool Blocks = false;
};

// The first step the record has not completed: the first item of StillToDo().
struct TIncompleteStep {
    std::int32_t Step = StepConcept;
    std::string Reason;   // the item's text
    bool Blocks = false;  // as the item's
};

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
    R* Resource = nullptr;
};

// The outcome of the attunement operations: some have no effect at all when
// a precondition is missing, which is neither a success nor a refusal.
struct TRuleResult {
    enum TOutcome { Done, Refused, Nothing };
    TOutcome Outcome = Nothing;
    std::string Message;

    static TRuleResult MakeDone() { return {Done, {}}; }
    static TRuleResult MakeNothing() { return {Nothing, {}}; }
    static TRuleResult MakeRefused(std::string message) { return {Refused, std::move(message)}; }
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

struct TArtifactPurchase {
    std::uint8_t Realm = 0;
    std::string Description;
    std::string Level;
    std::optional<std::int32_t> SkillPosition;  // ethereal
    std::optional<std::int32_t> SongPosition;   // celestial
    bool IsReliquary = false;                   // celestial
    bool EssenceCanBeDrawn = false;             // celestial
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

// ------------------------------------------------------------ rules object

class TCreationRules {
public:
    TCreationRules();
    TCreationRules(const TCreationRules&) = delete;
    TCreationRules& operator=(const TCreationRules&) = delete;

    THalvaneCharacter& Character() noexcept { return *character_; }
    const THalvaneCharacter& Character() const noexcept { return *character_; }

    // Makes a loaded record current and releases the previous one.
    void ReplaceCharacter(std::unique_ptr<THalvaneCharacter> record);

    // Leaving a step; only the step being left matters. Asks the step's
    // questions in order and, when the forces step is left, settles the
    // resource points.
    TLeaveResult CanLeaveStep(std::int32_t step, const TAskUser& ask);
    // What keeps step from being finished, in the order CanLeaveStep meets
    // it: refusals, and questions the user may answer with Yes. Neither asks
    // nor changes anything; CanLeaveStep is built on it.
    std::vector<TStepProblem> StepProblems(std::int32_t step) const;
    // What the record still lacks, in the order of the steps, nothing for a
    // complete character. Within a step, StepProblems comes first (every
    // refusal and question, in its order), then what breaks a rule the
    // wizard keeps when a thing is bought (FindRuleBreaks), then what the
    // wizard does not stop for: forces or characteristic points spent beyond
    // their budget, resource points not settled since the forces changed
    // (leaving the forces step settles them), left to spend, or spent beyond
    // the budget. Items that matter only for some concepts appear only for
    // those. Neither asks nor changes anything.
    std::vector<TToDoItem> StillToDo() const;
    // The first item of StillToDo(), none for a complete character. The first
    // step where CanLeaveStep refuses or asks, where there is one.
    std::optional<TIncompleteStep> FirstIncompleteStep() const;
    // Whether any item of StillToDo() breaks a rule.
    bool BreaksARule() const;

    // Resource points.
    void FixResourcePoints() noexcept;
    std::int64_t RemainingResourcePoints() const noexcept;
    // Removes one resource; false when none is given or it is not removed
    // (a mortal's body, which goes only with its concept).
    bool RemoveResource(const TResource* resource);

    // Concept.
    std::vector<std::uint8_t> KindChoices() const;
    std::vector<std::uint8_t> SuperiorChoices() const;
    // Position of the record's superior among SuperiorChoices(), if offered.
    std::optional<std::int32_t> SuperiorChoicePosition() const;
    bool IsAngelicSide() const noexcept;
    void SelectConcept(std::int32_t row);
    void SelectKind(std::int32_t position);
    void SelectSuperior(std::int32_t position);
    void GrantChoirAttunement();
    void SetCharacterName(const std::string& text);
    void SetCharacterWord(const std::string& text);
    void SetMortalSuperior(const std::string& text);
    TVessel& AddMortalVessel();
    TVessel* FindMortalVessel() const noexcept;
    TConceptLayout ConceptLayout() const noexcept;

    // Forces and characteristics; group is 0, 1 or 2, which is 1 or 2.
    std::int64_t RemainingForces() const;
    std::int64_t CharacteristicPoints(std::int32_t group) const;
    std::int64_t RemainingCharacteristicPoints(std::int32_t group) const;
    void SetForces(std::int32_t group, std::int32_t value);
    void SetCharacteristic(std::int32_t group, std::int32_t which, std::int32_t value);
    std::optional<THitsValue> BodyHits() const;
    THitsValue MindHits() const noexcept;
    THitsValue SoulHits() const noexcept;

    // Attunements.
    std::vector<const TChoirAttunement*> ChoirAttunementChoices() const;
    std::vector<const TServitorAttunement*> ServitorAttunementChoices(std::int32_t superiorRow) const;
    const TServitorAttunement* FindServitorAttunement(const std::string& name) const;
    bool HasAttunement(const std::string& name) const;
    TRuleResult BuyChoirAttunement(std::optional<std::int32_t> position);
    TRuleResult BuyServitorAttunement(const std::string& name);
    TRuleResult RemoveAttunement(const TAttunement* attunement);
    std::vector<TOwnedLine<TAttunement>> OwnedAttunements() const;

    // Songs.
    std::vector<std::uint8_t> SongRealmChoices() const;
    std::vector<std::string> SongChoices(std::uint8_t realm) const;
    std::string BuySong(std::int32_t position, std::uint8_t realm, const std::string& levelText);
    TSong* FindSong(const std::string& name, std::uint8_t realm) const;
    std::vector<TOwnedLine<TSong>> OwnedSongs() const;
    TSongInputs SongInputsFor(const TSong& song) const;

    // Skills.
    std::vector<std::string> SkillChoices() const;
    TSkillDetails SkillDetails(std::int32_t position) const;
    static std::string AttributeText(const TSkill& skill);
    std::string BuySkill(std::int32_t position, const std::string& levelText,
                         const std::string& specificationText);
    TSkill* FindSkill(const std::string& name, const std::string& specification) const;
    std::vector<TOwnedLine<TSkill>> OwnedSkills() const;
    TSkillInputs SkillInputsFor(const TSkill& skill) const;

    // Vessels and servants.
    std::string BuyVessel(const std::string& description, const std::string& levelText,
                          const std::string& charismaText, const std::string& roleLevelText,
                          const std::string& statusText);
    std::string AlterMortalVessel(const std::string& charismaText, const std::string& statusText);
    std::string BuyServant(std::optional<std::int32_t> classRow, const std::string& description,
                           const std::string& levelText);
    TVessel* FindVessel(const std::string& description) const;
    TServant* FindServant(const std::string& description, std::uint8_t classRow) const;
    std::vector<TOwnedLine<TVessel>> OwnedVessels() const;
    std::vector<TOwnedLine<TServant>> OwnedServants() const;
    // None while the record has no concept: the mode switch then does nothing.
    std::optional<TVesselEditorLayout> VesselEditorLayout(TVesselMode mode) const;
    static TVesselInputs VesselInputsFor(const TVessel& vessel);
    static TServantInputs ServantInputsFor(const TServant& servant);

    // Artifacts.
    std::vector<std::string> ArtifactSongChoices() const;
    std::string BuyArtifact(const TArtifactPurchase& purchase);
    TArtifact* FindArtifact(const std::string& description) const;
    std::vector<TOwnedLine<TArtifact>> OwnedArtifacts() const;
    TArtifactInputs ArtifactInputsFor(const TArtifact& artifact) const;

    // Discords.
    static std::int32_t DiscordRowOffset(std::uint8_t realm);
    std::vector<std::string> DiscordChoices(std::uint8_t realm) const;
    bool DiscordSpecificationNeeded(std::uint8_t realm, std::int32_t position) const;
    std::string BuyDiscord(std::uint8_t realm, std::int32_t position, const std::string& levelText,
                           const std::string& specificationText);
    TDiscord* FindDiscord(const std::string& name, const std::string& specification) const;
    std::vector<TOwnedLine<TDiscord>> OwnedDiscords() const;
    TDiscordInputs DiscordInputsFor(const TDiscord& discord) const;

private:
    // The choir attunement of the record's superior and kind, which stays
    // while both do.
    bool IsProtectedAttunement(const TResource* resource) const noexcept;
    // The budget leaving the forces step sets, and whether the record has it.
    std::int32_t SettledResourcePoints() const noexcept;
    bool ResourcePointsSettled() const noexcept;

    template <class R>
    std::vector<R*> ResourcesOf() const;

    std::unique_ptr<THalvaneCharacter> character_;
};

} // namespace halvane
