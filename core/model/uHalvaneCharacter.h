#pragma once
// The one record of the character being created. It stores and adds up; it
// checks no creation rule. It owns everything it holds: its force groups, its
// lists and every element in them, and a mortal's own superior. Catalogue
// entries are only ever referred to (a celestial superior, an attunement's
// superior, an artifact's skill or song), never held.

#include "core/rules/uHalvaneSystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvane {

// A picture of the character, as the file stores it: the encoded bytes of a
// JPEG or PNG image and their media type. The core keeps and checks the bytes
// (TCheckPortrait); decoding and scaling them is the toolkit's work. A
// portrait is never changed once made, so that the copies of a record (the
// undo history keeps hundreds) share one.
struct TPortrait {
    std::string MediaType;  // "image/jpeg" or "image/png"
    std::string Bytes;
};

// Resource points a game master gave after creation, spent under the same
// rules and costs as the creation budget.
struct TExperienceGrant {
    std::string Date;  // YYYY-MM-DD
    std::int32_t Points = 0;
    std::string Note;  // "Session 4"; may be empty

    bool operator==(const TExperienceGrant&) const = default;
};

// What one save changed since the file it replaced, in the player's words.
// Written once; nothing edits an entry afterwards.
struct TJournalEntry {
    std::string Date;  // YYYY-MM-DD
    std::vector<std::string> Changes;

    bool operator==(const TJournalEntry&) const = default;
};

class THalvaneCharacter {
public:
    THalvaneCharacter() = default;
    THalvaneCharacter(const THalvaneCharacter&) = delete;
    THalvaneCharacter& operator=(const THalvaneCharacter&) = delete;
    virtual ~THalvaneCharacter() = default;

    TCorporealForces CorporealForces;
    TEtherealForces EtherealForces;
    TCelestialForces CelestialForces;

    std::string Name;
    std::optional<std::uint8_t> Concept;
    std::optional<std::uint8_t> CelestialKind;
    TDistinctions Distinctions;
    TResources Resources;
    std::string Word;
    // The creation budget, settled from the forces; grants come on top.
    std::int32_t ResourcePoints = 0;
    // Oldest first.
    std::vector<TExperienceGrant> Experience;
    // Oldest first. Kept out of the undo history: what was saved stays written.
    std::vector<TJournalEntry> Journal;

    // Optional: a character without them is written as it always was.
    std::shared_ptr<const TPortrait> Portrait;
    // Free text (a backstory, notes of play), lines ended by a line feed.
    std::string Notes;

    // 0 corporeal, 1 ethereal, 2 celestial; the same object on every call.
    // Any other index throws std::out_of_range.
    TForces& GetForces(std::int32_t index);
    const TForces& GetForces(std::int32_t index) const;

    // The sum of the three groups' forces, in 64 bits so that no sum overflows.
    std::int64_t TotalForces() const noexcept;

    // The superior: a catalogue entry for a celestial character, the record's
    // own name-only superior for a mortal, or none.
    const TSuperior* Superior() const noexcept { return superior_; }
    // Refers to a catalogue superior (or none); releases an own superior.
    void SetSuperior(const TSuperior* catalogueSuperior) noexcept;
    // Takes a superior made for this character; releases the previous own one.
    TSuperior& SetOwnSuperior(std::unique_ptr<TSuperior> own);
    // The record's own superior, if it holds one.
    TSuperior* OwnSuperior() noexcept { return ownSuperior_.get(); }

    // The sum of GetCost over every resource; the points left are
    // ResourcePoints and TotalExperience() less this.
    std::int64_t TotalResourceCost() const noexcept;
    // The points of every grant, in 64 bits so that no sum overflows.
    std::int64_t TotalExperience() const noexcept;

private:
    std::unique_ptr<TSuperior> ownSuperior_;
    const TSuperior* superior_ = nullptr;
};

} // namespace halvane
