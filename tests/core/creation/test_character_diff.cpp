// The differences between two records in the player's words: each kind of
// change as it reads, and a comparison that lists the same things both ways.

#include "CaseNames.h"
#include "CreationTestKit.h"
#include "core/creation/uCharacterDiff.h"
#include "core/creation/uCharacterHistory.h"
#include "core/creation/uRandomCharacter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace halvane;
using namespace halvane::test;

namespace {

// A seraph with a specified skill, a vessel and a discord: something of most kinds.
void MakeBase(TCreationRules& rules) {
    // An ASSERT that fails in this helper returns from the helper only. The test is already marked
    // failed, but it still runs on a half-built base.
    MakeSeraphOfBlandine(rules);
    rules.SetCharacterName("Ada");
    SpendForces(rules, 3, 3, 3);
    // With 3 points in each force and both characteristics at 2 × 3 = 6, every force and
    // characteristics point is spent. NoQuestions fails the test if leaving the step asks
    // anything.
    ASSERT_TRUE(rules.CanLeaveStep(StepForces, NoQuestions).Allowed);
    ASSERT_EQ(rules.BuySkill(14, "2", "Occult"), "");
    ASSERT_EQ(rules.BuyVessel("Night Nurse", "1", "0", "1", "0"), "");
    ASSERT_EQ(rules.BuyDiscord(0, 0, "1", ""), "");
}

// The names are read from the rules tables when a case runs, so the expected lines follow the data
// rather than a spelled-out name.
std::string SkillName() { return Skills()[14]->Name; }
std::string DiscordName() { return Discords()[0]->Name; }

// A table row: what names the case for its test name and failure output, change edits a record
// built by MakeBase, and texts gives the expected lines in the order CompareCharacters lists them.
struct ChangeCase {
    const char* what;
    std::function<void(TCreationRules&)> change;
    std::function<std::vector<std::string>()> texts;
};

// Lets a failing case print as its name instead of the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.what; }

class Differences : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(Differences, ReadAsThePlayerSaysThem) {
    TCreationRules rules;
    MakeBase(rules);
    // The copy is taken before the change, so editing the rules' record cannot reach the "before"
    // side of the comparison.
    const auto before = CopyCharacter(rules.Character());
    GetParam().change(rules);
    std::vector<std::string> texts;
    // Old record first, new one second: "Ada → Bea" reads from the first argument to the second.
    for (const TDifference& d : CompareCharacters(*before, rules.Character())) texts.push_back(d.Text);
    EXPECT_EQ(texts, GetParam().texts());
}

// Each case changes one area. Where one edit touches two values (charisma and status, forces and
// Strength), both lines are expected in the listed order.
INSTANTIATE_TEST_SUITE_P(
    Table, Differences,
    ::testing::Values(
        ChangeCase{"nothing", [](TCreationRules&) {}, [] { return std::vector<std::string>{}; }},
        ChangeCase{"name", [](TCreationRules& r) { r.SetCharacterName("Bea"); },
                   [] { return std::vector<std::string>{"Name: Ada → Bea"}; }},
        ChangeCase{"skill level",
                   [](TCreationRules& r) { r.FindSkill(SkillName(), "Occult")->Level = 3; },
                   [] { return std::vector<std::string>{"Skill " + SkillName() + " (Occult) 2 → 3"}; }},
        ChangeCase{"skill of another specification",
                   [](TCreationRules& r) { ASSERT_EQ(r.BuySkill(14, "1", "Stars"), ""); },
                   [] { return std::vector<std::string>{"Skill " + SkillName() + " (Stars) added (level 1)"}; }},
        ChangeCase{"vessel's charisma and status",
                   [](TCreationRules& r) {
                       // FindVessel is not checked for null here, because MakeBase bought "Night
                       // Nurse" and a failed purchase would already have failed the test.
                       TVessel* vessel = r.FindVessel("Night Nurse");
                       vessel->Charisma->Level = 2;
                       vessel->Role->Status = 1;
                   },
                   [] {
                       return std::vector<std::string>{"Vessel Night Nurse: charisma 0 → 2",
                                                       "Vessel Night Nurse: status 0 → 1"};
                   }},
        ChangeCase{"vessel removed",
                   [](TCreationRules& r) { ASSERT_TRUE(r.RemoveResource(r.FindVessel("Night Nurse"))); },
                   [] { return std::vector<std::string>{"Vessel Night Nurse removed (level 1)"}; }},
        ChangeCase{"forces and a characteristic",
                   [](TCreationRules& r) {
                       // The base has 3 corporeal forces and a characteristic of 6. Raising them
                       // to 4 and 7 gives "3 → 4" and "6 → 7", with the forces line first.
                       r.SetForces(0, 4);
                       r.SetCharacteristic(0, 1, 7);
                   },
                   [] { return std::vector<std::string>{"Corporeal forces: 3 → 4", "Strength: 6 → 7"}; }},
        ChangeCase{"discord and grant, in the order of the record's parts",
                   [](TCreationRules& r) {
                       // The grant is made before the removal, yet the discord line comes first:
                       // the listing follows the record's parts, not the order of the edits.
                       ASSERT_EQ(r.GrantExperience(5, "Session 4", "2026-12-13"), "");
                       ASSERT_TRUE(r.RemoveResource(r.FindDiscord(DiscordName(), "")));
                   },
                   [] {
                       return std::vector<std::string>{"Discord " + DiscordName() + " removed (level 1)",
                                                       "Experience +5: Session 4"};
                   }}),
    test::NameCasesBy(&ChangeCase::what));

// A difference as its reverse would list it.
std::tuple<std::string, std::string, std::string, int, std::string, std::string> Mirrored(const TDifference& d) {
    // A line listed going forth must equal the line listed going back with Added and Removed
    // swapped. So this maps the back direction's Removed to the integer that AsIs gives a forth
    // Added, and the reverse.
    const int change = d.Change == TDifference::TChange::Added     ? 2
                       : d.Change == TDifference::TChange::Removed ? 1
                                                                   : 0;
    // Before and After trade places for the same reason: going back, the old value is the other
    // record's new one.
    return {d.Area, d.Subject, d.Field, change, d.After, d.Before};
}

std::tuple<std::string, std::string, std::string, int, std::string, std::string> AsIs(const TDifference& d) {
    return {d.Area, d.Subject, d.Field, static_cast<int>(d.Change), d.Before, d.After};
}

// Six records from seeds 1 to 6 are compared in every ordered pair, in both directions and twice
// over.
TEST(Differences, EveryPairListsTheSameBothWays) {
    std::vector<std::unique_ptr<THalvaneCharacter>> characters;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        TRandomCharacterRequest request;
        request.Seed = seed;
        characters.push_back(MakeRandomCharacter(request));
    }
    // Grants too, one shared and one of its own.
    characters[0]->Experience = {{"2026-12-01", 5, "Session 4"}, {"2026-12-08", 3, ""}};
    characters[1]->Experience = {{"2026-12-01", 5, "Session 4"}};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A record compared with its own copy must list nothing, which also checks that
        // CopyCharacter loses no field.
        EXPECT_TRUE(CompareCharacters(*characters[i], *CopyCharacter(*characters[i])).empty());
        for (std::size_t j = 0; j < characters.size(); ++j) {
            if (i == j) continue;
            const std::vector<TDifference> forth = CompareCharacters(*characters[i], *characters[j]);
            const std::vector<TDifference> back = CompareCharacters(*characters[j], *characters[i]);
            // Each of these pairs is expected to differ somewhere, so an empty listing means a
            // comparison missed a change.
            EXPECT_FALSE(forth.empty()) << i << " and " << j;
            std::vector<decltype(AsIs(forth[0]))> a, b;
            for (const TDifference& d : forth) a.push_back(AsIs(d));
            for (const TDifference& d : back) b.push_back(Mirrored(d));
            // The two directions may list in different orders, so both sides are sorted before
            // comparing. Order is checked separately below against the same direction.
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << i << " and " << j;
            // Stable: the same comparison lists the same lines in the same order.
            std::vector<std::string> once, again;
            for (const TDifference& d : forth) once.push_back(d.Text);
            for (const TDifference& d : CompareCharacters(*characters[i], *characters[j])) again.push_back(d.Text);
            EXPECT_EQ(once, again);
        }
    }
    // From record 1 to record 0, the only grant difference is the 3 points with an empty note. It
    // reads "Experience +3", with no colon or note text after it.
    std::vector<std::string> grants;
    for (const TDifference& d : CompareCharacters(*characters[1], *characters[0]))
        if (d.Area == "experience") grants.push_back(d.Text);
    EXPECT_EQ(grants, std::vector<std::string>{"Experience +3"}) << "the shared grant is no difference";
}

} // namespace
