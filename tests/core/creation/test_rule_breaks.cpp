// What breaks a rule in a whole record: characters from files that the
// wizard would have refused, each breaking one rule, and the few that only a
// record in memory can hold.

#include "CaseNames.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uCreationRules.h"
#include "core/creation/uPageViews.h"
#include "core/creation/uRuleBreaks.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace halvane;

namespace {

// Reads the named file from the test data's rules folder as raw bytes and parses it with the XML
// store. A missing or unreadable file reads as empty text, so the function throws with the file's
// name rather than handing the parser nothing.
std::unique_ptr<THalvaneCharacter> LoadRulesFixture(const std::string& name) {
    std::ifstream in(std::string(HALVANE_TEST_DATA_DIR) + "/rules/" + name, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.empty()) throw std::runtime_error("no fixture " + name);
    return THalvaneXMLDAO().LoadFromBuffer(text);
}

// Keeps only the still-to-do items of kind BreaksRule, in the order StillToDo lists them. Missing
// choices and overspending are items of other kinds, so they do not count against the one-break
// expectations below.
std::vector<TToDoItem> Breaks(const TCreationRules& rules) {
    std::vector<TToDoItem> out;
    for (const TToDoItem& item : TCharacterNeeds(rules.Character()).StillToDo())
        if (item.Kind == TToDoKind::BreaksRule) out.push_back(item);
    return out;
}

// One row of the broken-file table: the fixture's base name without ".hcs", the step whose item
// must name the break, the item's exact words, and whether that item keeps the player from leaving
// the step.
struct TBrokenFile {
    const char* File;
    std::int32_t Step;
    const char* Text;
    bool Blocks = false;  // the step refuses to be left
};
// Lets gtest show a failing row by its file name instead of by its bytes.
void PrintTo(const TBrokenFile& c, std::ostream* os) { *os << c.File; }

class BrokenFiles : public ::testing::TestWithParam<TBrokenFile> {};

// Each file is a legal character (legal-angel.hcs, legal-soldier-of-god.hcs,
// legal-mundane.hcs) with one thing changed. It breaks that one rule and no
// other; spending may be off as a side effect, which is an item of its own kind.
TEST_P(BrokenFiles, BreakExactlyTheOneRuleTheyWereMadeFor) {
    const TBrokenFile& c = GetParam();
    TCreationRules rules;
    // ReplaceCharacter installs the loaded record unchanged, so every check below sees exactly
    // what the file holds, with no wizard step run on it.
    rules.ReplaceCharacter(LoadRulesFixture(std::string(c.File) + ".hcs"));
    const std::vector<TToDoItem> breaks = Breaks(rules);
    // When nothing broke, the failure message says "none". Otherwise it shows the second item,
    // which exists because the size is then at least 2.
    ASSERT_EQ(breaks.size(), 1u) << (breaks.empty() ? std::string("none") : breaks[1].Text);
    EXPECT_EQ(breaks[0].Step, c.Step);
    EXPECT_EQ(breaks[0].Text, c.Text);
    EXPECT_EQ(breaks[0].Blocks, c.Blocks);
    // The summary query must agree with the filtered list: one BreaksRule item is enough for
    // BreaksARule to be true.
    EXPECT_TRUE(TCharacterNeeds(rules.Character()).BreaksARule());
    // The step that mends it is where leaving refuses, for the blocking ones.
    EXPECT_EQ(rules.CanLeaveStep(c.Step, [](const std::string&) { return true; }).Allowed, !c.Blocks);
}

// Rows that omit the fourth value keep Blocks false. So only the two concept rows expect
// CanLeaveStep(StepConcept) to refuse; every other step still lets the player leave. The -1 and 0
// skill levels share one message, as do discord levels 9 and 0. Test names come from File through
// NameCasesBy.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFiles,
    ::testing::Values(
        TBrokenFile{"angel-of-a-band", StepConcept, "choose another kind: the concept Angel offers no kind Djinn", true},
        TBrokenFile{"angel-serving-baal", StepConcept, "choose a superior of your side: Baal is of the other side", true},
        TBrokenFile{"free-attunement-missing", StepAttunements,
                    "the free attunement of your kind, Seraphim of Dreams, is missing: add it again"},
        TBrokenFile{"forces-negative", StepForces, "Corporeal forces are -1: forces cannot be below 0"},
        TBrokenFile{"characteristic-negative", StepForces, "Strength is -1: a characteristic cannot be below 0"},
        TBrokenFile{"mortal-body-level", StepForces,
                    "the body's level is 0, not the corporeal forces, 2: enter the corporeal forces again"},
        TBrokenFile{"attunement-twice", StepAttunements,
                    "attunement Seraphim of Dreams: It is held more than once: remove this one."},
        TBrokenFile{"attunement-of-the-other-side", StepAttunements,
                    "attunement Terror: Neither your superior nor any superior of your side offers this attunement."},
        TBrokenFile{"song-level-zero", StepSongs, "song Dreams (Celestial): The song level must be greater than 0."},
        TBrokenFile{"song-twice", StepSongs, "song Dreams (Celestial): It is held more than once: remove this one."},
        TBrokenFile{"mortal-celestial-song", StepSongs,
                    "song Healing (Celestial): Soldier of God characters take corporeal songs only."},
        TBrokenFile{"mundane-with-songs", StepSongs, "song Healing (Corporeal): Mundane characters take no songs."},
        TBrokenFile{"skill-level-negative", StepSkills, "skill Dodge: The skill level must be greater than 0."},
        TBrokenFile{"skill-level-zero", StepSkills, "skill Dodge: The skill level must be greater than 0."},
        TBrokenFile{"skill-without-specification", StepSkills,
                    "skill Knowledge: You must detail a specification for this skill."},
        TBrokenFile{"skill-twice", StepSkills, "skill Dodge: It is held more than once: remove this one."},
        TBrokenFile{"vessel-level-zero", StepVesselsAndServants,
                    "vessel \"Teacher\": You must take at least 1 level on each vessel."},
        TBrokenFile{"vessel-charisma-7", StepVesselsAndServants,
                    "vessel \"Teacher\": You cannot take more than 3 and less than -2 points on charisma."},
        TBrokenFile{"mortal-body-charisma-9", StepVesselsAndServants,
                    "vessel \"Mortal Vessel\": You cannot take more than 3 and less than -2 points on charisma."},
        TBrokenFile{"vessel-role-level-negative", StepVesselsAndServants,
                    "vessel \"Teacher\": You cannot take a role level lesser than 0."},
        TBrokenFile{"vessel-status-above-role", StepVesselsAndServants,
                    "vessel \"Teacher\": You cannot take a status greater than your role level."},
        TBrokenFile{"vessel-twice", StepVesselsAndServants, "vessel \"Teacher\": It is held more than once: remove this one."},
        TBrokenFile{"servant-level-zero", StepVesselsAndServants,
                    "servant \"Faithful dog\": You must take at least 1 level on each servant."},
        TBrokenFile{"servant-twice", StepVesselsAndServants,
                    "servant \"Faithful dog\": It is held more than once: remove this one."},
        TBrokenFile{"artifact-level-zero", StepArtifacts,
                    "artifact \"Silver ring\": You must take at least 1 level on an artifact."},
        TBrokenFile{"artifact-ethereal-without-skill", StepArtifacts, "artifact \"Silver ring\": You must choose a skill."},
        TBrokenFile{"artifact-celestial-without-song", StepArtifacts, "artifact \"Silver ring\": You must choose a song."},
        TBrokenFile{"artifact-twice", StepArtifacts, "artifact \"Silver ring\": It is held more than once: remove this one."},
        TBrokenFile{"mundane-with-artifacts", StepArtifacts,
                    "artifact \"Lucky coin\": Mundane characters take no artifacts."},
        TBrokenFile{"discord-level-9", StepDiscords,
                    "discord Fear (Heights): The discord level must be greater than 0 and lesser than 6 (included)."},
        TBrokenFile{"discord-level-zero", StepDiscords,
                    "discord Fear (Heights): The discord level must be greater than 0 and lesser than 6 (included)."},
        TBrokenFile{"discord-without-specification", StepDiscords,
                    "discord Fear: You must detail a specification for this discord."},
        TBrokenFile{"discord-twice", StepDiscords, "discord Fear (Heights): It is held more than once: remove this one."}),
    test::NameCasesBy(&TBrokenFile::File));

// Checks the premise the table rests on: each legal base file loads with nothing still to do. Any
// item a broken copy shows must then come from its one change.
TEST(RuleBreaks, TheLegalFixturesAreComplete) {
    for (const char* file : {"legal-angel.hcs", "legal-soldier-of-god.hcs", "legal-mundane.hcs"}) {
        TCreationRules rules;
        rules.ReplaceCharacter(LoadRulesFixture(file));
        // The streamed message calls front(), but gtest evaluates it only when the expectation
        // fails, that is, only when the list is not empty.
        EXPECT_TRUE(TCharacterNeeds(rules.Character()).StillToDo().empty()) << file << ": " << TCharacterNeeds(rules.Character()).StillToDo().front().Text;
        EXPECT_FALSE(TCharacterNeeds(rules.Character()).BreaksARule()) << file;
    }
}

// A step the concept does not offer shows while the record holds something
// of it, so the player can remove it there; its buys are refused, with the
// same words as the item.
TEST(RuleBreaks, AHiddenStepShowsWhileItHoldsSomethingAndRefusesMore) {
    TCreationRules rules;
    rules.ReplaceCharacter(LoadRulesFixture("mundane-with-songs.hcs"));
    // The Mundane concept offers neither songs nor artifacts. The songs tab still shows because
    // the record holds a song, while the artifacts tab stays hidden because it holds none.
    EXPECT_TRUE(TPageViews(rules.Character()).ConceptLayout().TabVisible(StepSongs));
    EXPECT_FALSE(TPageViews(rules.Character()).ConceptLayout().TabVisible(StepArtifacts));
    // A refused buy returns its refusal words, which are the item's text without the "song …:"
    // prefix. An accepted buy returns an empty string.
    EXPECT_EQ(rules.BuySong(1, 0, "1"), "Mundane characters take no songs.");
    EXPECT_EQ(rules.BuyArtifact({0, "Coin", "1", {}, {}, false, false}), "Mundane characters take no artifacts.");
    // Removing the song is enough to hide the tab again and clear every break. This shows that the
    // song was the only thing this file held against the concept's rules.
    rules.RemoveResource(TPageViews(rules.Character()).OwnedSongs().front().Resource);
    EXPECT_FALSE(TPageViews(rules.Character()).ConceptLayout().TabVisible(StepSongs));
    EXPECT_FALSE(TCharacterNeeds(rules.Character()).BreaksARule());

    // A record with only the concept chosen: the realm argument 2 is refused for a Soldier of God,
    // and 0 is accepted with an empty string.
    TCreationRules soldier;
    soldier.SelectConcept(ConceptRow::SoldierOfGod);
    EXPECT_EQ(soldier.BuySong(1, 2, "1"), "Soldier of God characters take corporeal songs only.");
    EXPECT_EQ(soldier.BuySong(1, 0, "1"), "");
}

// What no file can hold, because the store refuses or never reads it, but a
// record in memory can.
TEST(RuleBreaks, WhatOnlyARecordInMemoryHolds) {
    // Each case has a label for failure messages, a function that puts the record in a state the
    // store never produces, the step that must list the break, and the exact words expected.
    struct TCase {
        const char* What;
        void (*Break)(TCreationRules&);
        std::int32_t Step;
        const char* Text;
    };
    const TCase cases[] = {
        {"a servant class past the table",
         [](TCreationRules& r) {
             // ASSERT in a lambda returning void ends only the lambda; the failure is still
             // recorded and the loop goes on to check the breaks.
             ASSERT_EQ(r.BuyServant(5, "Veteran", "1"), "");
             // The servant is bought through the rules, then its class is overwritten through the
             // pointer FindServant returns. This skips every check a buy makes.
             r.FindServant("Veteran", 5)->ServantClass = 6;
         },
         StepVesselsAndServants, "servant \"Veteran\": You must choose a servant class!"},
        {"a reliquary type past the table",
         [](TCreationRules& r) {
             ASSERT_EQ(r.BuyArtifact({2, "Urn", "1", {}, 0, true, false}), "");
             // Type 3 lies outside the three types 0 to 2 that the expected message lists.
             r.FindArtifact("Urn")->ReliquaryType = 3;
         },
         StepArtifacts,
         "artifact \"Urn\": A celestial artifact is no reliquary (type 0), a reliquary (type 1) or a reliquary whose "
         "essence can be drawn (type 2)."},
        {"a corporeal reliquary",
         [](TCreationRules& r) {
             ASSERT_EQ(r.BuyArtifact({0, "Ring", "1", {}, {}, false, false}), "");
             // The artifact is bought as a plain one, and only afterwards is it marked as a
             // reliquary, which a buy would not allow for it.
             r.FindArtifact("Ring")->ReliquaryType = 1;
         },
         StepArtifacts, "artifact \"Ring\": Only a celestial artifact can be a reliquary."},
        {"a choir attunement of another superior",
         [](TCreationRules& r) {
             // Copies the second choir attunement of the second superior in the table and adds it
             // straight to Resources, skipping BuyChoirAttunement. The character serves superior
             // 0, so the expected item names the other superior.
             auto other = TChoirAttunement::CreateCopy(
                 *static_cast<const TChoirAttunement*>(Superiors()[1]->ChoirAttunements.Items(1)));
             r.Character().Resources.Add(std::move(other));
         },
         StepAttunements, "attunement Cherubim of Stone: It is an attunement of David, whom your character does not serve."},
    };
    // Each case starts from a fresh Angel with kind 0 and superior 0 chosen, so the one break
    // found is the one the case made.
    for (const TCase& c : cases) {
        TCreationRules rules;
        rules.SelectConcept(ConceptRow::Angel);
        rules.SelectKind(0);
        rules.SelectSuperior(0);
        c.Break(rules);
        const std::vector<TToDoItem> breaks = Breaks(rules);
        ASSERT_EQ(breaks.size(), 1u) << c.What;
        EXPECT_EQ(breaks[0].Step, c.Step) << c.What;
        EXPECT_EQ(breaks[0].Text, c.Text) << c.What;
    }

    // A mortal holding an attunement (the store never reads a mortal's).
    TCreationRules mortal;
    // An Undead record with no buy made is given a servitor attunement copied from the table
    // directly. The attunements tab shows because the record holds one, so the player can remove
    // it there.
    mortal.SelectConcept(ConceptRow::Undead);
    mortal.Character().Resources.Add(TServitorAttunement::CreateCopy(
        *static_cast<const TServitorAttunement*>(Superiors()[16]->ServitorAttunements.Items(1))));
    const std::vector<TToDoItem> breaks = Breaks(mortal);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].Text, "attunement Terror: Undead characters take no attunements.");
    EXPECT_TRUE(TPageViews(mortal.Character()).ConceptLayout().TabVisible(StepAttunements));
}

// RuleBreaksFirst moves BreaksRule items ahead and keeps each group's order. Input a (Missing), b
// (BreaksRule), c (OverBudget), d (BreaksRule) gives b and d, then a and c.
TEST(RuleBreaks, ListedFirstForThePlayerEachInItsOrder) {
    const std::vector<TToDoItem> items = {{StepConcept, "a", TToDoKind::Missing, true},
                                          {StepForces, "b", TToDoKind::BreaksRule, false},
                                          {StepSkills, "c", TToDoKind::OverBudget, false},
                                          {StepDiscords, "d", TToDoKind::BreaksRule, false}};
    std::vector<std::string> texts;
    for (const TToDoItem& item : RuleBreaksFirst(items)) texts.push_back(item.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"b", "d", "a", "c"}));
}

} // namespace
