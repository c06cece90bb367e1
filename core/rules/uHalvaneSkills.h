/*
 * Declares the builder that fills the fixed-size skill catalogue array.
 */
#pragma once
#include "core/rules/uHalvaneSystem.h"

namespace halvane {
void BuildSkills(std::array<std::unique_ptr<TSkill>, SkillCount>& skills);
} // namespace halvane
