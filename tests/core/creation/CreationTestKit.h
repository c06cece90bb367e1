#pragma once
// What the tests of the creation rules, of what a character still needs and
// of what the pages show share: a user who answers from a script, and the
// usual first moves of a character.

#include "core/creation/uCreationRules.h"
#include "core/creation/uPageViews.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace halvane::test {

inline constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Answers questions from a script and keeps what was asked.
struct ScriptedUser {
    std::vector<bool> answers;
    std::vector<std::string> asked;
    TAskUser Ask() {
        return [this](const std::string& q) {
            asked.push_back(q);
            if (asked.size() > answers.size()) ADD_FAILURE() << "unexpected question: " << q;
            return asked.size() <= answers.size() && answers[asked.size() - 1];
        };
    }
};

inline const TAskUser NoQuestions = [](const std::string& q) {
    ADD_FAILURE() << "unexpected question: " << q;
    return false;
};

inline const std::string ForcesQuestion = "You didn't spend all your force points. Do you want to proceed anyway?";
inline const std::string CharacteristicsQuestion =
    "You didn't spend all your characteristics points. Do you want to proceed anyway?";

// An angel of the Seraphim serving Blandine, as the concept page leaves it.
inline void MakeSeraphOfBlandine(TCreationRules& rules) {
    rules.SelectConcept(0);
    rules.SelectKind(0);
    rules.SelectSuperior(0);
}

inline void SpendForces(TCreationRules& rules, std::int32_t corporeal, std::int32_t ethereal, std::int32_t celestial) {
    const std::int32_t forces[3] = {corporeal, ethereal, celestial};
    for (std::int32_t g = 0; g < 3; ++g) {
        rules.SetForces(g, forces[g]);
        rules.SetCharacteristic(g, 1, 2 * forces[g]);
        rules.SetCharacteristic(g, 2, 2 * forces[g]);
    }
}

inline std::vector<std::string> Texts(const auto& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.Text);
    return out;
}

// What the pages show of the rules' character.
inline TPageViews Views(const TCreationRules& rules) { return TPageViews(rules.Character()); }

} // namespace halvane::test
