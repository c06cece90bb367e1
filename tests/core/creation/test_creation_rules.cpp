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
#include <string>
#include <vector>

using namespace halvane;
using namespace halvane::test;

namespace {

// The rules of the steps: leaving them, and what each buy and choice does.

// ------------------------------------------------------------ typed numbers

TEST(TypedText, WholeNumbersAndEverythingElseAsZero) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    for (const Case& c : {Case{"12", 12}, Case{"-3", -3}, Case{"+4", 4}, Case{"0", 0}, Case{"007", 7},
                          Case{"2147483647", Max32}, Case{"-2147483648", Min32}, Case{"2147483648", 0},
                          Case{"", 0}, Case{"abc", 0}, Case{"3a", 0}, Case{" 3", 0}, Case{"3 ", 0},
                          Case{"1.5", 0}, Case{"0x10", 0}, Case{"-", 0}, Case{"+-1", 0}, Case{"++1", 0}})
        EXPECT_EQ(ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(TrimText(" \t History\n "), "History");
    EXPECT_EQ(TrimText("   "), "");
}

// ---------------------------------------------------------- leaving a step

struct ConceptLeaveCase {
    const char* what;
    std::function<void(TCreationRules&)> setup;
    bool allowed;
    const char* error;
};
void PrintTo(const ConceptLeaveCase& c, std::ostream* os) { *os << c.what; }

class LeavingConcept : public ::testing::TestWithParam<ConceptLeaveCase> {};

TEST_P(LeavingConcept, ChecksInOrder) {
    const ConceptLeaveCase& c = GetParam();
    TCreationRules rules;
    c.setup(rules);
    const TLeaveResult result = rules.CanLeaveStep(StepConcept, NoQuestions);
    EXPECT_EQ(result.Allowed, c.allowed);
    EXPECT_EQ(result.Error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeavingConcept,
    ::testing::Values(
        ConceptLeaveCase{"new record", [](TCreationRules&) {}, false, "You must choose a character concept!"},
        ConceptLeaveCase{"angel without kind", [](TCreationRules& r) { r.SelectConcept(0); }, false,
                         "You must choose a character celestial kind!"},
        ConceptLeaveCase{"angel with superior but no kind",
                         [](TCreationRules& r) { r.SelectConcept(0); r.SelectSuperior(0); }, false,
                         "You must choose a character celestial kind!"},
        ConceptLeaveCase{"angel without superior",
                         [](TCreationRules& r) { r.SelectConcept(0); r.SelectKind(0); }, false,
                         "You must choose a superior!"},
        ConceptLeaveCase{"angel complete", MakeSeraphOfBlandine, true, ""},
        ConceptLeaveCase{"mundane with nothing else", [](TCreationRules& r) { r.SelectConcept(8); }, true, ""},
        ConceptLeaveCase{"soldier of god", [](TCreationRules& r) { r.SelectConcept(5); }, true, ""},
        ConceptLeaveCase{"remnant switched to a band must choose a demon prince",
                         [](TCreationRules& r) {
                             r.SelectConcept(4);
                             r.SelectKind(1);
                             r.SelectSuperior(0);
                             r.SelectKind(9);
                         },
                         false, "Your superior is of the other side: you must choose a superior of your side!"}),
    test::NameCasesBy(&ConceptLeaveCase::what));

TEST(LeavingForces, QuestionsAnswersAndTheBudget) {
    struct Case {
        const char* what;
        std::int32_t corporeal, ethereal, celestial;
        std::vector<bool> answers;
        std::vector<std::string> expectedQuestions;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"all spent", 2, 3, 4, {}, {}, true},
        {"forces left, yes, nothing else left", 2, 3, 3, {true}, {ForcesQuestion}, true},
        {"forces left, no", 2, 3, 3, {false}, {ForcesQuestion}, false},
        {"overspent forces are not questioned", 4, 4, 4, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCreationRules rules;
        MakeSeraphOfBlandine(rules);
        SpendForces(rules, c.corporeal, c.ethereal, c.celestial);
        ScriptedUser user{c.answers, {}};
        const TLeaveResult result = rules.CanLeaveStep(StepForces, user.Ask());
        EXPECT_EQ(result.Allowed, c.allowed);
        EXPECT_TRUE(result.Error.empty());
        EXPECT_EQ(user.asked, c.expectedQuestions);
        EXPECT_EQ(rules.Character().ResourcePoints, c.allowed ? 4 * (c.corporeal + c.ethereal + c.celestial) : 0);
    }
}

TEST(LeavingForces, YesToForcesStillAsksAboutCharacteristics) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    rules.SetForces(0, 3);  // 12 characteristic points, none spent
    ScriptedUser yesThenNo{{true, false}, {}};
    EXPECT_FALSE(rules.CanLeaveStep(StepForces, yesThenNo.Ask()).Allowed);
    EXPECT_EQ(yesThenNo.asked, (std::vector<std::string>{ForcesQuestion, CharacteristicsQuestion}));
    EXPECT_EQ(rules.Character().ResourcePoints, 0);

    ScriptedUser yesYes{{true, true}, {}};
    EXPECT_TRUE(rules.CanLeaveStep(StepForces, yesYes.Ask()).Allowed);
    EXPECT_EQ(rules.Character().ResourcePoints, 12);

    // Overspent characteristics are not questioned either.
    rules.SetCharacteristic(0, 1, 20);
    ScriptedUser onlyForces{{true}, {}};
    EXPECT_TRUE(rules.CanLeaveStep(StepForces, onlyForces.Ask()).Allowed);
    EXPECT_EQ(onlyForces.asked, std::vector<std::string>{ForcesQuestion});
}

TEST(LeavingForces, BudgetFollowsForcesOfThatMomentAndKeepsPurchases) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    EXPECT_EQ(rules.RemainingResourcePoints(), 0) << "a skipped forces step leaves the budget at 0";
    EXPECT_TRUE(rules.CanLeaveStep(StepSkills, NoQuestions).Allowed);
    EXPECT_EQ(rules.Character().ResourcePoints, 0);

    SpendForces(rules, 2, 3, 4);
    EXPECT_TRUE(rules.CanLeaveStep(StepForces, NoQuestions).Allowed);
    EXPECT_EQ(rules.Character().ResourcePoints, 36);
    EXPECT_EQ(rules.RemainingResourcePoints(), 36) << "the granted attunement costs nothing";
    EXPECT_EQ(rules.BuySkill(6, "4", ""), "");
    EXPECT_EQ(rules.RemainingResourcePoints(), 32);

    SpendForces(rules, 3, 3, 4);
    EXPECT_EQ(rules.Character().ResourcePoints, 36) << "only leaving the step fixes the budget";
    EXPECT_TRUE(rules.CanLeaveStep(StepForces, NoQuestions).Allowed);
    EXPECT_EQ(rules.Character().ResourcePoints, 40);
    EXPECT_EQ(rules.RemainingResourcePoints(), 36);
    for (std::int32_t step = StepAttunements; step <= StepDiscords; ++step)
        EXPECT_TRUE(rules.CanLeaveStep(step, NoQuestions).Allowed);
    EXPECT_THROW(rules.CanLeaveStep(8, NoQuestions), std::out_of_range);
}

TEST(LeavingForces, BudgetSaturatesInsteadOfWrapping) {
    TCreationRules rules;
    rules.SelectConcept(8);
    for (std::int32_t g = 0; g < 3; ++g) {
        rules.SetForces(g, Max32);
        rules.SetCharacteristic(g, 1, Max32);
        rules.SetCharacteristic(g, 2, Max32);
    }
    rules.FixResourcePoints();
    EXPECT_EQ(rules.Character().ResourcePoints, Max32);
    EXPECT_EQ(rules.RemainingForces(), 5 - 3 * std::int64_t{Max32});
    EXPECT_EQ(rules.RemainingCharacteristicPoints(0), 4 * std::int64_t{Max32} - 2 * std::int64_t{Max32});
}

TEST(Concept, ChoicesBySideAndKind) {
    TCreationRules rules;
    EXPECT_TRUE(rules.KindChoices().empty());
    EXPECT_TRUE(rules.SuperiorChoices().empty());
    EXPECT_FALSE(rules.IsAngelicSide());

    struct Case {
        std::int32_t concept_;
        std::size_t kinds;
        std::uint8_t firstKind;
        std::size_t superiors;
        std::uint8_t firstSuperior;
        bool angelic;
    };
    for (const Case& c : {Case{0, 8, 0, 13, 0, true}, Case{1, 7, 8, 14, 13, false}, Case{2, 8, 0, 13, 0, true},
                          Case{3, 7, 8, 14, 13, false}, Case{4, 15, 0, 0, 0, false},
                          Case{5, 0, 0, 0, 0, false}, Case{8, 0, 0, 0, 0, false}}) {
        SCOPED_TRACE(c.concept_);
        rules.SelectConcept(c.concept_);
        EXPECT_EQ(rules.KindChoices().size(), c.kinds);
        if (c.kinds > 0) {
            EXPECT_EQ(rules.KindChoices().front(), c.firstKind);
        }
        EXPECT_EQ(rules.SuperiorChoices().size(), c.superiors);
        if (c.superiors > 0) {
            EXPECT_EQ(rules.SuperiorChoices().front(), c.firstSuperior);
        }
        EXPECT_EQ(rules.IsAngelicSide(), c.angelic);
    }
    rules.SelectConcept(1);
    rules.SelectKind(0);
    EXPECT_EQ(rules.Character().CelestialKind, 8) << "a demon's first band is row 8";
    EXPECT_THROW(rules.SelectKind(7), EListError);
    EXPECT_THROW(rules.SelectConcept(9), std::out_of_range);
}

TEST(Concept, RemnantSideFollowsItsKind) {
    TCreationRules rules;
    rules.SelectConcept(4);
    rules.SelectKind(1);  // Cherubim
    EXPECT_TRUE(rules.IsAngelicSide());
    EXPECT_EQ(rules.SuperiorChoices().size(), 13u);
    rules.SelectSuperior(0);
    EXPECT_EQ(rules.SuperiorChoicePosition(), 0);
    ASSERT_EQ(rules.Character().Resources.Count(), 1);
    EXPECT_EQ(rules.Character().Resources.Items(0)->Name, "Cherubim of Dreams");

    rules.SelectKind(12);  // Lilim
    EXPECT_FALSE(rules.IsAngelicSide());
    EXPECT_EQ(rules.SuperiorChoices().size(), 14u);
    EXPECT_EQ(rules.SuperiorChoices().front(), 13);
    EXPECT_EQ(rules.Character().Superior(), Superiors()[0]) << "the archangel stays although not offered";
    EXPECT_FALSE(rules.SuperiorChoicePosition().has_value());
    EXPECT_EQ(rules.Character().Resources.Count(), 0)
        << "the free attunement went with the kind; an archangel grants no band's";
    const TLeaveResult left = rules.CanLeaveStep(StepConcept, NoQuestions);
    EXPECT_FALSE(left.Allowed) << "a superior of the other side blocks the step";
    EXPECT_EQ(left.Error, "Your superior is of the other side: you must choose a superior of your side!");
    EXPECT_EQ(Views(rules).ConceptLayout().WordShown, false);

    rules.SelectKind(1);  // back to the Cherubim, under the same archangel
    ASSERT_EQ(rules.Character().Resources.Count(), 1);
    EXPECT_EQ(rules.Character().Resources.Items(0)->Name, "Cherubim of Dreams");
    EXPECT_TRUE(rules.Character().Resources.Items(0)->Granted);
    EXPECT_TRUE(rules.CanLeaveStep(StepConcept, NoQuestions).Allowed);
}

TEST(Concept, SelectingASuperiorStartsTheResourcesAfresh) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    const TResource* granted = rules.Character().Resources.Items(0);
    EXPECT_EQ(granted->Name, "Seraphim of Dreams");
    EXPECT_TRUE(granted->Granted);
    EXPECT_EQ(granted->GetCost(), 0);
    EXPECT_EQ(rules.BuySong(2, 2, "2"), "");
    EXPECT_EQ(rules.BuySkill(14, "1", "History"), "");
    rules.SelectKind(1);
    EXPECT_EQ(rules.Character().Resources.Count(), 3) << "choosing a kind removes nothing";
    rules.SelectSuperior(0);  // the same superior again
    ASSERT_EQ(rules.Character().Resources.Count(), 1);
    EXPECT_EQ(rules.Character().Resources.Items(0)->Name, "Cherubim of Dreams");
    const auto& catalogueEntry = *Superiors()[0]->ChoirAttunements.Items(0);
    EXPECT_FALSE(catalogueEntry.Granted) << "the catalogue entry is never marked";
    EXPECT_EQ(catalogueEntry.GetCost(), 5);
}

TEST(Concept, GrigoriIsGrantedNothing) {
    TCreationRules rules;
    rules.SelectConcept(0);
    rules.SelectKind(7);
    rules.SelectSuperior(2);
    EXPECT_EQ(rules.Character().Superior(), Superiors()[2]);
    EXPECT_EQ(rules.Character().Resources.Count(), 0);
    EXPECT_TRUE(rules.CanLeaveStep(StepConcept, NoQuestions).Allowed);
}

TEST(Concept, ChangingConceptKeepsForcesAndDropsTheRest) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    rules.SetCharacterName("Nathaniel");
    rules.SetCharacterWord("Lucid Dreams");
    SpendForces(rules, 2, 3, 4);
    rules.FixResourcePoints();
    rules.SelectConcept(5);
    const THalvaneCharacter& c = rules.Character();
    EXPECT_EQ(c.Concept, 5);
    EXPECT_TRUE(c.Name.empty());
    EXPECT_TRUE(c.Word.empty());
    EXPECT_FALSE(c.CelestialKind.has_value());
    ASSERT_NE(c.Superior(), nullptr) << "a mortal's own superior, nameless until named";
    EXPECT_EQ(c.Superior()->Name, "");
    EXPECT_EQ(c.Superior(), const_cast<THalvaneCharacter&>(c).OwnSuperior());
    ASSERT_EQ(c.Resources.Count(), 1);
    TVessel* body = rules.FindMortalVessel();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(c.Resources.Items(0), body);
    EXPECT_TRUE(body->Granted);
    EXPECT_EQ(body->Level, 2) << "the body takes the corporeal forces it comes with";
    EXPECT_EQ(body->Role->Level, 1);
    EXPECT_EQ(body->GetCost(), 0);
    EXPECT_EQ(c.TotalForces(), 9);
    EXPECT_EQ(c.ResourcePoints, 36);

    rules.SelectConcept(0);
    EXPECT_EQ(rules.FindMortalVessel(), nullptr);
    rules.SelectKind(0);
    rules.SelectSuperior(0);
    EXPECT_EQ(c.Resources.Items(0)->Name, "Seraphim of Dreams") << "the superior works as the first time";
}

TEST(Concept, MortalSuperiorIsTheRecordsOwn) {
    TCreationRules rules;
    rules.SelectConcept(7);
    rules.SetMortalSuperior("B");
    rules.SetMortalSuperior("Baron Samedi");
    ASSERT_NE(rules.Character().Superior(), nullptr);
    EXPECT_EQ(rules.Character().Superior()->Name, "Baron Samedi");
    EXPECT_TRUE(rules.Character().Superior()->Word.empty());
    EXPECT_EQ(rules.Character().Superior()->ChoirAttunements.Count(), 0);
    rules.SetMortalSuperior("");
    ASSERT_NE(rules.Character().Superior(), nullptr) << "erased, the name leaves a nameless superior";
    EXPECT_EQ(rules.Character().Superior()->Name, "");
    rules.SetMortalSuperior("Baron Samedi");
    rules.SelectConcept(6);  // released, not leaked (checked by the sanitized run)
    ASSERT_NE(rules.Character().Superior(), nullptr);
    EXPECT_EQ(rules.Character().Superior()->Name, "");

    rules.SelectConcept(0);
    rules.SetMortalSuperior("Baron Samedi");
    EXPECT_EQ(rules.Character().Superior(), nullptr) << "a celestial's superior comes from the list only";
}

// ---------------------------------------------------------------- forces

TEST(Forces, RemainingPointsAndMortalBody) {
    TCreationRules rules;
    rules.SetForces(0, 3);
    EXPECT_EQ(rules.Character().CorporealForces.Forces, 0) << "no concept: nothing is stored";
    EXPECT_EQ(rules.RemainingForces(), 0);
    EXPECT_FALSE(rules.BodyHits().has_value());

    rules.SelectConcept(0);
    EXPECT_EQ(rules.RemainingForces(), 9);
    rules.SetForces(0, 3);
    EXPECT_EQ(rules.RemainingForces(), 6);
    EXPECT_EQ(rules.CharacteristicPoints(0), 12);
    rules.SetCharacteristic(0, 1, 6);
    EXPECT_EQ(rules.RemainingCharacteristicPoints(0), 6);
    EXPECT_EQ(*rules.BodyHits(), 18);
    rules.SetForces(1, -2);
    EXPECT_EQ(rules.RemainingForces(), 8) << "negative forces count too";
    rules.SetForces(2, 20);
    EXPECT_EQ(rules.RemainingForces(), -12);
    rules.SetCharacteristic(1, 2, 9);
    EXPECT_EQ(rules.Character().EtherealForces.Characteristic2, 9);
    EXPECT_EQ(rules.Character().EtherealForces.Forces, -2) << "forces do not follow characteristics";
    EXPECT_THROW(rules.SetCharacteristic(1, 3, 1), std::out_of_range);

    rules.SelectConcept(5);
    EXPECT_EQ(rules.RemainingForces(), 6 - 21);
    rules.SetForces(0, 2);
    EXPECT_EQ(rules.FindMortalVessel()->Level, 2);
    rules.SetCharacteristic(0, 1, 4);
    EXPECT_EQ(*rules.BodyHits(), 16);
    rules.SetForces(1, 5);
    EXPECT_EQ(rules.FindMortalVessel()->Level, 2) << "only corporeal forces move the body";

    for (std::int32_t concept_ : {4, 8}) {
        rules.SelectConcept(concept_);
        EXPECT_EQ(rules.RemainingForces(), 5 - rules.Character().TotalForces());
    }
}

TEST(Forces, HitsAreTrueValuesAtTheExtremes) {
    TCreationRules rules;
    rules.SelectConcept(6);
    rules.SetForces(0, Max32);
    rules.SetCharacteristic(0, 1, Max32);
    EXPECT_EQ(*rules.BodyHits(), THitsValue{Max32} * Max32 * Max32);
    rules.SetForces(1, Min32);
    rules.SetCharacteristic(1, 1, Min32);
    EXPECT_EQ(rules.MindHits(), THitsValue{Min32} * Min32);
    rules.SetForces(2, 3);
    rules.SetCharacteristic(2, 1, -7);
    EXPECT_EQ(rules.SoulHits(), -21);
}

TEST(Forces, MortalWithoutItsBodyFromAFile) {
    // Only a hand-edited file gives a mortal a vessel of another name.
    TCreationRules rules;
    auto record = std::make_unique<THalvaneCharacter>();
    record->Concept = 7;
    auto vessel = std::make_unique<TVessel>();
    vessel->Name = "Corpse";
    vessel->Level = 9;
    TVessel& other = record->Resources.Append(std::move(vessel));
    rules.ReplaceCharacter(std::move(record));

    rules.SetForces(0, 3);
    EXPECT_EQ(other.Level, 9) << "other vessels are left alone";
    rules.SetCharacteristic(0, 1, 5);
    EXPECT_EQ(*rules.BodyHits(), 3 * 3 * 5) << "the body's levels are taken as the corporeal forces";
    EXPECT_EQ(rules.AlterMortalVessel("1", "1"),
              "Your character has no body to alter: its file holds no vessel for it.");
    EXPECT_EQ(other.Charisma->Level, 0);
}

TEST(Forces, MortalBodyOfAnyNameFromAFile) {
    // The reader marks a mortal's one vessel as the granted body, named as the file names it.
    TCreationRules rules;
    auto record = std::make_unique<THalvaneCharacter>();
    record->Concept = ConceptRow::SoldierOfGod;
    auto vessel = std::make_unique<TVessel>();
    vessel->Name = "Human";
    vessel->Level = 1;
    vessel->Granted = true;
    TVessel& body = record->Resources.Append(std::move(vessel));
    rules.ReplaceCharacter(std::move(record));

    EXPECT_EQ(rules.FindMortalVessel(), &body);
    EXPECT_EQ(Views(rules).VesselEditorLayout(TVesselMode::Vessel)->Description, "Human");
    EXPECT_EQ(rules.AlterMortalVessel("2", "1"), "");
    EXPECT_EQ(body.Charisma->Level, 2);
    EXPECT_EQ(body.Role->Status, 1);
    EXPECT_EQ(rules.AlterMortalVessel("4", "0"), "You cannot take more than 3 and less than -2 points on charisma.");
    EXPECT_EQ(body.Charisma->Level, 2);
    rules.SetForces(0, 3);
    EXPECT_EQ(body.Level, 3) << "corporeal forces move the body";
}

// ----------------------------------------------------------- attunements

TEST(Attunements, BuyingRefusingAndTheProtectedOne) {
    TCreationRules rules;
    EXPECT_TRUE(rules.ChoirAttunementChoices().empty());
    EXPECT_EQ(rules.BuyChoirAttunement(0).Outcome, TRuleResult::Nothing);
    MakeSeraphOfBlandine(rules);
    rules.FixResourcePoints();
    const auto choices = rules.ChoirAttunementChoices();
    ASSERT_EQ(choices.size(), 7u);
    EXPECT_EQ(choices.front()->Name, "Seraphim of Dreams");
    EXPECT_EQ(choices.back()->Name, "Mercurians of Dreams");
    EXPECT_EQ(Texts(Views(rules).OwnedAttunements()), std::vector<std::string>{"Seraphim of Dreams"});

    EXPECT_EQ(rules.BuyChoirAttunement(std::nullopt).Outcome, TRuleResult::Nothing);
    const TRuleResult again = rules.BuyChoirAttunement(0);
    EXPECT_EQ(again.Outcome, TRuleResult::Refused);
    EXPECT_EQ(again.Message, "You already have this choir attunement.");
    EXPECT_EQ(rules.BuyChoirAttunement(1).Outcome, TRuleResult::Done);
    EXPECT_EQ(rules.RemainingResourcePoints(), -5);

    const auto owned = Views(rules).OwnedAttunements();
    ASSERT_EQ(owned.size(), 2u);
    const TRuleResult protectedOne = rules.RemoveAttunement(owned[0].Resource);
    EXPECT_EQ(protectedOne.Outcome, TRuleResult::Refused);
    EXPECT_EQ(protectedOne.Message, "You cannot remove this attunement.");
    EXPECT_EQ(rules.RemoveAttunement(owned[1].Resource).Outcome, TRuleResult::Done);
    EXPECT_EQ(rules.RemainingResourcePoints(), 0);
    EXPECT_EQ(rules.RemoveAttunement(nullptr).Outcome, TRuleResult::Nothing);

    const auto servitors = rules.ServitorAttunementChoices(0);
    ASSERT_EQ(servitors.size(), 2u);
    EXPECT_EQ(servitors[0]->Name, "Dream Walking");
    EXPECT_EQ(servitors[1]->Name, "Healing Dream");
    EXPECT_EQ(rules.BuyServitorAttunement("Dream Walking").Outcome, TRuleResult::Done);
    EXPECT_EQ(rules.RemainingResourcePoints(), -10);
    const TRuleResult servitorAgain = rules.BuyServitorAttunement("Dream Walking");
    EXPECT_EQ(servitorAgain.Outcome, TRuleResult::Refused);
    EXPECT_EQ(servitorAgain.Message, "You already have this servitor attunement.");
    EXPECT_EQ(rules.BuyServitorAttunement("").Outcome, TRuleResult::Nothing);
    EXPECT_EQ(rules.RemoveAttunement(Views(rules).OwnedAttunements()[1].Resource).Outcome, TRuleResult::Done);
    EXPECT_THROW(rules.ServitorAttunementChoices(27), EListError);
}

// Under the superior a load of the saved file finds them under: the
// character's own where it offers the name, else the first of its side.
TEST(Attunements, ServitorsAreRecordedUnderTheirSidesSuperior) {
    TCreationRules rules;
    rules.SelectConcept(1);
    rules.SelectKind(1);                                      // Djinn
    rules.SelectSuperior(3);                                  // Beleth, row 16
    EXPECT_EQ(rules.Character().Superior(), Superiors()[16]);
    EXPECT_EQ(rules.ServitorAttunementChoices(rules.SuperiorChoices()[3])[0]->Name, "Dream Walking");
    ASSERT_EQ(rules.BuyServitorAttunement("Dream Walking").Outcome, TRuleResult::Done);
    ASSERT_EQ(rules.BuyServitorAttunement("Swipe").Outcome, TRuleResult::Done);
    const auto owned = Views(rules).OwnedAttunements();
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[1].Resource->Superior, Superiors()[16]) << "Dream Walking is Beleth's own";
    EXPECT_EQ(owned[2].Resource->Superior, Superiors()[24]) << "Swipe is Valefor's on the demonic side";
    EXPECT_EQ(owned[0].Resource->Name, "Djinn of Nightmares");

    // An angel takes the same names from the archangels.
    TCreationRules angel;
    angel.SelectConcept(0);
    angel.SelectKind(0);
    angel.SelectSuperior(10);  // Michael
    ASSERT_EQ(angel.BuyServitorAttunement("Dream Walking").Outcome, TRuleResult::Done);
    ASSERT_EQ(angel.BuyServitorAttunement("Swipe").Outcome, TRuleResult::Done);
    EXPECT_EQ(Views(angel).OwnedAttunements()[1].Resource->Superior, Superiors()[0]);
    EXPECT_EQ(Views(angel).OwnedAttunements()[2].Resource->Superior, Superiors()[5]);
    // No superior of the side offers Beleth's "Terror".
    const TRuleResult refused = angel.BuyServitorAttunement("Terror");
    EXPECT_EQ(refused.Outcome, TRuleResult::Refused);
    EXPECT_EQ(refused.Message, "Neither your superior nor any superior of your side offers this attunement.");
}

// The free attunement is the one of the kind held: a character file knows
// no other way to tell it, so a kind changed under the same superior swaps it.
TEST(Attunements, KindChangedWithoutANewSuperior) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    ASSERT_EQ(rules.BuyChoirAttunement(1).Outcome, TRuleResult::Done);  // Cherubim of Dreams, bought
    EXPECT_EQ(rules.RemainingResourcePoints(), -5);
    rules.SelectKind(1);  // now Cherubim: the one bought for the kind becomes the free one
    auto owned = Views(rules).OwnedAttunements();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].Resource->Name, "Cherubim of Dreams");
    EXPECT_TRUE(owned[0].Resource->Granted);
    EXPECT_EQ(rules.RemainingResourcePoints(), 0);
    EXPECT_EQ(rules.RemoveAttunement(owned[0].Resource).Outcome, TRuleResult::Refused);

    rules.SelectKind(2);  // Ofanim: none bought, the grant moves on
    owned = Views(rules).OwnedAttunements();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].Resource->Name, "Ofanim of Dreams");
    EXPECT_TRUE(owned[0].Resource->Granted);
    ASSERT_EQ(rules.BuyChoirAttunement(0).Outcome, TRuleResult::Done);  // Seraphim of Dreams, bought now
    owned = Views(rules).OwnedAttunements();
    EXPECT_EQ(rules.RemoveAttunement(owned[1].Resource).Outcome, TRuleResult::Done);
    EXPECT_EQ(rules.BuyServitorAttunement("Healing Dream").Outcome, TRuleResult::Done);
    rules.SelectKind(7);  // Grigori: no superior grants the choir anything
    owned = Views(rules).OwnedAttunements();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].Resource->Name, "Healing Dream");
    EXPECT_FALSE(TCharacterNeeds(rules.Character()).BreaksARule()) << "Grigori without a free attunement lacks none";

    TCreationRules noKind;
    noKind.SelectConcept(0);
    noKind.SelectSuperior(0);
    EXPECT_EQ(noKind.BuyChoirAttunement(0).Outcome, TRuleResult::Nothing);
    EXPECT_EQ(noKind.BuyServitorAttunement("Dream Walking").Outcome, TRuleResult::Nothing);
}

// ------------------------------------------------------ refusal messages

struct RefusalCase {
    const char* what;
    std::function<std::string(TCreationRules&)> buy;
    const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, FirstFailingCheckDecidesAndNothingChanges) {
    const RefusalCase& c = GetParam();
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    const std::int32_t before = rules.Character().Resources.Count();
    EXPECT_EQ(c.buy(rules), c.message);
    EXPECT_EQ(rules.Character().Resources.Count(), before);
}

const char* const SongLevel = "The song level must be greater than 0.";
const char* const SkillLevel = "The skill level must be greater than 0.";
const char* const SkillSpecificationMissing = "You must detail a specification for this skill.";
const char* const VesselLevel = "You must take at least 1 level on each vessel.";
const char* const Charisma = "You cannot take more than 3 and less than -2 points on charisma.";
const char* const RoleLevel = "You cannot take a role level lesser than 0.";
const char* const Status = "You cannot take a status greater than your role level.";
const char* const ServantClass = "You must choose a servant class!";
const char* const ServantLevel = "You must take at least 1 level on each servant.";
const char* const ArtifactLevel = "You must take at least 1 level on an artifact.";
const char* const ArtifactSkill = "You must choose a skill.";
const char* const ArtifactSong = "You must choose a song.";
const char* const DiscordLevel = "The discord level must be greater than 0 and lesser than 6 (included).";
const char* const DiscordSpecificationMissing = "You must detail a specification for this discord.";

INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    ::testing::Values(
        RefusalCase{"song level 0", [](TCreationRules& r) { return r.BuySong(1, 1, "0"); }, SongLevel},
        RefusalCase{"song level -1", [](TCreationRules& r) { return r.BuySong(1, 1, "-1"); }, SongLevel},
        RefusalCase{"song level letters", [](TCreationRules& r) { return r.BuySong(1, 1, "two"); }, SongLevel},
        RefusalCase{"song level empty", [](TCreationRules& r) { return r.BuySong(1, 1, ""); }, SongLevel},
        RefusalCase{"skill level before specification",
                    [](TCreationRules& r) { return r.BuySkill(14, "0", ""); }, SkillLevel},
        RefusalCase{"skill without specification", [](TCreationRules& r) { return r.BuySkill(14, "1", ""); },
                    SkillSpecificationMissing},
        RefusalCase{"skill with blank specification",
                    [](TCreationRules& r) { return r.BuySkill(14, "1", " \t "); }, SkillSpecificationMissing},
        RefusalCase{"vessel level before charisma",
                    [](TCreationRules& r) { return r.BuyVessel("Car Thief", "0", "9", "-1", "5"); }, VesselLevel},
        RefusalCase{"vessel charisma 4", [](TCreationRules& r) { return r.BuyVessel("A", "1", "4", "1", "0"); },
                    Charisma},
        RefusalCase{"vessel charisma -3", [](TCreationRules& r) { return r.BuyVessel("A", "1", "-3", "1", "0"); },
                    Charisma},
        RefusalCase{"vessel role level -1 before status",
                    [](TCreationRules& r) { return r.BuyVessel("A", "1", "0", "-1", "5"); }, RoleLevel},
        RefusalCase{"vessel status above role", [](TCreationRules& r) { return r.BuyVessel("A", "1", "0", "2", "3"); },
                    Status},
        RefusalCase{"servant class before level",
                    [](TCreationRules& r) { return r.BuyServant(std::nullopt, "Imp", "0"); }, ServantClass},
        RefusalCase{"servant level 0", [](TCreationRules& r) { return r.BuyServant(1, "Imp", "0"); }, ServantLevel},
        RefusalCase{"artifact level before skill",
                    [](TCreationRules& r) { return r.BuyArtifact({1, "Pen", "0", std::nullopt, std::nullopt}); },
                    ArtifactLevel},
        RefusalCase{"ethereal artifact without skill",
                    [](TCreationRules& r) { return r.BuyArtifact({1, "Pen", "1", std::nullopt, std::nullopt}); },
                    ArtifactSkill},
        RefusalCase{"celestial artifact without song",
                    [](TCreationRules& r) { return r.BuyArtifact({2, "Relic", "1", 3, std::nullopt, true, true}); },
                    ArtifactSong},
        RefusalCase{"corporeal artifact level empty",
                    [](TCreationRules& r) { return r.BuyArtifact({0, "Sword", "", std::nullopt, std::nullopt}); },
                    ArtifactLevel},
        RefusalCase{"discord level 0", [](TCreationRules& r) { return r.BuyDiscord(0, 0, "0", ""); }, DiscordLevel},
        RefusalCase{"discord level 7 before specification",
                    [](TCreationRules& r) { return r.BuyDiscord(0, 1, "7", ""); }, DiscordLevel},
        RefusalCase{"discord without specification", [](TCreationRules& r) { return r.BuyDiscord(0, 1, "2", ""); },
                    DiscordSpecificationMissing}),
    test::NameCasesBy(&RefusalCase::what));

TEST(Refusals, MortalVesselCharismaKeepsTheBodyAsItWas) {
    TCreationRules rules;
    rules.SelectConcept(5);
    EXPECT_EQ(rules.AlterMortalVessel("2", "1"), "");
    TVessel* body = rules.FindMortalVessel();
    EXPECT_EQ(body->GetCost(), 6);
    EXPECT_EQ(rules.AlterMortalVessel("5", "3"), Charisma);
    EXPECT_EQ(body->Charisma->Level, 2);
    EXPECT_EQ(body->Role->Status, 1);
    EXPECT_EQ(rules.AlterMortalVessel("-2", "7"), "") << "a mortal's status has no limit";
    EXPECT_EQ(body->Role->Status, 7);
    EXPECT_EQ(body->Role->Level, 1);
    EXPECT_EQ(body->GetCost(), -4 + 14);
}

// ---------------------------------------------- the same resource, changed

TEST(SameResource, SongsByNameAndRealm) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    EXPECT_EQ(rules.BuySong(1, 1, "2"), "");  // Ethereal Song of Charm
    EXPECT_EQ(rules.BuySong(1, 1, "5"), "");
    EXPECT_EQ(rules.BuySong(1, 0, "1"), "");
    EXPECT_EQ(rules.BuySong(1, 2, "1"), "");
    EXPECT_EQ(rules.BuySong(14, 0, "3"), "");
    EXPECT_EQ(Texts(Views(rules).OwnedSongs()),
              (std::vector<std::string>{"Ethereal Song of Charm - Lvl: 5", "Corporeal Song of Charm - Lvl: 1",
                                        "Celestial Song of Charm - Lvl: 1",
                                        "Corporeal Song of Numinous Corpus (Acid) - Lvl: 3"}));
    EXPECT_EQ(rules.RemainingResourcePoints(), -10);
    EXPECT_EQ(rules.FindSong("Charm", 1)->Level, 5);
    EXPECT_THROW(rules.BuySong(14, 1, "1"), EListError) << "no ethereal Numinous Corpus";
    const TSong* held = Views(rules).OwnedSongs()[0].Resource;
    EXPECT_TRUE(rules.RemoveResource(held));
    EXPECT_EQ(rules.RemainingResourcePoints(), -5);
}

TEST(SameResource, SkillsByNameAndTrimmedSpecification) {
    TCreationRules rules;
    rules.SelectConcept(8);
    EXPECT_EQ(rules.BuySkill(14, "2", "History"), "");
    EXPECT_EQ(rules.BuySkill(14, "3", "Art"), "");
    EXPECT_EQ(rules.BuySkill(14, "4", "  History "), "");
    EXPECT_EQ(rules.BuySkill(14, "1", "history"), "");
    EXPECT_EQ(rules.BuySkill(6, "1", ""), "");
    EXPECT_EQ(rules.BuySkill(6, "3", ""), "");
    EXPECT_EQ(rules.BuySkill(22, "1", "typed anyway"), "");
    EXPECT_EQ(rules.BuySkill(22, "2", "typed again"), "");
    EXPECT_EQ(Texts(Views(rules).OwnedSkills()),
              (std::vector<std::string>{"Knowledge (History) - Lvl: 4", "Knowledge (Art) - Lvl: 3",
                                        "Knowledge (history) - Lvl: 1", "Dodge - Lvl: 3", "Running - Lvl: 2"}));
    // A skill that takes no specification keeps none, as a file gives it
    // back: two of them would be one after a load.
    ASSERT_NE(rules.FindSkill("Running", ""), nullptr);
    EXPECT_EQ(rules.FindSkill("Running", "typed anyway"), nullptr);
    EXPECT_EQ(rules.RemainingResourcePoints(), -13);
}

TEST(SameResource, VesselsByDescriptionServantsByDescriptionAndClass) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    EXPECT_EQ(rules.BuyVessel("Car Thief", "2", "1", "3", "1"), "");
    EXPECT_EQ(rules.RemainingResourcePoints(), -10);
    EXPECT_EQ(rules.BuyVessel("", "1", "-2", "0", "0"), "") << "an empty description is a description";
    EXPECT_EQ(rules.BuyVessel("Car Thief", "1", "3", "2", "-1"), "");
    EXPECT_EQ(Texts(Views(rules).OwnedVessels()),
              (std::vector<std::string>{"Car Thief - Lvl: 1 / Cha: 3 / Role: 2 / Status: -1",
                                        " - Lvl: 1 / Cha: -2 / Role: 0 / Status: 0"}));

    EXPECT_EQ(rules.BuyServant(2, "Igor", "3"), "");
    EXPECT_EQ(rules.BuyServant(0, "Igor", "1"), "");
    EXPECT_EQ(rules.BuyServant(2, "Igor", "4"), "");
    EXPECT_EQ(Texts(Views(rules).OwnedServants()),
              (std::vector<std::string>{"Igor - Lvl: 4 / Cls: 3", "Igor - Lvl: 1 / Cls: 1"}));
    EXPECT_EQ(rules.FindServant("Igor", 2)->GetCost(), 6);
    EXPECT_THROW(rules.BuyServant(6, "Igor", "1"), EListError);
    const TCost before = rules.RemainingResourcePoints();
    EXPECT_TRUE(rules.RemoveResource(rules.FindServant("Igor", 2)));
    EXPECT_EQ(rules.RemainingResourcePoints(), before + 6);
}

TEST(SameResource, ArtifactsByDescriptionWhateverTheRealm) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    EXPECT_EQ(rules.BuyArtifact({0, "Sword", "2", std::nullopt, std::nullopt}), "");
    EXPECT_EQ(rules.RemainingResourcePoints(), -2);
    EXPECT_EQ(rules.BuyArtifact({1, "Pen", "1", 14, std::nullopt}), "");
    EXPECT_EQ(rules.FindArtifact("Pen")->Skill, Skills()[14]);
    // Celestial Song of Healing is catalogue position 20.
    EXPECT_EQ(rules.BuyArtifact({2, "Sword", "2", std::nullopt, 20, true, false}), "");
    TArtifact* sword = rules.FindArtifact("Sword");
    EXPECT_EQ(sword->Realm, 2);
    EXPECT_EQ(sword->Song, Songs()[20]);
    EXPECT_EQ(sword->GetCost(), 10);
    EXPECT_EQ(rules.BuyArtifact({2, "Sword", "2", std::nullopt, 20, true, true}), "");
    EXPECT_EQ(sword->GetCost(), 12);
    EXPECT_EQ(rules.BuyArtifact({2, "Sword", "2", std::nullopt, 20, false, true}), "");
    EXPECT_EQ(sword->ReliquaryType, 0) << "essence without a reliquary means nothing";
    EXPECT_EQ(rules.BuyArtifact({0, "Pen", "3", std::nullopt, std::nullopt}), "");
    TArtifact* pen = rules.FindArtifact("Pen");
    EXPECT_EQ(pen->Skill, nullptr) << "a corporeal purchase clears the skill";
    EXPECT_EQ(pen->Realm, 0);
    EXPECT_EQ(Texts(Views(rules).OwnedArtifacts()),
              (std::vector<std::string>{"Sword (Celestial Artifact) - Lvl: 2", "Pen (Corporeal Artifact) - Lvl: 3"}));
    EXPECT_EQ(Songs()[20]->Name, "Healing");
}

TEST(SameResource, DiscordsByNameAndSpecificationAsTyped) {
    TCreationRules rules;
    rules.SelectConcept(8);
    rules.SetForces(0, 5);
    rules.FixResourcePoints();
    EXPECT_EQ(rules.RemainingResourcePoints(), 20);
    EXPECT_EQ(rules.BuyDiscord(1, 5, "2", "Heights"), "");  // Fear
    EXPECT_EQ(rules.RemainingResourcePoints(), 26);
    EXPECT_EQ(rules.BuyDiscord(1, 5, "1", " "), "") << "a blank is a specification for a discord";
    EXPECT_EQ(rules.BuyDiscord(1, 5, "6", "Heights"), "");
    EXPECT_EQ(rules.BuyDiscord(0, 0, "1", ""), "");
    EXPECT_EQ(Texts(Views(rules).OwnedDiscords()),
              (std::vector<std::string>{"Fear (Heights) - Lvl: 6", "Fear ( ) - Lvl: 1", "Damaged Sense - Lvl: 1"}));
    EXPECT_EQ(rules.RemainingResourcePoints(), 20 + 18 + 3 + 3);
    EXPECT_EQ(rules.FindDiscord("Fear", "Heights")->Realm, 1);
    EXPECT_TRUE(rules.RemoveResource(rules.FindDiscord("Fear", "Heights")));
    EXPECT_EQ(rules.RemainingResourcePoints(), 26);
}

// ------------------------------------------------------- the whole road

TEST(Road, AnAngelFromConceptToDiscords) {
    TCreationRules rules;
    ScriptedUser user{{}, {}};
    EXPECT_FALSE(rules.CanLeaveStep(StepConcept, user.Ask()).Allowed);
    rules.SelectConcept(0);
    rules.SetCharacterName("Nathaniel");
    rules.SetCharacterWord("Lucid Dreams");
    rules.SelectKind(0);
    rules.SelectSuperior(0);
    ASSERT_TRUE(rules.CanLeaveStep(StepConcept, user.Ask()).Allowed);

    rules.SetForces(0, 2);
    rules.SetForces(1, 3);
    rules.SetForces(2, 4);
    rules.SetCharacteristic(0, 1, 4);
    rules.SetCharacteristic(0, 2, 4);
    rules.SetCharacteristic(1, 1, 6);
    rules.SetCharacteristic(1, 2, 6);
    rules.SetCharacteristic(2, 1, 8);
    rules.SetCharacteristic(2, 2, 8);
    EXPECT_EQ(rules.RemainingForces(), 0);
    EXPECT_EQ(*rules.BodyHits(), 8);
    EXPECT_EQ(rules.MindHits(), 18);
    EXPECT_EQ(rules.SoulHits(), 32);
    ASSERT_TRUE(rules.CanLeaveStep(StepForces, user.Ask()).Allowed);
    EXPECT_TRUE(user.asked.empty());
    EXPECT_EQ(rules.RemainingResourcePoints(), 36);

    ASSERT_EQ(rules.BuySong(2, 2, "2"), "");
    ASSERT_EQ(rules.BuySkill(14, "2", "Dream lore"), "");
    ASSERT_EQ(rules.BuySkill(14, "1", "History"), "");
    ASSERT_EQ(rules.BuyVessel("Human", "1", "0", "0", "0"), "");
    EXPECT_EQ(rules.RemainingResourcePoints(), 36 - 2 - 2 - 1 - 3);
    ASSERT_EQ(rules.BuyDiscord(2, 1, "1", ""), "");  // Gluttonous
    EXPECT_EQ(rules.RemainingResourcePoints(), 31);

    const THalvaneCharacter& c = rules.Character();
    std::vector<std::string> names;
    for (const TResource* r : c.Resources) names.push_back(r->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Seraphim of Dreams", "Dreams", "Knowledge", "Knowledge", "Human",
                                               "Gluttonous"}));
    EXPECT_EQ(c.Name, "Nathaniel");
    EXPECT_EQ(c.Word, "Lucid Dreams");
    EXPECT_EQ(c.Superior()->Word, "Dreams");

    auto loaded = std::make_unique<THalvaneCharacter>();
    loaded->Concept = 8;
    rules.ReplaceCharacter(std::move(loaded));
    EXPECT_EQ(rules.Character().Concept, 8);
    EXPECT_EQ(rules.RemainingResourcePoints(), 0);
    EXPECT_THROW(rules.ReplaceCharacter(nullptr), std::invalid_argument);
}

} // namespace
