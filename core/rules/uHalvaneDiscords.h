/*
 * Declares the builder that fills the fixed-size discord catalogue array.
 */
#pragma once
#include "core/rules/uHalvaneSystem.h"

namespace halvane {
void BuildDiscords(std::array<std::unique_ptr<TDiscord>, DiscordCount>& discords);
} // namespace halvane
