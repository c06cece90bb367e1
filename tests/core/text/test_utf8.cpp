/*
 * Checks the UTF-8 helpers from both directions. Each parameter case reads bytes at offset 0 with
 * Utf8SequenceAt and compares the reported length, ill-formed count and code point. A round-trip
 * test writes code points with AppendUtf8 and reads them back. A last test counts characters and
 * rounds byte offsets to character starts.
 */
#include "core/text/uUtf8.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace halvane::test {
namespace {

// One case. Length is the byte count of a well-formed character at the start, and 0 when the start
// is ill-formed. IllFormed is the byte count of the ill-formed part, and 0 when well-formed. Code
// is the expected code point.
struct TSequenceCase {
    const char* Name;
    std::string Bytes;
    std::size_t Length;
    std::size_t IllFormed;
    std::uint32_t Code;
};

class Utf8Sequences : public ::testing::TestWithParam<TSequenceCase> {};

// Each ill-formed part is as long as Unicode's maximal subpart, so that one
// U+FFFD stands for it and the bytes after it are read again.
TEST_P(Utf8Sequences, ReadAsUnicodeReadsThem) {
    const TSequenceCase& c = GetParam();
    const TUtf8Sequence s = Utf8SequenceAt(c.Bytes, 0);
    EXPECT_EQ(s.Length, c.Length);
    EXPECT_EQ(s.IllFormed, c.IllFormed);
    // Code is compared only for well-formed cases, where Length is nonzero; the Code of an
    // ill-formed read is left unchecked.
    if (c.Length != 0) {
        EXPECT_EQ(s.Code, c.Code);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Sequences,
    ::testing::Values(TSequenceCase{"ascii", "A", 1, 0, 0x41},
                      TSequenceCase{"two_bytes", "\xC3\xA9x", 2, 0, 0xE9},
                      TSequenceCase{"three_bytes", "\xE2\x82\xAC", 3, 0, 0x20AC},
                      TSequenceCase{"four_bytes", "\xF0\x9F\x98\x80", 4, 0, 0x1F600},
                      TSequenceCase{"last_scalar", "\xF4\x8F\xBF\xBF", 4, 0, 0x10FFFF},
                      TSequenceCase{"overlong_two", "\xC0\x80", 0, 1, 0},
                      TSequenceCase{"overlong_three", "\xE0\x80\x80", 0, 1, 0},
                      TSequenceCase{"overlong_four", "\xF0\x80\x80\x80", 0, 1, 0},
                      TSequenceCase{"surrogate", "\xED\xA0\x80", 0, 1, 0},
                      TSequenceCase{"past_last_scalar", "\xF4\x90\x80\x80", 0, 1, 0},
                      TSequenceCase{"no_lead", "\xF5\x80", 0, 1, 0},
                      TSequenceCase{"lone_continuation", "\x80", 0, 1, 0},
                      TSequenceCase{"cut_by_the_end", "\xF0\x9F\x98", 0, 3, 0},
                      TSequenceCase{"cut_by_a_letter", "\xE2\x82" "A", 0, 2, 0}),
    test::NameCasesBy([](const TSequenceCase& c) { return std::string(c.Name); }));

TEST(Utf8, WritesWhatItReadsAtEveryLengthsEdge) {
    // The values sit on each side of a byte-length step. 0x7F and 0x80 straddle one to two bytes,
    // 0x7FF and 0x800 two to three, and 0xFFFF and 0x10000 three to four. 0x10FFFF is the last
    // scalar.
    for (const std::uint32_t code : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        std::string text;
        AppendUtf8(text, code);
        const TUtf8Sequence s = Utf8SequenceAt(text, 0);
        EXPECT_EQ(s.Length, text.size()) << code;
        EXPECT_EQ(s.Code, code) << code;
    }
}

// Six bytes hold three characters of 1, 2 and 3 bytes, so the length is 3 while size() is 6.
// Utf8Boundary rounds an offset down to its character's start: offset 4 gives 3. An offset past
// the end, such as 60, gives 6.
TEST(Utf8, CutsAndCountsWholeCharacters) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";  // a, é, €
    EXPECT_EQ(Utf8Length(text), 3u);
    EXPECT_EQ(Utf8Boundary(text, 0), 0u);
    EXPECT_EQ(Utf8Boundary(text, 1), 1u);
    EXPECT_EQ(Utf8Boundary(text, 2), 1u);  // inside é
    EXPECT_EQ(Utf8Boundary(text, 4), 3u);  // inside €
    EXPECT_EQ(Utf8Boundary(text, 5), 3u);
    EXPECT_EQ(Utf8Boundary(text, 6), 6u);
    EXPECT_EQ(Utf8Boundary(text, 60), 6u);
}

} // namespace
} // namespace halvane::test
