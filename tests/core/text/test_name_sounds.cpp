// Which names take the elided form of a message ("Chant d'Attraction"): a
// name that starts with a vowel, in either case, with or without an accent;
// never one that starts with a consonant, an "h", a digit or nothing.
#include "core/text/uNameSounds.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace halvane::test {
namespace {

struct TSoundCase {
    const char* Name;
    std::string Text;
    bool Vowel;
};

class NameSounds : public ::testing::TestWithParam<TSoundCase> {};

TEST_P(NameSounds, StartsWithVowel) { EXPECT_EQ(StartsWithVowel(GetParam().Text), GetParam().Vowel); }

INSTANTIATE_TEST_SUITE_P(
    Cases, NameSounds,
    ::testing::Values(TSoundCase{"capital_vowel", "Attraction", true}, TSoundCase{"y", "Yves", true},
                      TSoundCase{"lower_case_vowel", "eli", true}, TSoundCase{"consonant", "Dreams", false},
                      TSoundCase{"h", "Haagenti", false}, TSoundCase{"accented_capital", "\xC3\x89lan", true},
                      TSoundCase{"accented_lower_case", "\xC3\xA9lan", true},
                      TSoundCase{"ligature", "\xC5\x92uvre", true}, TSoundCase{"c_cedilla", "\xC3\x87" "a", false},
                      TSoundCase{"n_tilde", "\xC3\xB1u", false}, TSoundCase{"leading_spaces", "  Eli", true},
                      TSoundCase{"digit", "7 Angels", false}, TSoundCase{"empty", "", false},
                      TSoundCase{"only_spaces", "   ", false}, TSoundCase{"not_utf8", "\xFF" "Eli", false}),
    NameCasesBy(&TSoundCase::Name));

} // namespace
} // namespace halvane::test
