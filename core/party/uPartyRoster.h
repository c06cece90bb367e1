#pragma once
// A game master's folder of characters, one row a file: who each character
// is, what is left to do, and whether the file can be read at all. Reading a
// folder never writes to it.

#include "core/model/uHalvaneCharacter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvane {

enum class TPartyState {
    Complete,    // ready to play
    ToDo,        // something left to choose or spend
    BreaksRule,  // something the wizard would have refused
    Unreadable,  // the file cannot be loaded: Problem says why
};

struct TPartyMember {
    std::string File;  // the path as found in the folder
    TPartyState State = TPartyState::Unreadable;
    std::string Problem;  // the store's message for an unreadable file
    std::string Name;
    // The game's names; empty where the character has none.
    std::string Concept;
    std::string Kind;
    std::string Superior;
    std::int32_t CorporealForces = 0;
    std::int32_t EtherealForces = 0;
    std::int32_t CelestialForces = 0;
    std::int64_t ResourcePointsLeft = 0;  // experience not spent included
    std::int64_t UnspentExperience = 0;   // of those, the points the grants gave
    std::size_t ToDoCount = 0;      // items of the still-to-do list that leave it incomplete
    std::size_t RuleBreakCount = 0;  // of those, the ones that break a rule
    std::string FirstToDo;           // the first item's words, for a tooltip or a report
    // When the file was last written, seconds since 1970 (UTC); none when
    // the file system did not say.
    std::optional<std::int64_t> SavedAt;
};

// One file, loaded as Load loads it; a failure makes an Unreadable row.
TPartyMember ReadPartyMember(const std::string& file);
// The same, handing the character read into loaded (null for an Unreadable
// row), for a printout whose table and sheets must come from one reading.
TPartyMember ReadPartyMember(const std::string& file, std::unique_ptr<THalvaneCharacter>& loaded);

// Every "*.hcs" file directly in folder (not in its subfolders), sorted by
// file name. Throws std::runtime_error, naming the folder, when the folder
// itself cannot be listed.
std::vector<TPartyMember> ReadPartyFolder(const std::string& folder);

// The state as a word for machines ("complete", "to-do", "breaks-rule",
// "unreadable"), stable across languages and releases.
const char* PartyStateKey(TPartyState state) noexcept;
// The same in the user's language.
std::string PartyStateText(TPartyState state);

} // namespace halvane
