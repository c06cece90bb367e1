#pragma once
// The questions about a character record that the rules, the list of what
// it still needs and the pages all ask: what its concept and side offer,
// what it holds, how many forces and points are left. They read the record
// and change nothing.

#include "core/creation/uCreationSteps.h"
#include "core/model/uHalvaneCharacter.h"
#include "core/rules/uHalvaneSystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// Hits multiply up to three 32-bit numbers; 128 bits hold every product.
__extension__ typedef __int128 THitsValue;

// The body the concept gives a mortal is named so.
inline constexpr std::string_view MortalVesselName = "Mortal Vessel";

// Rows of a catalogue that stand together.
struct TCatalogueRows {
    std::int32_t Offset = 0;
    std::int32_t Count = 0;
};

// The discords of a realm, as the catalogue holds them; std::out_of_range
// for a realm past the table.
TCatalogueRows DiscordRowsOf(std::uint8_t realm);
// How many songs a realm offers: those sung in every realm, and in the
// corporeal realm the forms of Numinous Corpus too.
std::size_t SongCountOf(std::uint8_t realm) noexcept;
// The catalogue song of that name in that realm, or none.
const TSong* CatalogueSong(const std::string& name, std::uint8_t realm);

// A number held in 64 bits, saturated to the 32 bits a record stores.
std::int32_t ClampTo32(std::int64_t value) noexcept;

class TCharacterQueries {
public:
    explicit TCharacterQueries(const THalvaneCharacter& character) noexcept : c_(character) {}

    const THalvaneCharacter& Character() const noexcept { return c_; }

    // Concept, kind and superior.
    std::vector<std::uint8_t> KindChoices() const;
    std::vector<std::uint8_t> SuperiorChoices() const;
    // Position of the record's superior among SuperiorChoices(), if offered.
    std::optional<std::int32_t> SuperiorChoicePosition() const;
    bool IsAngelicSide() const noexcept;
    // Whether the step belongs to the character: its concept offers it, or
    // the record holds something of it all the same (from a file), which
    // must be removable where it was bought.
    bool StepOffered(std::int32_t step) const noexcept;

    // The body the concept granted a mortal, whatever its name.
    const TVessel* FindMortalVessel() const noexcept;

    // Forces, characteristics and resource points.
    std::int64_t RemainingForces() const;
    std::int64_t CharacteristicPoints(std::int32_t group) const;
    std::int64_t RemainingCharacteristicPoints(std::int32_t group) const;
    // The hits the forces give; no body hits without a concept.
    std::optional<THitsValue> BodyHits() const;
    THitsValue MindHits() const noexcept;
    THitsValue SoulHits() const noexcept;
    // The budget leaving the forces step sets, and whether the record has it.
    std::int32_t SettledResourcePoints() const noexcept;
    bool ResourcePointsSettled() const noexcept;
    // The creation budget and every grant, less what the resources cost.
    std::int64_t RemainingResourcePoints() const noexcept;
    // Of the points left, those the grants gave: the creation budget is
    // spent first, and what is left of the grants may wait for the next
    // session.
    std::int64_t UnspentExperience() const noexcept;

    // What the record holds, found as the wizard tells two things apart:
    // the first in list order with that identity.
    std::vector<std::uint8_t> SongRealmChoices() const;
    const TSong* FindSong(const std::string& name, std::uint8_t realm) const;
    const TSkill* FindSkill(const std::string& name, const std::string& specification) const;
    const TVessel* FindVessel(const std::string& description) const;
    const TServant* FindServant(const std::string& description, std::uint8_t classRow) const;
    const TArtifact* FindArtifact(const std::string& description) const;
    const TDiscord* FindDiscord(const std::string& name, const std::string& specification) const;
    bool HasAttunement(const std::string& name) const;
    // The choir attunement of the record's superior and kind, which stays
    // while both do.
    bool IsProtectedAttunement(const TResource* resource) const noexcept;

    // The record's resources of one kind, in list order.
    template <class R>
    std::vector<const R*> ResourcesOf() const {
        std::vector<const R*> out;
        for (const TResource* resource : c_.Resources)
            if (const auto* typed = dynamic_cast<const R*>(resource)) out.push_back(typed);
        return out;
    }

private:
    const THalvaneCharacter& c_;
};

} // namespace halvane
