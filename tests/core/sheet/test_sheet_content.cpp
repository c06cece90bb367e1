/*
 * Builds characters through TCreationRules, or fills a THalvaneCharacter directly, then turns them
 * into a TSheetContent with SheetContent and checks its text fields, pictures and entry lists.
 * Most entry lists are compared as flattened strings through Texts. One test instead checks the
 * typed runs, which mark a record's name, other text kept from the record, and the sheet's own
 * wording. PrintableText is tested alone on whitespace and control characters, then through the
 * fields and entries it feeds.
 */
#include "core/creation/uCreationRules.h"
#include "core/sheet/uSheetContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace halvane;

namespace {

using Lines = std::vector<std::string>;

// Joins each entry's runs into its Text(), so lists compare as plain strings and the run kinds
// drop out.
Lines Texts(const std::vector<TSheetEntry>& entries) {
    Lines out;
    for (const TSheetEntry& e : entries) out.push_back(e.Text());
    return out;
}

TEST(SheetContent, FieldsOfAnAngel) {
    TCreationRules rules;
    rules.SelectConcept(0);
    rules.SetCharacterName("Nathaniel");
    rules.SetCharacterWord("Lucid Dreams");
    rules.SelectKind(0);
    rules.SelectSuperior(0);
    // Forces per realm (0, 1, 2) come back as the corporeal, ethereal and celestial circle
    // pictures Circle3, Circle4 and Circle2.
    rules.SetForces(0, 3);
    rules.SetForces(1, 4);
    rules.SetForces(2, 2);
    // These four writes land as Strength 2, Agility 3, Intelligence 4 and Perception -1. Precision
    // and Will, never set, print "0".
    rules.SetCharacteristic(0, 1, 2);
    rules.SetCharacteristic(0, 2, 3);
    rules.SetCharacteristic(1, 1, 4);
    rules.SetCharacteristic(2, 2, -1);
    const TSheetContent s = SheetContent(rules.Character());
    EXPECT_EQ(s.NameField, "Nathaniel");
    EXPECT_EQ(s.WordField, "Lucid Dreams");
    EXPECT_EQ(s.CelestialKindField, "Seraphim");
    EXPECT_EQ(s.SuperiorField, "Blandine");
    EXPECT_EQ(s.EssencePointsField, "9");
    EXPECT_EQ(s.StrengthField, "2");
    EXPECT_EQ(s.AgilityField, "3");
    EXPECT_EQ(s.IntelligenceField, "4");
    EXPECT_EQ(s.PrecisionField, "0");
    EXPECT_EQ(s.WillField, "0");
    EXPECT_EQ(s.PerceptionField, "-1");
    EXPECT_EQ(s.CorporealForcesCircle, TSheetPicture::Circle3);
    EXPECT_EQ(s.EtherealForcesCircle, TSheetPicture::Circle4);
    EXPECT_EQ(s.CelestialForcesCircle, TSheetPicture::Circle2);
    EXPECT_EQ(s.CelestialTypeImage, TSheetPicture::Angel);
    // One attunement line appears even though no attunement was bought.
    EXPECT_EQ(Texts(s.AttunementsAndDistinctions), Lines{"Seraphim of Dreams"});
}

// With no kind and no superior, those fields print empty, numbers print "0", and neither a figure
// nor a zero-force circle gets a picture.
TEST(SheetContent, EmptyFieldsOfABareRecord) {
    THalvaneCharacter c;
    c.Concept = 4;  // a remnant without a kind yet
    const TSheetContent s = SheetContent(c);
    EXPECT_EQ(s.CelestialKindField, "");
    EXPECT_EQ(s.SuperiorField, "");
    EXPECT_EQ(s.EssencePointsField, "0");
    EXPECT_EQ(s.StrengthField, "0");
    EXPECT_EQ(s.CelestialTypeImage, TSheetPicture::None);
    EXPECT_EQ(s.CorporealForcesCircle, TSheetPicture::None);
}

// Concept 4 is the only row tried with differing kinds. Kinds 1 and 7 draw the angel and kind 12
// the demon. Concepts 5 to 7 get a figure with no kind at all, and concept 8 gets none.
TEST(SheetContent, FigureByConceptAndRemnantKind) {
    struct Case {
        // The trailing underscore is needed because `concept` is a keyword in C++20.
        std::uint8_t concept_;
        std::optional<std::uint8_t> kind;
        TSheetPicture figure;
    };
    for (const Case& c : {Case{0, 0, TSheetPicture::Angel}, Case{1, 8, TSheetPicture::Demon},
                          Case{2, 3, TSheetPicture::Angel}, Case{3, 9, TSheetPicture::Demon},
                          Case{4, 1, TSheetPicture::Angel}, Case{4, 7, TSheetPicture::Angel},
                          Case{4, 12, TSheetPicture::Demon}, Case{5, std::nullopt, TSheetPicture::Angel},
                          Case{6, std::nullopt, TSheetPicture::Demon}, Case{7, std::nullopt, TSheetPicture::Demon},
                          Case{8, std::nullopt, TSheetPicture::None}}) {
        THalvaneCharacter record;
        record.Concept = c.concept_;
        record.CelestialKind = c.kind;
        EXPECT_EQ(SheetContent(record).CelestialTypeImage, c.figure) << int(c.concept_);
    }
}

// Only 1 to 6 forces have a circle picture. Zero, negative values and 7 all give None, so an
// out-of-range count is drawn as no circle rather than the nearest one.
TEST(SheetContent, CirclesOnlyForOneToSixForces) {
    const std::vector<std::pair<std::int32_t, TSheetPicture>> cases = {
        {-1, TSheetPicture::None},   {0, TSheetPicture::None},    {1, TSheetPicture::Circle1},
        {2, TSheetPicture::Circle2}, {5, TSheetPicture::Circle5}, {6, TSheetPicture::Circle6},
        {7, TSheetPicture::None}};
    for (const auto& [forces, circle] : cases) {
        THalvaneCharacter record;
        record.Concept = 0;
        record.EtherealForces.Forces = forces;
        EXPECT_EQ(SheetContent(record).EtherealForcesCircle, circle) << forces;
    }
}

// Each realm list holds skills first, then songs, then artifacts, then the vessel. In these cases
// each skill lands in the realm of its first listed characteristic: Fighting (Str) in corporeal,
// Knowledge and Lying (Int) in ethereal, Survival (Will) in celestial.
TEST(SheetContent, MemoLinesByKindAndRealmInListOrder) {
    TCreationRules rules;
    rules.SelectConcept(0);
    rules.SelectKind(0);
    rules.SelectSuperior(0);
    ASSERT_EQ(rules.BuySkill(14, "2", "History"), "");  // Knowledge: Int
    ASSERT_EQ(rules.BuySkill(13, "1", "Sword"), "");    // Fighting: Str/Will
    ASSERT_EQ(rules.BuySkill(27, "3", "Desert"), "");   // Survival: Will/Perc
    ASSERT_EQ(rules.BuySkill(18, "1", ""), "");         // Lying: Int/Perc
    // The second argument picks the song's realm: 1 gives Ethereal, 0 gives Corporeal, 2 gives
    // Celestial.
    ASSERT_EQ(rules.BuySong(7, 1, "3"), "");            // Ethereal Song of Light
    ASSERT_EQ(rules.BuySong(15, 0, "1"), "");           // Numinous Corpus (Claws)
    ASSERT_EQ(rules.BuySong(6, 2, "2"), "");            // Celestial Song of Healing
    // The first field picks the kind: 0 prints as Artifact, 1 as Talisman and 2 as Relic. The
    // talisman's 6 names a skill and the relic's 20 names a song, both printed in brackets.
    ASSERT_EQ(rules.BuyArtifact({0, "Sword", "2", std::nullopt, std::nullopt}), "");
    ASSERT_EQ(rules.BuyArtifact({1, "Lucky Coin", "1", 6, std::nullopt}), "");
    ASSERT_EQ(rules.BuyArtifact({2, "Feather", "2", std::nullopt, 20, true, false}), "");
    ASSERT_EQ(rules.BuyVessel("Car Thief", "2", "1", "3", "1"), "");
    ASSERT_EQ(rules.BuyServant(2, "Igor", "3"), "");
    ASSERT_EQ(rules.BuyServitorAttunement("Dream Walking").Outcome, TRuleResult::Done);
    // The discord's specification "Heights" is bought with it but never printed, as the list below
    // shows.
    ASSERT_EQ(rules.BuyDiscord(1, 5, "2", "Heights"), "");
    ASSERT_EQ(rules.BuyDiscord(0, 0, "1", ""), "");
    auto distinction = std::make_unique<TDistinction>();
    distinction->Name = "Vassal of Dreams";
    rules.Character().Distinctions.Add(std::move(distinction));

    const TSheetContent s = SheetContent(rules.Character());
    EXPECT_EQ(Texts(s.CorporealTraits), (Lines{"Fighting (Str/Will), lvl 1", "Corporeal Song of Numinous Corpus (Claws), lvl 1",
                                        "Artifact: Sword, lvl 2", "Vessel: Car Thief, lvl 2, cha 1, role 3, status 1"}));
    EXPECT_EQ(Texts(s.EtherealTraits), (Lines{"Knowledge (Int), lvl 2", "Lying (Int/Perc), lvl 1",
                                       "Ethereal Song of Light, lvl 3", "Talisman: Lucky Coin (Dodge), lvl 1"}));
    EXPECT_EQ(Texts(s.CelestialTraits), (Lines{"Survival (Will/Perc), lvl 3", "Celestial Song of Healing, lvl 2",
                                        "Relic: Feather (Celestial Song of Healing), lvl 2"}));
    EXPECT_EQ(Texts(s.AttunementsAndDistinctions), (Lines{"Seraphim of Dreams", "Dream Walking"}))
        << "distinctions print nowhere";
    EXPECT_EQ(Texts(s.Discords), (Lines{"Fear, lvl 2", "Damaged Sense, lvl 1"})) << "no specification, no servant";
}

// A mortal concept with no kind still gets the angel figure. Artifacts added straight to Resources
// carry no skill or song reference, and the skill "Nothing" appears in none of the three trait
// lists, each of which holds exactly one entry.
TEST(SheetContent, MortalVesselAndArtifactsWithoutTheirReference) {
    TCreationRules rules;
    rules.SelectConcept(5);
    rules.SetForces(0, 2);
    // No name is passed here, yet the vessel prints as "Mortal Vessel".
    ASSERT_EQ(rules.AlterMortalVessel("1", "1"), "");
    auto talisman = std::make_unique<TArtifact>();
    talisman->Name = "Pen";
    talisman->Realm = 1;
    talisman->Level = 1;
    rules.Character().Resources.Add(std::move(talisman));
    auto relic = std::make_unique<TArtifact>();
    relic->Name = "Bone";
    relic->Realm = 2;
    relic->Level = 2;
    rules.Character().Resources.Add(std::move(relic));
    auto plain = std::make_unique<TSkill>();  // a skill no characteristic governs
    plain->Name = "Nothing";
    rules.Character().Resources.Add(std::move(plain));

    const TSheetContent s = SheetContent(rules.Character());
    EXPECT_EQ(Texts(s.CorporealTraits), Lines{"Vessel: Mortal Vessel, lvl 2, cha 1, role 1, status 1"});
    // No empty brackets where the reference is missing.
    EXPECT_EQ(Texts(s.EtherealTraits), Lines{"Talisman: Pen, lvl 1"});
    EXPECT_EQ(Texts(s.CelestialTraits), Lines{"Relic: Bone, lvl 2"});
    EXPECT_EQ(s.CelestialTypeImage, TSheetPicture::Angel);
}

// Which part of an entry is the record's name, which is other text of the
// record, and which the sheet's own: a name may be shortened, the rest never.
TEST(SheetContent, EntriesSayWhichTextIsTheRecords) {
    // A Name run is the record's own name and may be shortened. A Kept run is other record text,
    // such as the referenced skill or song, and is never shortened. Sheet runs are fixed wording.
    // Note that "Celestial Song of " is sheet wording while only "Healing" is kept, and the level
    // is a run separate from the closing bracket.
    TCreationRules rules;
    rules.SelectConcept(0);
    rules.SelectKind(0);
    rules.SelectSuperior(0);
    ASSERT_EQ(rules.BuyArtifact({1, "Lucky Coin", "1", 6, std::nullopt}), "");
    ASSERT_EQ(rules.BuyArtifact({2, "Feather", "2", std::nullopt, 20, true, false}), "");
    ASSERT_EQ(rules.BuyVessel("Car Thief", "2", "1", "3", "1"), "");
    const TSheetContent s = SheetContent(rules.Character());
    using K = TSheetRunKind;
    // The size is asserted before index 0 is read, so a missing entry stops the test instead of
    // reading past the vector.
    ASSERT_EQ(s.EtherealTraits.size(), 1u);
    EXPECT_EQ(s.EtherealTraits[0].Runs, (std::vector<TSheetRun>{{K::Sheet, "Talisman: "},
                                                                {K::Name, "Lucky Coin"},
                                                                {K::Sheet, " ("},
                                                                {K::Kept, "Dodge"},
                                                                {K::Sheet, ")"},
                                                                {K::Sheet, ", lvl 1"}}));
    ASSERT_EQ(s.CelestialTraits.size(), 1u);
    EXPECT_EQ(s.CelestialTraits[0].Runs, (std::vector<TSheetRun>{{K::Sheet, "Relic: "},
                                                                 {K::Name, "Feather"},
                                                                 {K::Sheet, " (Celestial Song of "},
                                                                 {K::Kept, "Healing"},
                                                                 {K::Sheet, ")"},
                                                                 {K::Sheet, ", lvl 2"}}));
    ASSERT_EQ(s.CorporealTraits.size(), 1u);
    EXPECT_EQ(s.CorporealTraits[0].Runs,
              (std::vector<TSheetRun>{{K::Sheet, "Vessel: "},
                                      {K::Name, "Car Thief"},
                                      {K::Sheet, ", lvl 2"},
                                      {K::Sheet, ", cha 1, role 3, status 1"}}));
}

// Runs of spaces and tabs collapse to one space and both ends are trimmed. Line breaks become
// spaces, while other control bytes vanish without leaving a space. So "\x1B[31m" loses only its
// escape byte and "[31m" stays as text.
TEST(SheetContent, PrintableText) {
    const std::pair<std::string, std::string> cases[] = {
        {"Nathaniel", "Nathaniel"},
        {"  Two   spaces \t\tand tabs ", "Two spaces and tabs"},
        {"Line\nbreak\r\nand\vform\ffeed", "Line break and form feed"},
        {"Bell\x07 escape\x1B[31m null-ish\x01 del\x7F", "Bell escape[31m null-ish del"},
        {"c1\xC2\x85next \xC2\x9B" "csi", "c1 next csi"},
        {"line\xE2\x80\xA8separator\xE2\x80\xA9paragraph", "line separator paragraph"},
        // Marks that would turn the text around, or close the sheet's own
        // isolation of it early, are left out; other text keeps its bytes.
        {"\xE2\x80\xAE" "evil\xE2\x80\xAC \xE2\x81\xA9out\xE2\x81\xA6", "evil out"},
        // So are the direction marks (left-to-right, right-to-left, Arabic
        // letter mark), which would carry the numbers beside them along.
        {"Ring\xE2\x80\x8F 1, 2", "Ring 1, 2"},
        {"Agent\xE2\x80\x8F 007\xE2\x80\x8E Bond\xD8\x9C", "Agent 007 Bond"},
        {"\xD7\xA9\xD7\x9C \xE2\x80\x8F\xE6\x98\x9F \xC2\xA0\xC3\xA9", "\xD7\xA9\xD7\x9C \xE6\x98\x9F \xC2\xA0\xC3\xA9"},
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", ""},
        {"   \t \n ", ""},
        {"", ""},
    };
    // The raw input is streamed on failure so the failing case can be identified.
    for (const auto& [in, out] : cases) EXPECT_EQ(PrintableText(in), out) << in;
}

// A name of spaces alone is no name; control characters reach no field or entry.
TEST(SheetContent, FieldsAndEntriesArePrintable) {
    THalvaneCharacter c;
    c.Concept = 0;
    c.Name = " \t  \n";
    // The tab becomes a space and the trailing bell byte is dropped, giving "Lucid Dreams".
    c.Word = "Lucid\tDreams\x07";
    auto discord = std::make_unique<TDiscord>();
    // The escape byte vanishes and the newline becomes a space that merges with the one after it,
    // giving "Fear of water".
    discord->Name = "Fear\x1B\n of water";
    discord->Level = 2;
    c.Resources.Add(std::move(discord));
    const TSheetContent s = SheetContent(c);
    EXPECT_EQ(s.NameField, "");
    EXPECT_EQ(s.WordField, "Lucid Dreams");
    EXPECT_EQ(Texts(s.Discords), Lines{"Fear of water, lvl 2"});
}

// Short names of a skill's governing characteristics are joined with "/", so skill 8 gives
// "Int/Prec". A default TSkill has no characteristics and gives an empty string.
TEST(SheetContent, AttributeAbbreviations) {
    struct Case {
        std::size_t skill;
        const char* text;
    };
    for (const Case& c : {Case{6, "Agi"}, Case{8, "Int/Prec"}, Case{13, "Str/Will"}, Case{18, "Int/Perc"},
                          Case{27, "Will/Perc"}})
        EXPECT_EQ(AttributeAbbreviations(*Skills()[c.skill]), c.text) << c.skill;
    TSkill bare;
    EXPECT_EQ(AttributeAbbreviations(bare), "");
}

} // namespace
