#pragma once
// The differences between two records in the player's words ("Skill
// Knowledge (Occult) 2 → 3", "Vessel Night Nurse added", "Experience +5:
// Session 4"), in a stable order: identity, forces and characteristics, the
// creation budget, distinctions, every resource by kind, then the grants.
// Comparing b with a lists the same things as a with b, each turned round.
// The journal is not compared: it tells of changes, it is none itself.

#include "core/model/uHalvaneCharacter.h"

#include <string>
#include <vector>

namespace halvane {

struct TDifference {
    enum class TChange { Changed, Added, Removed };
    TChange Change = TChange::Changed;
    // Stable English keys for tools: "identity", "forces", "characteristics",
    // "budget", "distinction", "skill", "song", "servant", "vessel",
    // "artifact", "attunement", "discord", "experience".
    std::string Area;
    std::string Subject;  // what changed, in the player's words: "Skill Dodge", "Strength"
    std::string Field;    // the field of a resource that changed ("level", "charisma"), or empty
    std::string Before;   // the value before; empty for an addition
    std::string After;    // the value after; empty for a removal
    std::string Text;     // the whole line in the player's words
};

std::vector<TDifference> CompareCharacters(const THalvaneCharacter& before, const THalvaneCharacter& after);

// The stable key of a change: "changed", "added", "removed".
const char* ChangeName(TDifference::TChange change) noexcept;

} // namespace halvane
