/*
 * Fills the discord catalogue with one new entry per row of the name and specification tables,
 * taking the realm from the row's position.
 */
#include "core/rules/uHalvaneDiscords.h"

namespace halvane {

void BuildDiscords(std::array<std::unique_ptr<TDiscord>, DiscordCount>& discords) {
    for (std::size_t i = 0; i < DiscordCount; ++i) {
        auto discord = std::make_unique<TDiscord>();
        discord->Name = std::string(DiscordNames[i]);
        discord->SpecificationRequired = DiscordSpecificationRequired[i];
        // Rows 0–9 get realm 0, rows 10–17 realm 1, and every later row realm 2.
        discord->Realm = i < 10 ? 0 : i < 18 ? 1 : 2;
        discords[i] = std::move(discord);
    }
}

} // namespace halvane
