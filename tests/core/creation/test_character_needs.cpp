#include "CaseNames.h"
#include "CreationTestKit.h"
#include "core/creation/uCharacterNeeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace halvane;
using namespace halvane::test;

namespace {

// ------------------------------------------------------------ still to do

// An item as the tests spell it.
struct Item {
    std::int32_t step;
    std::string text;
    TToDoKind kind = TToDoKind::Missing;
    bool blocks = false;
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << "{step " << item.step << ", \"" << item.text << "\", "
               << (item.kind == TToDoKind::OverBudget ? "over budget" : "missing") << (item.blocks ? ", blocks" : "")
               << "}";
}

std::vector<Item> ItemsOf(const TCreationRules& rules) {
    std::vector<Item> out;
    for (const TToDoItem& i : TCharacterNeeds(rules.Character()).StillToDo()) out.push_back({i.Step, i.Text, i.Kind, i.Blocks});
    return out;
}

// Buys a skill of the given level (its cost), or none for level 0.
void BuySkillWorth(TCreationRules& rules, std::int32_t level) {
    if (level > 0) {
        ASSERT_EQ(rules.BuySkill(0, std::to_string(level), "riding"), "");
    }
}

// One concept family, walked from its choice to a complete character.
struct FamilyCase {
    const char* what;
    std::uint8_t concept_;
    bool celestial;                 // chooses a kind and a superior
    std::array<std::int32_t, 3> forces;  // all of its starting forces
    std::int32_t spendingStep;      // the first step after the forces its tab shows
};

// A failure names the family, not the case's bytes.
void PrintTo(const FamilyCase& c, std::ostream* out) { *out << c.what; }

class StillToDoByFamily : public ::testing::TestWithParam<FamilyCase> {};

// Each kind of item appears exactly while its rule holds, in the order of
// the steps, and a complete character has none. The budget is four resource
// points per force.
TEST_P(StillToDoByFamily, EachItemWhileItsRuleHolds) {
    const FamilyCase& f = GetParam();
    const std::int32_t total = f.forces[0] + f.forces[1] + f.forces[2];
    const Item spendForces{StepForces, "spend " + std::to_string(total) + " force points"};
    TCreationRules rules;
    EXPECT_EQ(ItemsOf(rules), (std::vector<Item>{{StepConcept, "choose a character concept", {}, true}}));

    rules.SelectConcept(f.concept_);
    if (f.celestial) {
        EXPECT_EQ(ItemsOf(rules),
                  (std::vector<Item>{{StepConcept, "choose a celestial kind", {}, true}, spendForces}));
        rules.SelectKind(0);
        EXPECT_EQ(ItemsOf(rules), (std::vector<Item>{{StepConcept, "choose a superior", {}, true}, spendForces}));
        rules.SelectSuperior(0);
    }
    EXPECT_EQ(ItemsOf(rules), std::vector<Item>{spendForces}) << "a mortal needs no kind or superior";

    rules.SetForces(0, f.forces[0]);
    rules.SetForces(1, f.forces[1]);
    EXPECT_EQ(ItemsOf(rules),
              (std::vector<Item>{
                  {StepForces, "spend " + std::to_string(f.forces[2]) + (f.forces[2] == 1 ? " force point" : " force points")},
                  {StepForces, "spend the characteristic points left: " + std::to_string(4 * f.forces[0]) +
                                   " Corporeal, " + std::to_string(4 * f.forces[1]) + " Ethereal"},
                  {StepForces, "leave Forces and Characteristics to settle the resource points"}}));

    SpendForces(rules, f.forces[0], f.forces[1], f.forces[2]);
    rules.SetCharacteristic(2, 1, 2 * f.forces[2] + 3);
    EXPECT_EQ(ItemsOf(rules),
              (std::vector<Item>{{StepForces, "3 characteristic points over budget in Celestial: lower a characteristic",
                                  TToDoKind::OverBudget},
                                 {StepForces, "leave Forces and Characteristics to settle the resource points"}}));
    rules.SetCharacteristic(2, 1, 2 * f.forces[2]);
    rules.SetForces(2, f.forces[2] + 1);
    rules.SetCharacteristic(2, 1, 2 * f.forces[2] + 4);
    EXPECT_EQ(ItemsOf(rules),
              (std::vector<Item>{{StepForces, "1 force point over budget: lower a force", TToDoKind::OverBudget},
                                 {StepForces, "leave Forces and Characteristics to settle the resource points"}}));
    SpendForces(rules, f.forces[0], f.forces[1], f.forces[2]);

    const std::int32_t budget = 4 * total;
    ASSERT_TRUE(rules.CanLeaveStep(StepForces, NoQuestions).Allowed);
    EXPECT_EQ(ItemsOf(rules),
              (std::vector<Item>{{f.spendingStep, "spend " + std::to_string(budget) + " resource points"}}));
    BuySkillWorth(rules, budget - 1);
    EXPECT_EQ(ItemsOf(rules), (std::vector<Item>{{f.spendingStep, "spend 1 resource point"}}));
    BuySkillWorth(rules, budget + 3);
    EXPECT_EQ(ItemsOf(rules),
              (std::vector<Item>{{StepDiscords, "3 resource points over budget: remove something or take a discord",
                                  TToDoKind::OverBudget}}));
    ASSERT_EQ(rules.BuyDiscord(0, 0, "1", "pride"), "");
    EXPECT_TRUE(ItemsOf(rules).empty()) << "a discord gives three points back";
    EXPECT_FALSE(TCharacterNeeds(rules.Character()).FirstIncompleteStep().has_value());

    // Forces changed after the budget was settled: the old budget counts
    // for nothing until the forces step is left again.
    rules.SetForces(1, f.forces[1] + 1);
    EXPECT_EQ(ItemsOf(rules),
              (std::vector<Item>{{StepForces, "spend the characteristic points left: 4 Ethereal"},
                                 {StepForces, "1 force point over budget: lower a force", TToDoKind::OverBudget},
                                 {StepForces, "leave Forces and Characteristics to settle the resource points"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StillToDoByFamily,
    ::testing::Values(FamilyCase{"angel", ConceptRow::Angel, true, {3, 3, 3}, StepAttunements},
                      FamilyCase{"demon", ConceptRow::Demon, true, {2, 3, 4}, StepAttunements},
                      FamilyCase{"outcast", ConceptRow::Outcast, true, {4, 4, 1}, StepAttunements},
                      FamilyCase{"renegade", ConceptRow::Renegade, true, {3, 4, 2}, StepAttunements},
                      FamilyCase{"remnant", ConceptRow::Remnant, true, {2, 2, 1}, StepAttunements},
                      FamilyCase{"soldier of God", ConceptRow::SoldierOfGod, false, {2, 2, 2}, StepSongs},
                      FamilyCase{"undead", ConceptRow::Undead, false, {3, 2, 1}, StepSongs},
                      FamilyCase{"mundane", ConceptRow::Mundane, false, {2, 2, 1}, StepSkills}),
    halvane::test::NameCasesBy(&FamilyCase::what));

// Over many records, made by random choices as a player might make them, the
// list and the wizard agree: the first item is where CanLeaveStep first
// refuses or asks, with the problem's words, every refusal and question is an
// item, the first item is FirstIncompleteStep, and asking changes nothing.
TEST(StillToDo, FirstItemIsWhereLeavingFirstRefusesOrAsks) {
    std::mt19937 random(23);
    auto roll = [&random](std::int32_t below) {
        return std::uniform_int_distribution<std::int32_t>(0, below - 1)(random);
    };
    std::int32_t withProblems = 0, withOtherItems = 0, complete = 0;
    for (int n = 0; n < 3000; ++n) {
        TCreationRules rules;
        if (roll(12) > 0) {
            rules.SelectConcept(roll(9));
            if (!rules.KindChoices().empty() && roll(5) > 0)
                rules.SelectKind(roll(static_cast<std::int32_t>(rules.KindChoices().size())));
            if (!rules.SuperiorChoices().empty() && roll(5) > 0)
                rules.SelectSuperior(roll(static_cast<std::int32_t>(rules.SuperiorChoices().size())));
            for (std::int32_t g = 0; g < 3; ++g) {
                rules.SetForces(g, roll(5));
                rules.SetCharacteristic(g, 1, roll(12));
                rules.SetCharacteristic(g, 2, roll(12));
            }
            if (roll(4) > 0) rules.FixResourcePoints();
            for (int k = roll(4); k > 0; --k) BuySkillWorth(rules, roll(30));
            if (roll(3) == 0) {
                ASSERT_EQ(rules.BuyDiscord(1, 0, std::to_string(1 + roll(6)), "x"), "");
            }
            if (roll(3) == 0) {
                // As a player finishing the forces and the budget would.
                const std::int32_t forces = StartingForces[*rules.Character().Concept];
                SpendForces(rules, forces - 2 * (forces / 3), forces / 3, forces / 3);
                rules.FixResourcePoints();
                if (const std::int64_t left = rules.RemainingResourcePoints(); left > 0) {
                    ASSERT_EQ(rules.BuySkill(1, std::to_string(left), "finishing"), "");
                }
            }
        }
        const std::int32_t budget = rules.Character().ResourcePoints;
        const std::vector<TToDoItem> items = TCharacterNeeds(rules.Character()).StillToDo();
        const auto first = TCharacterNeeds(rules.Character()).FirstIncompleteStep();
        EXPECT_EQ(rules.Character().ResourcePoints, budget) << "listing settles nothing";

        ASSERT_EQ(first.has_value(), !items.empty());
        if (first) {
            EXPECT_EQ(first->Step, items.front().Step);
            EXPECT_EQ(first->Reason, items.front().Text);
            EXPECT_EQ(first->Blocks, items.front().Blocks);
        }
        for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1].Step, items[i].Step);

        // Leave the steps in order as a player who answers every question
        // with No would: the first step that refuses or asks is the first
        // item, with the first problem's words.
        std::optional<std::int32_t> stopped;
        std::string question;
        for (std::int32_t step = 0; step < static_cast<std::int32_t>(Steps.size()) && !stopped; ++step) {
            const TLeaveResult left = rules.CanLeaveStep(step, [&](const std::string& q) {
                question = q;
                return false;
            });
            if (!left.Allowed) {
                stopped = step;
                const std::vector<TStepProblem> problems = TCharacterNeeds(rules.Character()).StepProblems(step);
                ASSERT_FALSE(problems.empty());
                EXPECT_EQ(left.Error.empty() ? question : left.Error, problems.front().Message);
                EXPECT_EQ(items.front().Text, problems.front().ToDo);
                EXPECT_EQ(items.front().Blocks, !problems.front().MayProceedAnyway);
            }
        }
        if (stopped) {
            ++withProblems;
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items.front().Step, *stopped);
        } else {
            items.empty() ? ++complete : ++withOtherItems;
        }
        std::size_t problemItems = 0;
        for (std::int32_t step = 0; step < static_cast<std::int32_t>(Steps.size()); ++step)
            for (const TStepProblem& problem : TCharacterNeeds(rules.Character()).StepProblems(step)) {
                ++problemItems;
                EXPECT_NE(std::find_if(items.begin(), items.end(),
                                       [&](const TToDoItem& i) { return i.Step == step && i.Text == problem.ToDo; }),
                          items.end())
                    << problem.Message;
            }
        if (!stopped) {
            EXPECT_EQ(problemItems, 0u);
        }
    }
    // The records reach every branch: the property is not tested on one kind alone.
    EXPECT_GT(withProblems, 100);
    EXPECT_GT(withOtherItems, 100);
    EXPECT_GT(complete, 0);
}

TEST(StillToDo, QuestionsAreItemsButDoNotBlock) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    rules.SetForces(0, 3);
    const std::vector<TStepProblem> problems = TCharacterNeeds(rules.Character()).StepProblems(StepForces);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].Message, ForcesQuestion);
    EXPECT_EQ(problems[1].Message, CharacteristicsQuestion);
    EXPECT_TRUE(problems[0].MayProceedAnyway && problems[1].MayProceedAnyway);
    EXPECT_EQ(rules.Character().ResourcePoints, 0) << "listing the questions settles nothing";
    const auto first = TCharacterNeeds(rules.Character()).FirstIncompleteStep();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Step, StepForces);
    EXPECT_EQ(first->Reason, "spend 6 force points");
    EXPECT_FALSE(first->Blocks) << "a window need not go back to a step the player may leave";
    EXPECT_THROW(TCharacterNeeds(rules.Character()).StepProblems(8), std::out_of_range);
    EXPECT_THROW(TCharacterNeeds(rules.Character()).StepProblems(-1), std::out_of_range);
}

} // namespace

namespace halvane {
namespace {

// The list speaks the installed translation, asking it with the count where
// the text counts, and English as written once it is gone.
TEST(StillToDo, SpeaksTheInstalledTranslation) {
    TCreationRules rules;
    rules.SelectConcept(0);
    rules.SelectKind(0);
    const auto texts = [&rules] {
        std::vector<std::string> out;
        for (const TToDoItem& item : TCharacterNeeds(rules.Character()).StillToDo())
            out.push_back(StepCaption(static_cast<std::size_t>(item.Step)) + ": " + item.Text);
        return out;
    };
    const std::vector<std::string> english = texts();
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0], "Concept: choose a superior");
    EXPECT_EQ(english[1], "Forces and Characteristics: spend 9 force points");

    std::vector<int> counts;
    SetTranslator([&counts](const char* context, const char* source, const char*, int n) -> std::optional<std::string> {
        const std::string text(source);
        if (std::string(context) == "Steps" && text == "Concept") return "Konzept";
        if (std::string(context) != "TCharacterNeeds") return std::nullopt;
        if (text == "choose a superior") return "einen Vorgesetzten wählen";
        if (text == "spend %n force point(s)") {
            counts.push_back(n);
            return std::to_string(n) + " Kraftpunkte ausgeben";
        }
        return std::nullopt;
    });
    const std::vector<std::string> german = texts();
    SetTranslator({});
    ASSERT_EQ(german.size(), 2u);
    EXPECT_EQ(german[0], "Konzept: einen Vorgesetzten wählen");
    EXPECT_EQ(german[1], "Forces and Characteristics: 9 Kraftpunkte ausgeben");  // a caption it lacks stays English
    EXPECT_EQ(counts, std::vector<int>{9});
    EXPECT_EQ(texts(), english);
}

} // namespace
} // namespace halvane