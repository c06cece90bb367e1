/*
 * Checks the parts of an experience grant and supplies today's date as its default. IsIsoDate
 * checks the shape first, then parses the numbers and tests the day against the month's length
 * with the Gregorian leap rule. ExperienceGrantRefusal tests points, date and note in that order
 * and returns the first failing rule's translated message.
 */
#include "core/creation/uExperience.h"

#include "core/text/uTranslation.h"

#include <charconv>
#include <ctime>

namespace halvane {

namespace {

// Succeeds only when from_chars used up the whole text without error, so trailing characters or an
// out-of-range number fail.
bool Digits(std::string_view text, int& value) noexcept {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool IsIsoDate(std::string_view text) noexcept {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return false;
    int year = 0, month = 0, day = 0;
    if (!Digits(text.substr(0, 4), year) || !Digits(text.substr(5, 2), month) || !Digits(text.substr(8, 2), day))
        return false;
    // Year 0000 and month 00 or 13 are refused here; the day's upper bound is checked below.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2024-02-29 and 2000-02-29 pass,
    // 1900-02-29 fails.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= Days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string TodayIso() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Uses the local time zone, so near midnight the date can differ from UTC's.
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string ExperienceGrantRefusal(std::int32_t points, std::string_view date, std::string_view note) {
    if (points < 1 || points > MostPointsPerGrant)
        //: %1: the most points one grant may give.
        return Arg(Tr("TExperience", "A grant gives 1 to %1 points."), {std::to_string(MostPointsPerGrant)});
    if (!IsIsoDate(date)) return Tr("TExperience", "The date of a grant must be a date written YYYY-MM-DD.");
    // size() counts bytes, so multi-byte characters reach the limit with fewer characters.
    if (note.size() > LongestGrantNote)
        //: %1: a number of bytes.
        return Arg(Tr("TExperience", "The note of a grant may hold at most %1 bytes."),
                   {std::to_string(LongestGrantNote)});
    // The empty text means the grant is accepted.
    return {};
}

} // namespace halvane
