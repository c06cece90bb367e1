#pragma once
// The creation rules of the wizard, apart from any window: the rules object
// holds the current character and carries every rule of the eight steps as
// an operation. A refusal is returned as the message to show; the window
// only moves text between its controls and these operations. What the
// character still needs is TCharacterNeeds' to say, and what the pages show
// TPageViews'; both read the record this object holds.

#include "core/creation/uCharacterQueries.h"
#include "core/creation/uCreationSteps.h"
#include "core/model/uHalvaneCharacter.h"
#include "core/rules/uHalvaneSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// A typed number: a whole decimal number (an optional sign, then digits, and
// nothing else) that fits 32 bits; any other text, the empty text too, is 0.
std::int32_t ReadWholeNumber(std::string_view text) noexcept;

// Leading and trailing blanks and control characters removed.
std::string TrimText(std::string_view text);

// Asks the user a yes-or-no question; true means Yes.
using TAskUser = std::function<bool(const std::string& question)>;

struct TLeaveResult {
    bool Allowed = true;
    std::string Error;  // empty when allowed, or when the user answered No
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

struct TArtifactPurchase {
    std::uint8_t Realm = 0;
    std::string Description;
    std::string Level;
    std::optional<std::int32_t> SkillPosition;  // ethereal
    std::optional<std::int32_t> SongPosition;   // celestial
    bool IsReliquary = false;                   // celestial
    bool EssenceCanBeDrawn = false;             // celestial
};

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
    // questions (TCharacterNeeds::StepProblems) in order and, when the
    // forces step is left, settles the resource points.
    TLeaveResult CanLeaveStep(std::int32_t step, const TAskUser& ask);

    // Resource points.
    void FixResourcePoints() noexcept;
    std::int64_t RemainingResourcePoints() const noexcept;
    // Adds a grant of experience after creation: its points join the budget
    // and are spent on the same steps, under the same rules and costs. The
    // refusal (ExperienceGrantRefusal), or the empty text when granted.
    std::string GrantExperience(std::int32_t points, const std::string& note, const std::string& date);
    // Removes one resource; false when none is given or it is not removed
    // (a mortal's body, which goes only with its concept, or the attunement
    // of the character's kind its superior grants).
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

    // Songs.
    std::vector<std::uint8_t> SongRealmChoices() const;
    std::string BuySong(std::int32_t position, std::uint8_t realm, const std::string& levelText);
    TSong* FindSong(const std::string& name, std::uint8_t realm) const;

    // Skills.
    std::string BuySkill(std::int32_t position, const std::string& levelText,
                         const std::string& specificationText);
    TSkill* FindSkill(const std::string& name, const std::string& specification) const;

    // Vessels and servants.
    std::string BuyVessel(const std::string& description, const std::string& levelText,
                          const std::string& charismaText, const std::string& roleLevelText,
                          const std::string& statusText);
    std::string AlterMortalVessel(const std::string& charismaText, const std::string& statusText);
    std::string BuyServant(std::optional<std::int32_t> classRow, const std::string& description,
                           const std::string& levelText);
    TVessel* FindVessel(const std::string& description) const;
    TServant* FindServant(const std::string& description, std::uint8_t classRow) const;

    // Artifacts.
    std::string BuyArtifact(const TArtifactPurchase& purchase);
    TArtifact* FindArtifact(const std::string& description) const;

    // Discords.
    static std::int32_t DiscordRowOffset(std::uint8_t realm);
    std::string BuyDiscord(std::uint8_t realm, std::int32_t position, const std::string& levelText,
                           const std::string& specificationText);
    TDiscord* FindDiscord(const std::string& name, const std::string& specification) const;

private:
    TCharacterQueries Ask() const noexcept { return TCharacterQueries(*character_); }
    // What the queries find, as the record's own, which this object may change.
    template <class R>
    static R* Own(const R* found) noexcept {
        return const_cast<R*>(found);
    }
    template <class R>
    std::vector<R*> ResourcesOf() const;

    std::unique_ptr<THalvaneCharacter> character_;
};

} // namespace halvane
