#pragma once
// The wizard's eight steps: their numbers, which every rule, the still-to-do
// list and the window use, and their pages, captions and Next buttons.

#include "core/rules/uTranslation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvane {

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

} // namespace halvane
