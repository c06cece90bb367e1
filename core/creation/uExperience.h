#pragma once
// Experience a game master grants after creation: the limits of a grant,
// shared by the window, hcstool and the loader, and the date a grant or a
// journal entry gets by default.

#include <cstdint>
#include <string>
#include <string_view>

namespace halvane {

// The most points one grant gives: far beyond any session's award, and low
// enough that no sum of grants a file can hold overflows the budget.
inline constexpr std::int32_t MostPointsPerGrant = 1000;
// The longest note a grant keeps, in bytes.
inline constexpr std::size_t LongestGrantNote = 200;

// Whether text is a calendar date written YYYY-MM-DD (1 to 9999).
bool IsIsoDate(std::string_view text) noexcept;

// Today's local date, YYYY-MM-DD.
std::string TodayIso();

// The refusal for a grant, in the user's language, or the empty text when
// it is one a character may receive.
std::string ExperienceGrantRefusal(std::int32_t points, std::string_view date, std::string_view note);

} // namespace halvane
