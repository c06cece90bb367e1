/*
 * Fills the song catalogue: name rows 0–13 appear three times each, with realms 0, 1 and 2 in
 * turn, then rows 14–21 once each with realm 0.
 */
#include "core/rules/uHalvaneSongs.h"

namespace halvane {

void BuildSongs(std::array<std::unique_ptr<TSong>, SongCount>& songs) {
    std::size_t position = 0;
    auto add = [&](std::size_t nameRow, std::uint8_t realm) {
        auto song = std::make_unique<TSong>();
        song->Name = std::string(SongNames[nameRow]);
        song->Realm = realm;
        // at() throws std::out_of_range if these 50 entries exceed SongCount.
        songs.at(position++) = std::move(song);
    };
    for (std::size_t j = 0; j <= 13; ++j)
        for (std::uint8_t k = 0; k <= 2; ++k) add(j, k);
    for (std::size_t j = 14; j <= 21; ++j) add(j, 0);
}

} // namespace halvane
