// Experience granted after creation: what a grant changes, that its points
// are spent under the creation rules, how the still-to-do list tells them,
// and a grant as a step of the undo history.

#include "CaseNames.h"
#include "CreationTestKit.h"
#include "core/creation/uCharacterDiff.h"
#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uExperience.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace halvane;
using namespace halvane::test;

namespace {

// A to-do entry cut down to step, text and kind so whole lists compare with ==; kind defaults to
// Missing, so an entry braced with only step and text means a missing item.
struct Item {
    std::int32_t step;
    std::string text;
    TToDoKind kind = TToDoKind::Missing;
    bool operator==(const Item&) const = default;
};

// Lets gtest print a differing Item readably; the kind is shown as its integer value.
std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << "{step " << item.step << ", \"" << item.text << "\", kind " << static_cast<int>(item.kind) << "}";
}

// Builds a fresh TCharacterNeeds from the rules' current character on every call, so the list
// reflects the state at that moment, in the order StillToDo gives.
std::vector<Item> ItemsOf(const TCreationRules& rules) {
    std::vector<Item> out;
    for (const TToDoItem& i : TCharacterNeeds(rules.Character()).StillToDo()) out.push_back({i.Step, i.Text, i.Kind});
    return out;
}

// A seraph of Blandine with every creation point spent on one skill: complete.
void MakeCompleteSeraph(TCreationRules& rules) {
    MakeSeraphOfBlandine(rules);
    SpendForces(rules, 3, 3, 3);
    ASSERT_TRUE(rules.CanLeaveStep(StepForces, NoQuestions).Allowed);
    // The level goes in as text and equals every remaining creation point, so for this skill, at
    // one point per level as the later cases show, the budget ends at exactly 0 and the to-do list
    // is empty.
    ASSERT_EQ(rules.BuySkill(0, std::to_string(rules.RemainingResourcePoints()), "riding"), "");
    ASSERT_EQ(ItemsOf(rules), std::vector<Item>{});
}

// The one entry expected right after a grant of 5 with nothing bought: it sits under the
// attunements step with kind Experience.
const Item FivePointsToSpend{StepAttunements, "5 experience points to spend", TToDoKind::Experience};

TEST(Experience, AGrantChangesTheBudgetAndNothingElse) {
    TCreationRules rules;
    MakeCompleteSeraph(rules);
    const auto before = CopyCharacter(rules.Character());

    // The note has surrounding spaces that the stored grant below no longer has, and the grant is
    // stored as date, points, note.
    ASSERT_EQ(rules.GrantExperience(5, "  Session 4 ", "2026-12-13"), "");
    EXPECT_EQ(rules.RemainingResourcePoints(), 5);
    // Remaining points rose to 5 while ResourcePoints stayed put, so the 5 comes from the grant,
    // not from the creation budget.
    EXPECT_EQ(rules.Character().ResourcePoints, before->ResourcePoints) << "the creation budget stays as settled";
    ASSERT_EQ(rules.Character().Experience, (std::vector<TExperienceGrant>{{"2026-12-13", 5, "Session 4"}}));
    // Exactly one difference is reported, naming both the points and the trimmed note.
    const std::vector<TDifference> differences = CompareCharacters(*before, rules.Character());
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(differences[0].Text, "Experience +5: Session 4");

    // Points left of a grant are no reason to call a character unfinished.
    EXPECT_EQ(ItemsOf(rules), std::vector<Item>{FivePointsToSpend});
    // The to-do list holds the Experience entry, yet neither an incomplete step nor a broken rule
    // is reported.
    const TCharacterNeeds needs(rules.Character());
    EXPECT_FALSE(needs.FirstIncompleteStep().has_value());
    EXPECT_FALSE(needs.BreaksARule());

    // Leaving the forces step again settles the creation budget alone.
    ASSERT_TRUE(rules.CanLeaveStep(StepForces, NoQuestions).Allowed);
    // Had leaving the step folded the grant into the creation budget, the count would change; it
    // stays at 5.
    EXPECT_EQ(rules.RemainingResourcePoints(), 5);
}

TEST(Experience, CreationPointsLeftComeBeforeTheGrants) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    SpendForces(rules, 3, 3, 3);
    ASSERT_TRUE(rules.CanLeaveStep(StepForces, NoQuestions).Allowed);
    // Buying ten points short of the budget leaves 10 creation points unspent before the grant of
    // 5 is added.
    ASSERT_EQ(rules.BuySkill(0, std::to_string(rules.RemainingResourcePoints() - 10), "riding"), "");
    ASSERT_EQ(rules.GrantExperience(5, "", "2026-12-13"), "");
    EXPECT_EQ(ItemsOf(rules), (std::vector<Item>{{StepAttunements, "spend 10 resource points"}, FivePointsToSpend}));
    // The first incomplete step is driven by the unspent creation points, not by the grant.
    EXPECT_EQ(TCharacterNeeds(rules.Character()).FirstIncompleteStep()->Reason, "spend 10 resource points");
}

// A buy made with granted points: the refusal the creation rules give, the
// points left and the list after it.
struct BuyCase {
    // Names the case, both in test names and in printed output.
    const char* what;
    // Performs one purchase and returns its refusal text, empty when accepted.
    std::function<std::string(TCreationRules&)> buy;
    std::string refusal;
    std::int64_t left;
    std::vector<Item> items;
};

// Makes gtest print a case by its name instead of its raw bytes.
void PrintTo(const BuyCase& c, std::ostream* out) { *out << c.what; }

class SpendingGrants : public ::testing::TestWithParam<BuyCase> {};

// Each case starts from a complete seraph holding a grant of 5, so 5 points remain before the buy.
TEST_P(SpendingGrants, ObeysTheCreationRules) {
    const BuyCase& c = GetParam();
    TCreationRules rules;
    MakeCompleteSeraph(rules);
    ASSERT_EQ(rules.GrantExperience(5, "Session 4", "2026-12-13"), "");
    EXPECT_EQ(c.buy(rules), c.refusal);
    EXPECT_EQ(rules.RemainingResourcePoints(), c.left);
    EXPECT_EQ(ItemsOf(rules), c.items);
}

// Expected when an 8-level skill costs 3 more than the 5 granted; it is listed under the discords
// step.
const char* const OverBudget = "3 resource points over budget: remove something or take a discord";

// Refused buys leave 5 points and the list unchanged. An overspend is not refused: the 8-level
// skill is accepted, leaves -3 and shows as an OverBudget entry. The level 1 discord leaves 8,
// which is 3 given back on top of the 5, and those 3 are listed first.
INSTANTIATE_TEST_SUITE_P(
    Table, SpendingGrants,
    ::testing::Values(
        BuyCase{"skill worth the grant", [](TCreationRules& r) { return r.BuySkill(14, "5", "Occult"); }, "", 0, {}},
        BuyCase{"skill level 0", [](TCreationRules& r) { return r.BuySkill(14, "0", "Occult"); },
                "The skill level must be greater than 0.", 5, {FivePointsToSpend}},
        BuyCase{"skill without its specification", [](TCreationRules& r) { return r.BuySkill(14, "2", ""); },
                "You must detail a specification for this skill.", 5, {FivePointsToSpend}},
        BuyCase{"skill beyond the grant", [](TCreationRules& r) { return r.BuySkill(14, "8", "Occult"); }, "", -3,
                {{StepDiscords, OverBudget, TToDoKind::OverBudget}}},
        BuyCase{"song level 0", [](TCreationRules& r) { return r.BuySong(1, 1, "0"); },
                "The song level must be greater than 0.", 5, {FivePointsToSpend}},
        BuyCase{"vessel charisma 4", [](TCreationRules& r) { return r.BuyVessel("Night Nurse", "1", "4", "1", "0"); },
                "You cannot take more than 3 and less than -2 points on charisma.", 5, {FivePointsToSpend}},
        BuyCase{"discord level 7", [](TCreationRules& r) { return r.BuyDiscord(0, 0, "7", ""); },
                "The discord level must be greater than 0 and lesser than 6 (included).", 5, {FivePointsToSpend}},
        // A discord gives points back as at creation, and those are the
        // creation budget's to spend first.
        BuyCase{"discord", [](TCreationRules& r) { return r.BuyDiscord(0, 0, "1", ""); }, "", 8,
                {{StepAttunements, "spend 3 resource points"}, FivePointsToSpend}}),
    test::NameCasesBy(&BuyCase::what));

// granted tells whether GrantExperience is expected to accept the case.
struct GrantCase {
    const char* what;
    std::int32_t points;
    std::string note;
    std::string date;
    bool granted;
};

void PrintTo(const GrantCase& c, std::ostream* out) { *out << c.what; }

class GrantLimits : public ::testing::TestWithParam<GrantCase> {};

// The seraph starts with 0 points left, so an accepted grant leaves exactly its own points; a
// refused one adds no record and leaves 0.
TEST_P(GrantLimits, RefusedGrantsLeaveTheRecord) {
    const GrantCase& c = GetParam();
    TCreationRules rules;
    MakeCompleteSeraph(rules);
    const std::string refusal = rules.GrantExperience(c.points, c.note, c.date);
    EXPECT_EQ(refusal.empty(), c.granted) << refusal;
    EXPECT_EQ(rules.Character().Experience.size(), c.granted ? 1u : 0u);
    EXPECT_EQ(rules.RemainingResourcePoints(), c.granted ? c.points : 0);
}

// 1 and MostPointsPerGrant pass, while 0, negatives and one more than the most fail. Accepted
// dates are written year-month-day, and 29 February passes only in a leap year. A note one
// character longer than LongestGrantNote is refused.
INSTANTIATE_TEST_SUITE_P(Table, GrantLimits,
                         ::testing::Values(GrantCase{"one point", 1, "", "2026-12-13", true},
                                           GrantCase{"the most", MostPointsPerGrant, "", "2024-02-29", true},
                                           GrantCase{"zero", 0, "", "2026-12-13", false},
                                           GrantCase{"negative", -5, "", "2026-12-13", false},
                                           GrantCase{"beyond the most", MostPointsPerGrant + 1, "", "2026-12-13", false},
                                           GrantCase{"no leap day", 5, "", "2026-02-29", false},
                                           GrantCase{"month 13", 5, "", "2026-13-01", false},
                                           GrantCase{"not a date", 5, "", "13/12/2026", false},
                                           GrantCase{"empty date", 5, "", "", false},
                                           GrantCase{"long note", 5, std::string(LongestGrantNote + 1, 'x'),
                                                     "2026-12-13", false}),
                         test::NameCasesBy(&GrantCase::what));

TEST(Experience, AGrantIsOneStepOfTheHistory) {
    TCreationRules rules;
    MakeCompleteSeraph(rules);
    TCharacterHistory history;
    // The baseline is taken before the grant, so it is the complete character without experience.
    history.Reset(rules.Character());
    ASSERT_EQ(rules.GrantExperience(5, "Session 4", "2026-12-13"), "");
    ASSERT_TRUE(history.Record(rules.Character(), "Grant Experience"));
    EXPECT_TRUE(history.IsModified(rules.Character()));
    EXPECT_EQ(history.UndoName(), "Grant Experience");

    // ReplaceCharacter installs the undone character, and the remaining points fall back to 0 with
    // it, showing they are derived from the character itself.
    rules.ReplaceCharacter(history.Undo());
    EXPECT_TRUE(rules.Character().Experience.empty());
    EXPECT_EQ(rules.RemainingResourcePoints(), 0);
    EXPECT_FALSE(history.IsModified(rules.Character()));

    // Redo brings back both the grant record and its 5 spendable points.
    rules.ReplaceCharacter(history.Redo());
    EXPECT_EQ(rules.Character().Experience, (std::vector<TExperienceGrant>{{"2026-12-13", 5, "Session 4"}}));
    EXPECT_EQ(rules.RemainingResourcePoints(), 5);
}

} // namespace
