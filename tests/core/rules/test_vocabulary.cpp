/*
 * Pins named rows of the rule tables and the concept and kind predicates to fixed indices. Files
 * and lists address these rows by number, so any reordering, insertion or renaming in a table
 * shows up here first.
 */
#include "core/rules/uHalvaneSystem.h"

#include <gtest/gtest.h>

#include <string>

using namespace halvane;

// Each check ties one index to its text. The rows picked sit at edges: the first, middle and last
// concept, kinds 7 and 8 either side of the angelic boundary tested below, and superiors 12 and
// 13.
TEST(Vocabulary, RowsThatFilesAndListsDependOn) {
    EXPECT_EQ(Concepts[0], "Angel");
    EXPECT_EQ(Concepts[4], "Remnant");
    EXPECT_EQ(Concepts[8], "Mundane");
    EXPECT_EQ(CelestialKinds[7], "Grigori");
    EXPECT_EQ(CelestialKinds[8], "Balseraphs");
    EXPECT_EQ(CelestialKinds[14], "Impudites");
    EXPECT_EQ(SuperiorNames[12], "Yves");
    EXPECT_EQ(SuperiorNames[13], "Andrealphus");
    EXPECT_EQ(SuperiorNames[26], "Lilith");
    EXPECT_EQ(Realms[2], "Celestial");
    EXPECT_EQ(SongNames[13], "Tongues");
    EXPECT_EQ(SongNames[14], "Numinous Corpus (Acid)");
    EXPECT_EQ(SkillNames[8], "Eletronics");  // spelled as the game's files spell it
    EXPECT_EQ(DiscordNames[25], "Slothful");
    EXPECT_EQ(ServantClasses[3], "Human, Vampire - 5 forces");
}

TEST(Vocabulary, DescriptionsAndNamesQuirks) {
    // Rows 5 and 6 share one description and row 7 has its own, so a change to either fact fails
    // this test.
    EXPECT_EQ(ConceptDescriptions[5], ConceptDescriptions[6]);
    EXPECT_NE(ConceptDescriptions[5], ConceptDescriptions[7]);
    EXPECT_TRUE(ConceptDescriptions[3].starts_with("A renegades are demons"));
    EXPECT_TRUE(ConceptDescriptions[8].ends_with("good, evil or confused."));
    EXPECT_EQ(AttributeNames[2], "Will");
    EXPECT_EQ(AttributeShortNames[2], "Will");
    EXPECT_EQ(AttributeShortNames[4], "Prec");
}

TEST(Vocabulary, StartingForcesByConcept) {
    // The array has nine entries, one per concept row 0 to 8: rows 0 to 3 start with 9, row 4 with
    // 5, rows 5 to 7 with 6, and row 8 with 5.
    const std::array<std::int32_t, 9> expected = {9, 9, 9, 9, 5, 6, 6, 6, 5};
    EXPECT_EQ(StartingForces, expected);
    EXPECT_LT(StartingForces[4], StartingForces[5]);
    EXPECT_EQ(StartingForces[4], StartingForces[8]);
}

TEST(Vocabulary, DiscordSpecificationFlags) {
    int required = 0;
    // Counting every true flag also catches a flag added on a row outside the eight listed below,
    // which the per-row checks alone would miss.
    for (bool flag : DiscordSpecificationRequired) required += flag ? 1 : 0;
    EXPECT_EQ(required, 8);
    for (int row : {1, 7, 8, 9, 13, 15, 16, 24}) EXPECT_TRUE(DiscordSpecificationRequired[row]) << row;
}

struct PredicateCase {
    std::int64_t row;
    bool celestialConcept;
    bool angelicKind;
};

class Predicates : public ::testing::TestWithParam<PredicateCase> {};

TEST_P(Predicates, ConceptAndKindRows) {
    const PredicateCase c = GetParam();
    // For every row, including 255, mortal must be the exact negation of celestial.
    EXPECT_EQ(IsCelestialConcept(c.row), c.celestialConcept);
    EXPECT_EQ(IsMortalConcept(c.row), !c.celestialConcept);
    EXPECT_EQ(IsAngelicKind(c.row), c.angelicKind);
}

// Rows 0 and 4 are celestial and angelic, rows 5 and 7 are mortal but angelic, and rows 8 and 14
// are neither. Row 255, past every table's rows, must answer false to all three predicates.
INSTANTIATE_TEST_SUITE_P(Rows, Predicates,
                         ::testing::Values(PredicateCase{0, true, true}, PredicateCase{4, true, true},
                                           PredicateCase{5, false, true}, PredicateCase{7, false, true},
                                           PredicateCase{8, false, false}, PredicateCase{14, false, false},
                                           PredicateCase{255, false, false}),
                         [](const ::testing::TestParamInfo<PredicateCase>& info) {
                             // Each case is named by its row, for example Row255, so a failure
                             // report names the row that broke.
                             return "Row" + std::to_string(info.param.row);
                         });
