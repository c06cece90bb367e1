/*
 * Checks the read-only views that page code builds from a TCreationRules or a character. These are
 * hit counts shown as text, the concept layout that decides which fields and tabs appear,
 * catalogue choice lists, skill details and vessel editor layouts. It also checks that held
 * resources map back to the inputs that bought them, and that prices predict what a Buy does to
 * the remaining points. Most tests build the rules, select a concept or buy resources through the
 * rules, and then build a fresh Views(rules) to read the result.
 */
#include "CaseNames.h"
#include "CreationTestKit.h"
#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uPageViews.h"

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

TEST(Hits, ShownInFullAtTheExtremes) {
    // The expected texts run to 28 digits, beyond any 64-bit integer, so THitsValue must hold the
    // cubed product and HitsText must print it without wrapping or exponent form.
    EXPECT_EQ(HitsText(THitsValue{Max32} * Max32 * Max32), "9903520300447984150353281023");
    EXPECT_EQ(HitsText(THitsValue{Min32} * Min32 * Min32), "-9903520314283042199192993792");
    // Zero gets its own case so the digit loop in HitsText is seen to print "0" rather than an
    // empty string.
    EXPECT_EQ(HitsText(0), "0");
}

TEST(Concept, LayoutByConcept) {
    TCreationRules rules;
    const TConceptLayout designed = Views(rules).ConceptLayout();
    // Freshly built rules, before any SelectConcept, report a designed layout rather than one tied
    // to a concept row.
    EXPECT_TRUE(designed.Designed);
    EXPECT_TRUE(designed.KindShown && designed.WordShown && designed.SuperiorShown);
    EXPECT_FALSE(designed.MortalSuperiorShown);
    // The designed layout shows every tab from 0 to 7; the concept rows below hide some of them.
    for (std::int32_t s = 0; s < 8; ++s) EXPECT_TRUE(designed.TabVisible(s));

    struct Case {
        std::int32_t row;
        bool kind, word, superior, mortal, attunements, songs, artifacts;
    };
    // Concept rows 0 and 3 show everything, and row 4 hides only the word. Rows 5 and 7 swap kind,
    // word and superior for the mortal superior and lose attunements. Row 8 also loses songs and
    // artifacts.
    for (const Case& c : {Case{0, true, true, true, false, true, true, true},
                          Case{3, true, true, true, false, true, true, true},
                          Case{4, true, false, true, false, true, true, true},
                          Case{5, false, false, false, true, false, true, true},
                          Case{7, false, false, false, true, false, true, true},
                          Case{8, false, false, false, true, false, false, false}}) {
        SCOPED_TRACE(c.row);
        // The same rules object is reused, so each case also checks that a new SelectConcept fully
        // replaces the previous row's layout.
        rules.SelectConcept(c.row);
        const TConceptLayout l = Views(rules).ConceptLayout();
        EXPECT_FALSE(l.Designed);
        EXPECT_EQ(l.KindShown, c.kind);
        EXPECT_EQ(l.WordShown, c.word);
        EXPECT_EQ(l.SuperiorShown, c.superior);
        EXPECT_EQ(l.MortalSuperiorShown, c.mortal);
        EXPECT_EQ(l.TabVisible(StepAttunements), c.attunements);
        EXPECT_EQ(l.TabVisible(StepSongs), c.songs);
        EXPECT_EQ(l.TabVisible(StepArtifacts), c.artifacts);
        // Skills stay visible for every concept row tested, including row 8, which hides most
        // other tabs.
        EXPECT_TRUE(l.TabVisible(StepSkills));
    }
}

// ------------------------------------------------------ choices and lists

TEST(Choices, SongsSkillsArtifactsAndDiscords) {
    TCreationRules rules;
    rules.SelectConcept(5);
    // Concept 5 offers only realm 0, while concept 0 offers all three realms.
    EXPECT_EQ(rules.SongRealmChoices(), std::vector<std::uint8_t>{0});
    rules.SelectConcept(0);
    EXPECT_EQ(rules.SongRealmChoices(), (std::vector<std::uint8_t>{0, 1, 2}));

    const auto corporeal = Views(rules).SongChoices(0);
    ASSERT_EQ(corporeal.size(), 22u);
    EXPECT_EQ(corporeal[0], "Corporeal Song of Attraction");
    EXPECT_EQ(corporeal[13], "Corporeal Song of Tongues");
    // The corporeal list holds 14 songs at positions 0 to 13, followed by 8 Numinous Corpus
    // entries at 14 to 21.
    EXPECT_EQ(corporeal[14], "Numinous Corpus (Acid)");
    EXPECT_EQ(corporeal[21], "Numinous Corpus (Wings)");
    EXPECT_EQ(Views(rules).SongChoices(1).size(), 14u);
    EXPECT_EQ(Views(rules).SongChoices(2)[7], "Celestial Song of Light");

    const auto skills = Views(rules).SkillChoices();
    ASSERT_EQ(skills.size(), 32u);
    EXPECT_EQ(skills[8], "Eletronics");

    const auto artifactSongs = Views(rules).ArtifactSongChoices();
    ASSERT_EQ(artifactSongs.size(), 50u);
    // Artifact song positions mix realms: position 3 is corporeal and position 4 is ethereal, not
    // grouped by realm.
    EXPECT_EQ(artifactSongs[1], "Ethereal Song of Attraction");
    EXPECT_EQ(artifactSongs[3], "Corporeal Song of Charm");
    EXPECT_EQ(artifactSongs[49], "Numinous Corpus (Wings)");

    EXPECT_EQ(Views(rules).DiscordChoices(0).size(), 10u);
    EXPECT_EQ(Views(rules).DiscordChoices(0).back(), "Vulnerable");
    EXPECT_EQ(Views(rules).DiscordChoices(1).front(), "Angry");
    EXPECT_EQ(Views(rules).DiscordChoices(1).back(), "Paranoia");
    EXPECT_EQ(Views(rules).DiscordChoices(2).front(), "Celestial Blindness");
    EXPECT_EQ(Views(rules).DiscordChoices(2).size(), 8u);
    EXPECT_EQ(TCreationRules::DiscordRowOffset(2), 18);
    EXPECT_TRUE(Views(rules).DiscordSpecificationNeeded(2, 6));  // Need
    EXPECT_FALSE(Views(rules).DiscordSpecificationNeeded(0, 0));
    // Three discord realms exist, so realm 3 is past the end and throws rather than returning an
    // empty list.
    EXPECT_THROW(Views(rules).DiscordChoices(3), std::out_of_range);
}

TEST(Choices, SkillDetails) {
    struct Case {
        std::int32_t position;
        bool specification;
        const char* attributes;
        const char* defaultText;
    };
    TCreationRules rules;
    for (const Case& c : {Case{0, false, "Agility", "-3"}, Case{14, true, "Intelligence", "-4"},
                          Case{18, false, "Intelligence or Perception", "-2"},
                          Case{22, false, "Strength or Agility", "-1"}, Case{11, false, "Agility or Precision", "-3"},
                          Case{13, true, "Strength or Will", "-1"}}) {
        const TSkillDetails d = Views(rules).SkillDetails(c.position);
        EXPECT_EQ(d.SpecificationRequired, c.specification) << c.position;
        EXPECT_EQ(d.AttributeText, c.attributes) << c.position;
        EXPECT_EQ(d.DefaultText, c.defaultText) << c.position;
    }
    TSkill bare;
    EXPECT_EQ(TPageViews::AttributeText(bare), "");
    // Position 32 is one past the 32 skills listed above, so SkillDetails throws EListError
    // instead of clamping.
    EXPECT_THROW(Views(rules).SkillDetails(32), EListError);
}

TEST(Choices, VesselEditorLayoutByModeAndConcept) {
    TCreationRules rules;
    // With no concept selected there is no vessel editor, so the optional is empty.
    EXPECT_FALSE(Views(rules).VesselEditorLayout(TVesselMode::Vessel).has_value());
    rules.SelectConcept(1);
    const TVesselEditorLayout celestial = *Views(rules).VesselEditorLayout(TVesselMode::Vessel);
    EXPECT_EQ(celestial.BuyCaption, "Buy Vessel");
    EXPECT_EQ(celestial.RemoveCaption, "Remove Vessel");
    EXPECT_TRUE(celestial.DescriptionEditable && celestial.LevelShown && celestial.RoleLevelShown);
    EXPECT_FALSE(celestial.ClassShown);
    const TVesselEditorLayout servant = *Views(rules).VesselEditorLayout(TVesselMode::Servant);
    EXPECT_EQ(servant.BuyCaption, "Buy Servant");
    EXPECT_EQ(servant.RemoveCaption, "Remove Servant");
    EXPECT_TRUE(servant.ClassShown && servant.LevelShown && servant.RemoveShown);
    EXPECT_FALSE(servant.CharismaShown || servant.RoleLevelShown || servant.StatusShown);
    rules.SelectConcept(5);
    const TVesselEditorLayout mortal = *Views(rules).VesselEditorLayout(TVesselMode::Vessel);
    EXPECT_EQ(mortal.BuyCaption, "Alter Vessel");
    EXPECT_EQ(mortal.Description, "Mortal Vessel");
    EXPECT_FALSE(mortal.DescriptionEditable || mortal.LevelShown || mortal.RoleLevelShown || mortal.RemoveShown);
    EXPECT_TRUE(mortal.CharismaShown && mortal.StatusShown);
    // Servant mode keeps its "Buy Servant" caption even under mortal concept 5, where vessel mode
    // changes to "Alter Vessel".
    EXPECT_EQ(Views(rules).VesselEditorLayout(TVesselMode::Servant)->BuyCaption, "Buy Servant");
}

// ------------------------------------------------ loading back into inputs

TEST(InputsFor, HeldResourcesComeBackAsTheyWereBought) {
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    // Each Buy returns an empty string on success and the refusal text otherwise.
    ASSERT_EQ(rules.BuySong(7, 2, "3"), "");
    const TSongInputs song = Views(rules).SongInputsFor(*rules.FindSong("Light", 2));
    EXPECT_EQ(song.Realm, 2);
    EXPECT_EQ(song.SongPosition, 7);
    EXPECT_EQ(song.Level, "3");
    // Feeding the recovered inputs back into BuySong must land on the held song, leaving the
    // resource count at 2.
    ASSERT_EQ(rules.BuySong(*song.SongPosition, song.Realm, song.Level), "");
    EXPECT_EQ(rules.Character().Resources.Count(), 2) << "buying the same inputs changes nothing";
    TSong unknown;
    unknown.Name = "Silence";
    // A song whose name is not in the catalogue gets no position, so the page leaves the song list
    // unselected.
    EXPECT_FALSE(Views(rules).SongInputsFor(unknown).SongPosition.has_value());

    ASSERT_EQ(rules.BuySkill(14, "2", "History"), "");
    ASSERT_EQ(rules.BuySkill(6, "1", ""), "");
    const TSkillInputs knowledge = Views(rules).SkillInputsFor(*rules.FindSkill("Knowledge", "History"));
    EXPECT_EQ(knowledge.SkillPosition, 14);
    // Details is only filled when the position resolves, so the dereference relies on Knowledge
    // being found at 14.
    EXPECT_TRUE(knowledge.Details->SpecificationRequired);
    EXPECT_EQ(knowledge.Specification, "History");
    EXPECT_EQ(knowledge.Level, "2");
    const TSkillInputs dodge = Views(rules).SkillInputsFor(*rules.FindSkill("Dodge", ""));
    EXPECT_EQ(dodge.SkillPosition, 6);
    // A skill bought with an empty specification loads back with no specification at all, not an
    // empty one.
    EXPECT_FALSE(dodge.Specification.has_value());

    ASSERT_EQ(rules.BuyVessel("Car Thief", "2", "1", "3", "1"), "");
    // Vessel and servant inputs are static: the held resource alone carries every field, with no
    // catalogue lookup.
    const TVesselInputs vessel = TPageViews::VesselInputsFor(*rules.FindVessel("Car Thief"));
    EXPECT_EQ(vessel.Description, "Car Thief");
    EXPECT_EQ(vessel.Level, "2");
    EXPECT_EQ(vessel.Charisma, "1");
    EXPECT_EQ(vessel.RoleLevel, "3");
    EXPECT_EQ(vessel.Status, "1");
    ASSERT_EQ(rules.BuyServant(4, "Bob", "2"), "");
    const TServantInputs servant = TPageViews::ServantInputsFor(*rules.FindServant("Bob", 4));
    EXPECT_EQ(servant.ClassPosition, 4);
    EXPECT_EQ(servant.Level, "2");

    // Ethereal Song of Charm is catalogue position 4, not Corporeal Song of Charm at 3.
    ASSERT_EQ(rules.BuyArtifact({2, "Relic", "2", std::nullopt, 4, true, true}), "");
    const TArtifactInputs relic = Views(rules).ArtifactInputsFor(*rules.FindArtifact("Relic"));
    EXPECT_EQ(relic.Realm, 2);
    EXPECT_EQ(relic.SongPosition, 4);
    EXPECT_TRUE(relic.IsReliquary);
    EXPECT_TRUE(relic.EssenceCanBeDrawn);
    EXPECT_EQ(relic.Level, "2");
    ASSERT_EQ(rules.BuyArtifact({1, "Pen", "1", 21, std::nullopt}), "");
    // An artifact bought with skill position 21 and no song reports that skill position back.
    EXPECT_EQ(Views(rules).ArtifactInputsFor(*rules.FindArtifact("Pen")).SkillPosition, 21);
    TArtifact loose;  // an ethereal artifact without its skill, as a file may give
    loose.Realm = 1;
    // A default artifact with realm 1 has no skill to match, so SkillPosition stays empty instead
    // of defaulting to 0.
    EXPECT_FALSE(Views(rules).ArtifactInputsFor(loose).SkillPosition.has_value());

    ASSERT_EQ(rules.BuyDiscord(1, 6, "3", "Never lie"), "");  // Geas
    const TDiscordInputs geas = Views(rules).DiscordInputsFor(*rules.FindDiscord("Geas", "Never lie"));
    EXPECT_EQ(geas.Realm, 1);
    EXPECT_EQ(geas.DiscordPosition, 6);
    EXPECT_TRUE(geas.SpecificationRequired);
    EXPECT_EQ(geas.Specification, "Never lie");
    EXPECT_EQ(geas.Level, "3");
}

} // namespace

// A price is what Buy would do to the points left, held or new, and none
// where Buy would refuse; the points after the real Buy agree with it.
TEST(Prices, WhatBuyWouldDoToThePoints) {
    struct Case {
        const char* what;
        std::function<std::string(TCreationRules&)> buy;
        // An empty text means Buy is expected to refuse and PriceOf to return no price.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"a new skill at level 3", [](TCreationRules& r) { return r.BuySkill(6, "3", ""); }, "costs 3"},
        {"the held skill raised to 5", [](TCreationRules& r) { return r.BuySkill(0, "5", "x"); },
         "changes the cost by +2"},
        {"the held skill lowered to 1", [](TCreationRules& r) { return r.BuySkill(0, "1", "x"); },
         "changes the cost by -2"},
        {"the held skill at its own level", [](TCreationRules& r) { return r.BuySkill(0, "3", "x"); },
         "changes nothing in the cost"},
        {"a skill at level 0, refused", [](TCreationRules& r) { return r.BuySkill(0, "", "x"); }, std::nullopt},
        {"a discord at level 2", [](TCreationRules& r) { return r.BuyDiscord(0, 2, "2", ""); }, "gives 6 back"},
        {"a servant of class 2 at level 3",
         [](TCreationRules& r) { return r.BuyServant(2, "Rex", "3"); }, "costs 5"},
        {"a choir attunement",
         [](TCreationRules& r) {
             // The attunement purchase returns a TRuleResult, so it is folded into the string
             // protocol: empty on Done, any text otherwise.
             const TRuleResult result = r.BuyChoirAttunement(1);
             return result.Outcome == TRuleResult::Done ? std::string() : std::string("refused");
         },
         "costs 5"},
    };
    TCreationRules rules;
    MakeSeraphOfBlandine(rules);
    // Skill 0 is held at level 3 with specification "x". Raising it to 5 gives +2, lowering it to
    // 1 gives -2, and rebuying it at 3 gives no change.
    ASSERT_TRUE(rules.BuySkill(0, "3", "x").empty());  // the held skill
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = CharacterFingerprint(rules.Character());
        // PriceOf is handed the buy function itself, so the price comes from running the real
        // purchase logic rather than a separate cost table.
        const std::optional<TPrice> price = TPageViews(rules.Character()).PriceOf(c.buy);
        // The fingerprint must match afterwards, so whatever PriceOf runs leaves the character
        // untouched for the next case.
        EXPECT_EQ(CharacterFingerprint(rules.Character()), before) << "a price changes nothing";
        EXPECT_EQ(price ? std::optional(TPageViews::PriceText(*price)) : std::nullopt, c.text);
        if (!price) continue;
        // The purchase itself, on a copy, takes what the price said.
        TCreationRules bought;
        // Buying on a copy keeps every case priced against the same starting character with only
        // skill 0 held.
        bought.ReplaceCharacter(CopyCharacter(rules.Character()));
        const std::int64_t left = bought.RemainingResourcePoints();
        ASSERT_EQ(c.buy(bought), "");
        // Points before minus points after equals Change. For example, a new skill at level 3
        // reads "costs 3" and must lower the remaining points by exactly 3.
        EXPECT_EQ(left - bought.RemainingResourcePoints(), price->Change);
    }
}
