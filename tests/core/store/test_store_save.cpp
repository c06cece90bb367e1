/*
 * Checks how THalvaneXMLDAO writes a character record and that LoadFromBuffer or Load reads the
 * result back. The round-trip tests compare every field after a save and a load. They also check
 * that resources come back grouped by kind, and that a save of what was loaded gives the same
 * text. Other tests check what the store refuses before any byte is written, with the exact
 * message: no concept, a celestial concept with no kind, a mortal with no vessel, or a file over
 * MaxFileSize. EveryKind builds the full record most tests share. TFailingBuffer and
 * TFileSizeLimit make a stream or a real file fail part-way. The file tests check that a failed
 * Save keeps the old file and leaves no temporary file, and that two other XML parsers read what
 * Save writes.
 */
#include "CaseNames.h"
#include "StoreTestSupport.h"
#include "core/creation/uCreationRules.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace halvane;
using halvane::test::DataPath;
using halvane::test::ReadFile;
using halvane::test::TScratchFolder;
using halvane::test::WriteFile;

namespace {

// Looks up a catalogue superior by exact name, so that tests can compare superior pointers by
// identity. It throws instead of returning null, so a misspelt name stops the test at once.
const TSuperior& CatalogueSuperior(std::string_view name) {
    for (const TSuperior* s : Superiors())
        if (s->Name == name) return *s;
    throw std::runtime_error("no superior " + std::string(name));
}

// Returns the first resource that is a T (checked with dynamic_cast) and has this name, or
// nullptr. The kind filter lets two resources of different kinds share a name without one hiding
// the other.
template <class T>
const T* Find(const TResources& list, std::string_view name) {
    for (const TResource* r : list)
        if (const auto* t = dynamic_cast<const T*>(r); t != nullptr && t->Name == name) return t;
    return nullptr;
}

// A demon with one of every kind of resource, bought in a mixed order, the
// granted choir attunement in the middle.
std::unique_ptr<THalvaneCharacter> EveryKind() {
    auto c = std::make_unique<THalvaneCharacter>();
    c->Name = "Malice";
    c->Word = "Hunger";
    // The celestial kind is set so the record passes the save checks that
    // RefusesRecordsThatCouldNotBeLoadedBack exercises.
    c->Concept = 1;
    c->CelestialKind = 10;  // Calabim
    const TSuperior& haagenti = CatalogueSuperior("Haagenti");
    // A pointer to the catalogue entry, so the load test can check that the loaded record points
    // at that very entry and not at a copy.
    c->SetSuperior(&haagenti);
    // Each group gets its own values: forces 2, 3 and 4, first characteristics 10 to 12 and second
    // ones 20 to 22. A swap of groups or of characteristics on load would therefore show.
    for (std::int32_t g = 0; g < 3; ++g) {
        c->GetForces(g).Forces = g + 2;
        c->GetForces(g).Characteristic1 = 10 + g;
        c->GetForces(g).Characteristic2 = 20 + g;
    }
    c->ResourcePoints = 36;
    auto distinction = std::make_unique<TDistinction>();
    distinction->Name = "Knight of Banquets";
    // Rank is set to 1 here, and the round-trip test expects 0 after the load.
    distinction->Rank = 1;
    c->Distinctions.Add(std::move(distinction));

    // Resources are appended in a mixed kind order: discord, skill, servant, choir attunement,
    // vessel, song, servitor attunement, three artifacts, then a second skill. The load test
    // checks that they come back regrouped.
    auto& discord = c->Resources.Append(TDiscord::CreateCopy(*Discords()[1]));  // Crippled
    discord.Specification = "arm";
    discord.Level = 2;
    auto& skill = c->Resources.Append(TSkill::CreateCopy(*Skills()[14]));  // Knowledge
    skill.Specification = "Cooking";
    skill.Level = 3;
    auto& servant = c->Resources.Append(std::make_unique<TServant>());
    servant.Name = "Imp";
    servant.ServantClass = 1;
    servant.Level = 2;
    // Taken from Haagenti's own choir list and marked Granted. The load test checks both the flag
    // and the superior pointer.
    auto& choir = c->Resources.Append(TChoirAttunement::CreateCopy(
        *dynamic_cast<const TChoirAttunement*>(haagenti.ChoirAttunements.Items(2))));
    choir.Granted = true;
    auto& vessel = c->Resources.Append(std::make_unique<TVessel>());
    vessel.Name = "Chef";
    vessel.Level = 2;
    // Charisma and Role are dereferenced straight after make_unique, so a new TVessel already
    // holds them. The negative charisma level checks that a signed value survives.
    vessel.Charisma->Name = "Jovial";
    vessel.Charisma->Level = -2;
    vessel.Role->Name = "Cook";
    vessel.Role->Level = 3;
    vessel.Role->Status = 1;
    auto& song = c->Resources.Append(TSong::CreateCopy(*Songs()[11]));  // Entropy, celestial
    song.Level = 4;
    auto& servitor = c->Resources.Append(TServitorAttunement::CreateCopy(
        *dynamic_cast<const TServitorAttunement*>(haagenti.ServitorAttunements.Items(0))));
    (void)servitor;
    // One artifact per realm, 0 to 2, with Level = realm + 1, so levels 1, 2 and 3 tell them
    // apart. Realm 1 holds a skill reference, and realm 2 holds a song and a reliquary type.
    for (std::uint8_t realm = 0; realm < 3; ++realm) {
        auto& artifact = c->Resources.Append(std::make_unique<TArtifact>());
        artifact.Name = "Knife " + std::to_string(realm);
        artifact.Realm = realm;
        artifact.Level = realm + 1;
        if (realm == 1) artifact.Skill = Skills()[13];  // Fighting
        if (realm == 2) {
            artifact.Song = Songs()[5];  // Dreams, celestial
            artifact.ReliquaryType = 2;
        }
    }
    // A second Knowledge skill, appended last. After the load both skills lead the list, Cooking
    // before Poisons, which shows that list order within a kind is kept.
    auto& second = c->Resources.Append(TSkill::CreateCopy(*Skills()[14]));
    second.Specification = "Poisons";
    second.Level = 1;
    return c;
}

// Saves EveryKind to a string, loads it back and checks each field. It also checks that the
// regrouped order is the same across repeated saves.
TEST(StoreSave, RoundTripKeepsEveryFieldAndGroupsByKind) {
    const auto original = EveryKind();
    THalvaneXMLDAO store;
    const std::string text = store.SaveToString(*original);
    const auto c = store.LoadFromBuffer(text);

    EXPECT_EQ(c->Name, "Malice");
    EXPECT_EQ(c->Word, "Hunger");
    EXPECT_EQ(c->Concept, 1);
    EXPECT_EQ(c->CelestialKind, 10);
    // Compared by address: the loaded superior resolves to the catalogue entry itself.
    EXPECT_EQ(c->Superior(), &CatalogueSuperior("Haagenti"));
    for (std::int32_t g = 0; g < 3; ++g) {
        EXPECT_EQ(c->GetForces(g).Forces, g + 2);
        EXPECT_EQ(c->GetForces(g).Characteristic1, 10 + g);
        EXPECT_EQ(c->GetForces(g).Characteristic2, 20 + g);
    }
    EXPECT_EQ(c->ResourcePoints, 36);
    ASSERT_EQ(c->Distinctions.Count(), 1);
    EXPECT_EQ(c->Distinctions.Items(0)->Name, "Knight of Banquets");
    // The rank of 1 set in EveryKind loads as 0.
    EXPECT_EQ(c->Distinctions.Items(0)->Rank, 0);

    // Grouped by kind in a fixed order, each kind in list order.
    std::string order;
    // Joining the names with "|" checks the whole order in one comparison. The order is skills,
    // song, servant, vessel, artifacts, choir attunement, servitor attunement, discord, unlike the
    // append order.
    for (const TResource* r : c->Resources) order += r->Name + "|";
    EXPECT_EQ(order,
              "Knowledge|Knowledge|Entropy|Imp|Chef|Knife 0|Knife 1|Knife 2|Calabim of Gluttony|Consume|"
              "Crippled|");

    const auto* discord = Find<TDiscord>(c->Resources, "Crippled");
    ASSERT_NE(discord, nullptr);
    EXPECT_EQ(discord->Specification, "arm");
    EXPECT_EQ(discord->Level, 2);
    // Both skills are named Knowledge, so they are read by position and told apart by
    // specification; Find would return only the first.
    EXPECT_EQ(dynamic_cast<const TSkill*>(c->Resources.Items(0))->Specification, "Cooking");
    EXPECT_EQ(dynamic_cast<const TSkill*>(c->Resources.Items(1))->Specification, "Poisons");
    EXPECT_EQ(c->Resources.Items(1)->Level, 1);
    const auto* servant = Find<TServant>(c->Resources, "Imp");
    EXPECT_EQ(servant->ServantClass, 1);
    EXPECT_EQ(servant->Level, 2);
    const auto* choir = Find<TChoirAttunement>(c->Resources, "Calabim of Gluttony");
    ASSERT_NE(choir, nullptr);
    EXPECT_TRUE(choir->Granted);
    EXPECT_EQ(choir->Superior, &CatalogueSuperior("Haagenti"));
    EXPECT_NE(Find<TServitorAttunement>(c->Resources, "Consume"), nullptr);
    const auto* vessel = Find<TVessel>(c->Resources, "Chef");
    // The vessel was never marked Granted, and it loads as not granted.
    EXPECT_FALSE(vessel->Granted);
    EXPECT_EQ(vessel->Level, 2);
    EXPECT_EQ(vessel->Charisma->Name, "Jovial");
    EXPECT_EQ(vessel->Charisma->Level, -2);
    EXPECT_EQ(vessel->Role->Name, "Cook");
    EXPECT_EQ(vessel->Role->Level, 3);
    EXPECT_EQ(vessel->Role->Status, 1);
    EXPECT_EQ(Find<TSong>(c->Resources, "Entropy")->Realm, 2);
    EXPECT_EQ(Find<TSong>(c->Resources, "Entropy")->Level, 4);
    EXPECT_EQ(Find<TArtifact>(c->Resources, "Knife 0")->Level, 1);
    EXPECT_EQ(Find<TArtifact>(c->Resources, "Knife 1")->Skill, Skills()[13]);
    const auto* reliquary = Find<TArtifact>(c->Resources, "Knife 2");
    EXPECT_EQ(reliquary->Song, Songs()[5]);
    EXPECT_EQ(reliquary->ReliquaryType, 2);
    EXPECT_EQ(reliquary->Level, 3);

    // The same points left before saving and after loading.
    EXPECT_EQ(c->TotalResourceCost(), original->TotalResourceCost());
    // Saving twice gives the same document, and so does a save of what was
    // loaded: the groups are written in the order a load reads them, however
    // the record was filled.
    EXPECT_EQ(store.SaveToString(*original), text);
    const std::string resaved = store.SaveToString(*c);
    EXPECT_EQ(resaved, text);
    // The discord was appended first, yet the Skills group precedes the Discords group in the
    // text.
    EXPECT_LT(resaved.find("<Skills>"), resaved.find("<Discords>"));
}

// A mortal made in the wizard holds its body before anything it buys, and
// a nameless superior of its own until one is typed, as a load gives it
// back: its file is the same before and after a load.
TEST(StoreSave, AWizardMadeMortalSavesTheSameAfterALoad) {
    TCreationRules rules;
    rules.SelectConcept(ConceptRow::Mundane);
    rules.SetCharacterName("Ada");
    rules.SetForces(0, 2);
    rules.FixResourcePoints();
    // BuySkill reports success with an empty string; the save below needs the purchase to have
    // gone through.
    ASSERT_EQ(rules.BuySkill(6, "3", ""), "");
    THalvaneXMLDAO store;
    const std::string text = store.SaveToString(rules.Character());
    // Streaming the text prints the whole saved document when the search fails.
    EXPECT_NE(text.find("<Superior name=\"\" word=\"\"/>"), std::string::npos) << text;
    // The Skills group is written before the Vessels group, even though the body vessel was in the
    // list first.
    EXPECT_LT(text.find("<Skills>"), text.find("<Vessels>"));
    EXPECT_EQ(store.SaveToString(*store.LoadFromBuffer(text)), text);
}

// Pins the exact text for a minimal mortal. It shows the attribute order, Forces before Resources,
// all three force groups with both attributes even at zero, empty name and word attributes, and no
// Superior element.
TEST(StoreSave, WritesOnlyWhatTheRecordHas) {
    THalvaneCharacter c;
    c.Concept = 8;  // a mortal: no kind, no superior, only its body
    c.CorporealForces.Forces = 5;
    auto& body = c.Resources.Append(std::make_unique<TVessel>());
    body.Name = "Mortal Vessel";
    body.Level = 5;
    body.Role->Level = 1;
    c.Resources.Append(std::make_unique<TCharisma>());  // no place in the file
    // The expected text has no element for the lone TCharisma resource. The vessel's own charisma,
    // left blank, is written with an empty description and level 0.
    EXPECT_EQ(THalvaneXMLDAO().SaveToString(c),
              "<?xml version=\"1.0\"?><Character name=\"\" concept=\"8\" word=\"\"><Forces>"
              "<CorporealForces value=\"5\"><Attribute name=\"strength\" value=\"0\"/>"
              "<Attribute name=\"agility\" value=\"0\"/></CorporealForces><EtherealForces value=\"0\">"
              "<Attribute name=\"intelligence\" value=\"0\"/><Attribute name=\"precision\" value=\"0\"/>"
              "</EtherealForces><CelestialForces value=\"0\"><Attribute name=\"will\" value=\"0\"/>"
              "<Attribute name=\"perception\" value=\"0\"/></CelestialForces></Forces>"
              "<Resources value=\"0\"><Vessels><Vessel description=\"Mortal Vessel\" level=\"5\">"
              "<Charisma description=\"\" level=\"0\"/><Role description=\"\" level=\"1\" status=\"0\"/>"
              "</Vessel></Vessels></Resources></Character>");
}

// Artifacts whose Skill or Song stays null still get that child element, with an empty description
// and the artifact's level. They load back with the reference still null and save to the same
// text.
TEST(StoreSave, ArtifactsWithoutTheirReferenceComeBackTheSame) {
    THalvaneCharacter c;
    c.Concept = 0;
    c.CelestialKind = 0;
    for (std::uint8_t realm : {1, 2}) {
        auto& artifact = c.Resources.Append(std::make_unique<TArtifact>());
        artifact.Name = "Blank";
        artifact.Realm = realm;
        artifact.Level = 2;
    }
    THalvaneXMLDAO store;
    const std::string text = store.SaveToString(c);
    // Realm 1 is written as Ethereal and realm 2 as Celestial. Only the celestial artifact gets a
    // reliquaryType attribute, and each artifact's level is written on its child element.
    EXPECT_NE(text.find("<Artifact description=\"Blank\" realm=\"Ethereal\"><Skill description=\"\" "
                        "specification=\"\" level=\"2\"/></Artifact>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<Artifact description=\"Blank\" realm=\"Celestial\" reliquaryType=\"0\"><Song "
                        "description=\"\" realm=\"\" level=\"2\"/></Artifact>"),
              std::string::npos)
        << text;
    const auto loaded = store.LoadFromBuffer(text);
    ASSERT_EQ(loaded->Resources.Count(), 2);
    EXPECT_EQ(dynamic_cast<const TArtifact*>(loaded->Resources.Items(0))->Skill, nullptr);
    EXPECT_EQ(dynamic_cast<const TArtifact*>(loaded->Resources.Items(1))->Song, nullptr);
    EXPECT_EQ(store.SaveToString(*loaded), text);
}

// What names the case in the test output. Typed goes into every text field, and Loaded is what
// each field must hold after a save and a load.
struct TRoundTripCase {
    const char* What;
    std::string Typed;
    std::string Loaded;
};

class StoreTextRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

// The same text goes into the name, the word, the own superior's name and a granted vessel's name.
// One string therefore checks four separate places the writer puts text.
TEST_P(StoreTextRoundTrip, NamesComeBackExactlyOrWithoutWhatXmlCannotCarry) {
    const std::string& typed = GetParam().Typed;
    const std::string& loaded = GetParam().Loaded;
    THalvaneCharacter c;
    c.Concept = 8;
    c.Name = typed;
    c.Word = typed;
    auto own = std::make_unique<TSuperior>();
    own->Name = typed;
    // SetOwnSuperior takes ownership of a superior that is not from the catalogue. After the load,
    // Superior() must be non-null and carry the typed name.
    c.SetOwnSuperior(std::move(own));
    auto& body = c.Resources.Append(std::make_unique<TVessel>());
    body.Name = typed;
    body.Granted = true;
    THalvaneXMLDAO store;
    const auto back = store.LoadFromBuffer(store.SaveToString(c));
    EXPECT_EQ(back->Name, loaded);
    EXPECT_EQ(back->Word, loaded);
    ASSERT_NE(back->Superior(), nullptr);
    EXPECT_EQ(back->Superior()->Name, loaded);
    EXPECT_EQ(back->Resources.Items(0)->Name, loaded);
}

// Line breaks, carriage returns, tabs and trailing spaces must come back exactly, and so must
// quotes, apostrophes, ampersands and angle brackets. Control characters and bytes that are not
// valid UTF-8 come back as U+FFFD. The control case gives its length, 14 (4+1+3+1+3+1+1), so the
// embedded NUL and the "!" after it stay in the string.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoreTextRoundTrip,
    ::testing::Values(TRoundTripCase{"Empty", "", ""},
                      TRoundTripCase{"LineBreaksAndTabs", "line\nbreak\r\nand\ttab  ", "line\nbreak\r\nand\ttab  "},
                      TRoundTripCase{"QuotesAndTags", "\"quotes' & <tags>", "\"quotes' & <tags>"},
                      TRoundTripCase{"BeyondAscii", "Ange\xC3\xA9 \xE5\xA4\xA9\xE4\xBD\xBF \xF0\x9F\x94\xA5", "Ange\xC3\xA9 \xE5\xA4\xA9\xE4\xBD\xBF \xF0\x9F\x94\xA5"},
                      TRoundTripCase{"ControlCharacters", std::string("bell\x07" "esc\x1B" "nul\0!", 14), "bell\uFFFD" "esc\uFFFD" "nul\uFFFD!"},
                      TRoundTripCase{"IllFormedUtf8", "bad\xC3(utf8\xED\xA0\x80\xEF\xBF\xBE", "bad\uFFFD(utf8\uFFFD\uFFFD\uFFFD\uFFFD"}),
    test::NameCasesBy(&TRoundTripCase::What));

// With Concept left at its default, Save throws a message that names the file. An empty folder
// listing shows that neither the file nor a temporary file was created.
TEST(StoreSave, RefusesARecordWithoutConceptAndWritesNothing) {
    TScratchFolder folder;
    THalvaneXMLDAO store;
    store.FileName = folder.File("new.hcs");
    THalvaneCharacter c;
    try {
        store.Save(c);
        FAIL();
    } catch (const ECharacterFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot save character file \"" + store.FileName +
                                             "\": the character has no concept yet; nothing was written.");
    }
    EXPECT_EQ(folder.Listing(), "");
}

// Records whose files could not be loaded back are refused before anything is
// written, instead of being saved as if all were well.
TEST(StoreSave, RefusesRecordsThatCouldNotBeLoadedBack) {
    struct Case {
        std::uint8_t concept_;
        const char* why;
    };
    const char* const noKind =
        "a celestial character needs its celestial kind before it can be saved; choose one on the Concept step";
    // Concepts 0 and 4 without a kind share one message; concept 7 without a vessel has its own.
    // Each case gets a fresh folder, so leftovers from one case cannot hide those of another.
    for (const Case& c : {Case{0, noKind}, Case{4, noKind},
                          Case{7, "a mortal character needs its vessel, and this one has none"}}) {
        TScratchFolder folder;
        THalvaneXMLDAO store;
        store.FileName = folder.File("new.hcs");
        THalvaneCharacter record;
        record.Concept = c.concept_;
        try {
            store.Save(record);
            // ADD_FAILURE rather than FAIL, so the loop goes on to the listing check and to the
            // remaining cases.
            ADD_FAILURE() << c.why;
        } catch (const ECharacterFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot save character file \"" + store.FileName + "\": " + c.why + "; nothing was written.");
            // The fuzz target lets a too-large record pass; these must not.
            EXPECT_EQ(dynamic_cast<const ECharacterFileTooLarge*>(&e), nullptr);
        }
        EXPECT_EQ(folder.Listing(), "");
    }
}

// A recovery copy keeps the window's character in any state the wizard can
// leave it in, and brings it back whole; a character file still refuses
// what it cannot load back, and a copy's text is no character file.
TEST(StoreSave, UnfinishedCharactersComeBackWholeOnlyAsRecoveryCopies) {
    struct Case {
        const char* what;
        void (*make)(TCreationRules&);
    };
    const Case cases[] = {
        {"a name typed before any concept", [](TCreationRules& r) { r.SetCharacterName("Marc"); }},
        {"an angel with word, superior and forces but no kind",
         [](TCreationRules& r) {
             // An angel with a word, a superior and forces, but with SelectConcept(0) never
             // followed by a kind choice.
             r.SelectConcept(0);
             r.SetCharacterName("Saliel");
             r.SetCharacterWord("Dawn");
             r.SelectSuperior(0);
             r.SetForces(0, 3);
         }},
        {"a remnant without its kind", [](TCreationRules& r) { r.SelectConcept(4); r.SetCharacterName("Ash"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCreationRules rules;
        c.make(rules);
        const THalvaneCharacter& before = rules.Character();
        THalvaneXMLDAO file;
        // A store in its default mode refuses each of these records.
        EXPECT_THROW(file.SaveToString(before), ECharacterFileError);

        THalvaneXMLDAO copy;
        // MayBeUnfinished makes the store write recovery copies. These records are written and
        // loaded back with Skipped() empty.
        copy.Written = xmlstore::TWrittenCharacter::MayBeUnfinished;
        const std::string text = copy.SaveToString(before);
        const std::unique_ptr<THalvaneCharacter> after = copy.LoadFromBuffer(text);
        EXPECT_EQ(after->Concept, before.Concept);
        EXPECT_EQ(after->CelestialKind, before.CelestialKind);
        EXPECT_EQ(after->Name, before.Name);
        EXPECT_EQ(after->Word, before.Word);
        // Pointers are compared, so a catalogue superior must come back as the same entry, and a
        // missing one as null.
        EXPECT_EQ(after->Superior(), before.Superior());
        EXPECT_EQ(after->CorporealForces.Forces, before.CorporealForces.Forces);
        EXPECT_EQ(after->Resources.Count(), before.Resources.Count());
        EXPECT_TRUE(copy.Skipped().empty());
        // A copy saved again from what was loaded gives the same text.
        EXPECT_EQ(copy.SaveToString(*after), text);
        // A store in character-file mode refuses the copy's text on load as well.
        EXPECT_THROW(file.LoadFromBuffer(text), ECharacterFileError);
    }
}

// A finished character's copy is the very file a save writes.
TEST(StoreSave, ACompleteCharactersCopyIsItsCharacterFile) {
    THalvaneXMLDAO file, copy;
    copy.Written = xmlstore::TWrittenCharacter::MayBeUnfinished;
    const std::unique_ptr<THalvaneCharacter> character = EveryKind();
    // For a complete record the two modes write identical text.
    EXPECT_EQ(copy.SaveToString(*character), file.SaveToString(*character));
}

TEST(StoreSave, RefusesAFileTooLargeToBeLoadedAgain) {
    TScratchFolder folder;
    THalvaneXMLDAO store;
    store.FileName = folder.File("huge.hcs");
    THalvaneCharacter record;
    record.Concept = 0;
    record.CelestialKind = 0;
    // A name of exactly MaxFileSize characters. The message gives 16,777,216 for it and a limit of
    // 16 MiB, so MaxFileSize is 16 × 1024 × 1024. The projected size is printed to one decimal,
    // and the length with thousands separators.
    record.Name.assign(THalvaneXMLDAO::MaxFileSize, 'n');
    try {
        store.Save(record);
        ADD_FAILURE() << "a file larger than the load limit was written";
    } catch (const ECharacterFileTooLarge& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot save character file \"" + store.FileName +
                                             "\": its file would be 16.0 MiB, larger than the 16 MiB a character file "
                                             "may hold: the character's name is 16,777,216 characters long; nothing "
                                             "was written.");
    }
    EXPECT_EQ(folder.Listing(), "");
    // With 4096 characters fewer, the name and the rest of the document fit under the limit. Save
    // writes the file and Load reads the full length back.
    record.Name.resize(THalvaneXMLDAO::MaxFileSize - 4096);  // just under the limit: saved and loaded again
    store.Save(record);
    EXPECT_EQ(store.Load()->Name.size(), THalvaneXMLDAO::MaxFileSize - 4096);
}

TEST(StoreSave, RefusesAsTooLargeALoadedFileThatGrowsPastTheLimit) {
    // A quote inside a single-quoted attribute takes one byte; saved, it is
    // written as &quot; in a double-quoted one: 3 MiB of them load, and would
    // save as 18 MiB.
    std::string text = ReadFile(DataPath("example.hcs"));
    const std::string name = "name=\"Nathaniel\"";
    ASSERT_NE(text.find(name), std::string::npos);
    // The single-quoted attribute lets each quote stay one byte in the loaded file.
    text.replace(text.find(name), name.size(), "name='" + std::string(3 * 1024 * 1024, '"') + "'");
    THalvaneXMLDAO store;
    const auto record = store.LoadFromBuffer(text);
    // SaveToString refuses as well, so the size check covers in-memory saves, not only Save to a
    // file.
    EXPECT_THROW(store.SaveToString(*record), ECharacterFileTooLarge);
}

// The refusal says what makes the record large: its longest text when that
// is most of the file, else its largest lists.
struct TTooLargeCase {
    const char* What;
    void (*Fill)(THalvaneCharacter& record);
    // Each piece is searched for after the end of the previous match, so order matters. NotSaid
    // pieces must not appear anywhere.
    std::vector<std::string> Said;  // pieces of the message, in order
    std::vector<std::string> NotSaid;
};

// gtest calls this to print a parameter, so a failing case shows its name rather than the raw
// bytes of the struct.
void PrintTo(const TTooLargeCase& c, std::ostream* out) { *out << c.What; }

class StoreTooLarge : public ::testing::TestWithParam<TTooLargeCase> {};

// Each case fills a record that passes the other checks (concept 0, kind 0) and expects
// SaveToString to refuse it. No FileName is set, so the message speaks of character data.
TEST_P(StoreTooLarge, SaysWhatMakesTheRecordLarge) {
    THalvaneCharacter record;
    record.Concept = 0;
    record.CelestialKind = 0;
    GetParam().Fill(record);
    try {
        THalvaneXMLDAO().SaveToString(record);
        FAIL() << "saved";
    } catch (const ECharacterFileTooLarge& e) {
        const std::string text = e.what();
        const std::string start = "Cannot save character data: its file would be ";
        // An rfind from position 0 that returns 0 means the text starts with the prefix.
        EXPECT_EQ(text.rfind(start, 0), 0u) << text;
        std::size_t at = 0;
        for (const std::string& piece : GetParam().Said) {
            at = text.find(piece, at);
            ASSERT_NE(at, std::string::npos) << piece << " in " << text;
        }
        for (const std::string& piece : GetParam().NotSaid) EXPECT_EQ(text.find(piece), std::string::npos) << text;
        // The closing words are searched for only after the last Said piece, so they must come
        // last.
        EXPECT_NE(text.find("; nothing was written.", at), std::string::npos) << text;
        EXPECT_EQ(text.find("shorten its longest texts"), std::string::npos) << text;
    }
}

std::string Text(std::size_t length, char c) { return std::string(length, c); }

INSTANTIATE_TEST_SUITE_P(
    Records, StoreTooLarge,
    ::testing::Values(
        // Each quote is written as &quot;: 3 MiB of them take 18 MiB.
        TTooLargeCase{"QuotesInTheWord", [](THalvaneCharacter& r) { r.Word = Text(3 * 1024 * 1024, '"'); },
                      {"would be 18.0 MiB, larger than the 16 MiB a character file may hold: the character's word is "
                       "3,145,728 characters long;"},
                      {" take "}},
        // A text of one item is named by what it is and by its item.
        TTooLargeCase{"AVesselsRole",
                      [](THalvaneCharacter& r) {
                          auto& vessel = r.Resources.Append(std::make_unique<TVessel>());
                          vessel.Name = "Chef";
                          vessel.Level = 1;
                          // 17,000,000 characters is more than 16 MiB (16,777,216) on its own. The
                          // role's text is therefore most of the file and is what the message
                          // names. The text itself must not be echoed, which NotSaid checks with
                          // "rrr".
                          vessel.Role->Name = Text(17'000'000, 'r');
                      },
                      {"the role of vessel \"Chef\" is 17,000,000 characters long;"},
                      {"its 1 vessel", "rrr"}},
        // A skill's detail, named by the file's attribute and by the skill.
        TTooLargeCase{"ASkillsDetail",
                      [](THalvaneCharacter& r) {
                          auto& skill = r.Resources.Append(TSkill::CreateCopy(*Skills()[14]));  // Knowledge
                          // The message names the skill's file attribute, whatever its wording,
                          // between ": the " and " of skill".
                          skill.Specification = Text(17'000'000, 's');
                      },
                      {": the ", " of skill \"Knowledge\" is 17,000,000 characters long;"},
                      {"its 1 skill", "sss"}},
        TTooLargeCase{"ASingleLongDistinction",
                      [](THalvaneCharacter& r) {
                          r.Distinctions.Add(std::make_unique<TDistinction>());
                          // Items(0) is the distinction just added, since the record started with
                          // none.
                          r.Distinctions.Items(0)->Name = Text(17'000'000, 'd');
                      },
                      {"the name of a distinction is 17,000,000 characters long;"},
                      {"ddd"}},
        TTooLargeCase{"ManySkills",
                      [](THalvaneCharacter& r) {
                          // 200,000 × 40 = 8,000,000 characters of detail. No single text comes
                          // near the limit, so the message names the list and its size and says
                          // nothing about a long text.
                          for (int i = 0; i < 200'000; ++i)
                              r.Resources.Append(TSkill::CreateCopy(*Skills()[14])).Specification = Text(40, 's');
                      },
                      {"its 200,000 skills take 1"},
                      {"characters long", "distinction"}},
        // No list is half of it: the largest ones, as many as make up half.
        TTooLargeCase{"SeveralLists",
                      [](THalvaneCharacter& r) {
                          // 60,000 names of 100 characters make 6,000,000 characters. The
                          // distinctions and the 90,000 skills are the largest lists and together
                          // make up half, so the 80,000 songs must go unnamed.
                          for (int i = 0; i < 60'000; ++i) {
                              r.Distinctions.Add(std::make_unique<TDistinction>());
                              r.Distinctions.Items(i)->Name = Text(100, 'd');
                          }
                          for (int i = 0; i < 90'000; ++i)
                              r.Resources.Append(TSkill::CreateCopy(*Skills()[14])).Specification = Text(10, 's');
                          for (int i = 0; i < 80'000; ++i) r.Resources.Append(TSong::CreateCopy(*Songs()[0]));
                      },
                      {"its 60,000 distinctions take ", " MiB; its 90,000 skills take ", " MiB;"},
                      {"songs"}}),
    test::NameCasesBy(&TTooLargeCase::What));

// A stream buffer that takes N bytes and then fails, like a full disk.
class TFailingBuffer : public std::streambuf {
public:
    // room is the number of bytes accepted before every further write fails.
    explicit TFailingBuffer(std::size_t room) : room_(room) {}
    // Public, so the test can check how many bytes got through before the failure.
    std::string Written;

protected:
    // Accepts only what remains of room_ and returns the short count, which makes the ostream
    // report the failure. Written never grows past room_, so the subtraction cannot wrap.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const auto take = std::min(room_ - Written.size(), static_cast<std::size_t>(n));
        Written.append(s, take);
        return static_cast<std::streamsize>(take);
    }
    int_type overflow(int_type c) override {
        // Fails once full, or when asked to write eof; otherwise it appends the single character.
        if (Written.size() >= room_ || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
        Written += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t room_;
};

class StoreStreamFailure : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StoreStreamFailure, AWriteThatFailsPartWayIsReported) {
    const auto c = EveryKind();
    THalvaneXMLDAO store;
    const std::size_t whole = store.SaveToString(*c).size();
    // whole comes from a successful SaveToString. The room is therefore 0, whole − 1 or whole −
    // 100 bytes, so a failure on the very last byte must be reported too.
    const std::size_t room = GetParam() == 0 ? 0 : whole - GetParam();
    TFailingBuffer buffer(room);
    std::ostream out(&buffer);
    try {
        store.SaveToStream(*c, out);
        FAIL();
    } catch (const ECharacterFileError& e) {
        // A stream has no file name, so the message speaks of character data.
        EXPECT_STREQ(e.what(), "Cannot save character data: the data could not be written.");
    }
    // The writer did push data up to the room before the failure.
    EXPECT_EQ(buffer.Written.size(), room);
}

// The parameter is how many bytes short of the whole file the room is; 0 stands for no room at all.
INSTANTIATE_TEST_SUITE_P(Room, StoreStreamFailure, ::testing::Values(0u, 1u, 100u),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // Turns the parameters 0, 1 and 100 into the names NoRoom,
                             // 1BytesShort and 100BytesShort.
                             return info.param == 0 ? std::string("NoRoom")
                                                    : std::to_string(info.param) + "BytesShort";
                         });

// ------------------------------------------------------------ the file door

TEST(StoreSaveFile, ReplacesTheFileAndKeepsItsPermissions) {
    // Saves twice over an existing file with mode 0640. The content must become exactly
    // SaveToString's text, only demon.hcs may remain, and the mode must survive both replacements.
    TScratchFolder folder;
    THalvaneXMLDAO store;
    store.FileName = folder.File("demon.hcs");
    WriteFile(store.FileName, "old");
    ASSERT_EQ(::chmod(store.FileName.c_str(), 0640), 0);
    const auto c = EveryKind();
    store.Save(*c);
    // The second save replaces a file this store wrote itself, and must also leave just the one
    // file.
    store.Save(*c);
    EXPECT_EQ(ReadFile(store.FileName), store.SaveToString(*c));
    EXPECT_EQ(folder.Listing(), "demon.hcs;");
    struct stat status {};
    ASSERT_EQ(::stat(store.FileName.c_str(), &status), 0);
    // Masking with 0777 keeps only the permission bits and drops the file-type bits.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(store.Load()->TotalResourceCost(), c->TotalResourceCost());
}

// Makes every write past a few bytes fail with EFBIG, as a full disk would
// (a file size limit binds root too, unlike permissions).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        // SIGXFSZ is ignored first, so a write past the limit fails with EFBIG instead of the
        // signal's default action ending the test process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered, and the hard limit is kept, so the destructor can raise
        // it back.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the size limit before the signal handler, so no write in between can raise SIGXFSZ
    // with its default action.
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Copying is deleted, because each copy would restore the limit and the handler again when
    // destroyed.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(StoreSaveFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    TScratchFolder folder;
    THalvaneXMLDAO store;
    store.FileName = folder.File("demon.hcs");
    const std::string old = ReadFile(DataPath("example.hcs"));
    WriteFile(store.FileName, old);
    const auto c = EveryKind();
    try {
        // Scoped to the try block, so the limit is lifted before the catch and before the checks
        // that read the folder. The message ends with the system's text for EFBIG.
        const TFileSizeLimit limit(100);
        store.Save(*c);
        FAIL();
    } catch (const ECharacterFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot save character file \"" + store.FileName +
                                             "\": cannot write the temporary file: File too large.");
    }
    // The original file is untouched, and the listing shows no temporary file left beside it.
    EXPECT_EQ(ReadFile(store.FileName), old);
    EXPECT_EQ(folder.Listing(), "demon.hcs;");
}

TEST(StoreSaveFile, AMissingFolderIsReported) {
    TScratchFolder folder;
    THalvaneXMLDAO store;
    store.FileName = folder.File("no-such-folder/x.hcs");
    try {
        store.Save(*EveryKind());
        FAIL();
    } catch (const ECharacterFileError& e) {
        // The temporary file is made in the target's folder, so a missing folder fails at that
        // step and nothing is created.
        EXPECT_NE(std::string(e.what()).find("cannot create a temporary file in"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(folder.Listing(), "");

    store.FileName.clear();
    try {
        store.Save(*EveryKind());
        FAIL();
    } catch (const ECharacterFileError& e) {
        // With no file name at all, the message quotes no name.
        EXPECT_STREQ(e.what(), "Cannot save a character file: no file was named; nothing was written.");
    }
}

// Whatever a record holds, the file it is saved to is XML that another
// parser reads, and it loads back with what XML cannot carry replaced.
TEST(StoreSaveFile, EverySavedFileLoadsInAnotherXmlParser) {
    TScratchFolder folder;
    auto c = EveryKind();
    // The length of 24 is given so the embedded NUL and every byte after it stay in the string.
    const std::string bad = std::string("A\0b\x01" "c\x1F" "d\xFF" "e\xC3(" "f\xED\xA0\x80" "g\xEF\xBF\xBE" "h\xEF\xBF\xBF" "i", 24);
    c->Name = bad;
    c->Word = bad;
    for (TResource* r : c->Resources) r->Name += bad;
    // In EveryKind's append order item 4 is the vessel; the dynamic_cast still checks that before
    // its role is used.
    if (auto* vessel = dynamic_cast<TVessel*>(c->Resources.Items(4))) vessel->Role->Name = bad;
    THalvaneXMLDAO store;
    store.FileName = folder.File("odd.hcs");
    store.Save(*c);
    // xmllint with --noout only parses, and returns 0 when the document is well formed. Quoting
    // the path lets the shell pass it unchanged.
    const std::string command = "xmllint --noout '" + store.FileName + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "xmllint refused " << ReadFile(store.FileName);
    // Python's minidom is a second, separate parser. A parse error raises an exception, which
    // gives a non-zero exit status.
    const std::string python = "python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' '" +
                               store.FileName + "'";
    EXPECT_EQ(std::system(python.c_str()), 0);

    const auto back = store.Load();
    // Each character XML cannot carry comes back as U+FFFD, and the plain letters between them are
    // kept.
    EXPECT_EQ(back->Name, "A\uFFFD" "b\uFFFD" "c\uFFFD" "d\uFFFD" "e\uFFFD(f\uFFFD\uFFFD\uFFFD" "g\uFFFD" "h\uFFFD" "i");

    // A file that holds such text as references loads with it replaced, and
    // its re-save is read by the other parser too.
    WriteFile(store.FileName, "<Character name='&#1;&#xFFFE;&#xD800;&#x1F525;x' concept='8'><Resources value='0'>"
                              "<Vessels><Vessel description='\xFF' level='1'><Charisma level='0'/>"
                              "<Role level='0' status='0'/></Vessel></Vessels></Resources>"
                              "<Forces><CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/>"
                              "</CorporealForces><EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/>"
                              "</EtherealForces><CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/>"
                              "</CelestialForces></Forces></Character>");
    // The hand-written file uses single quotes, omits the name attributes, puts Forces after
    // Resources, and holds character references and a raw non-UTF-8 byte. Each disallowed
    // reference and the stray byte load as U+FFFD, and the allowed reference loads as its
    // character.
    const auto odd = store.Load();
    EXPECT_EQ(odd->Name, "\uFFFD\uFFFD\uFFFD\U0001F525x");
    EXPECT_EQ(odd->Resources.Items(0)->Name, "\uFFFD");
    // The record loaded from that odd file is saved again, and xmllint must accept the result too.
    store.Save(*odd);
    EXPECT_EQ(std::system(command.c_str()), 0) << "xmllint refused " << ReadFile(store.FileName);
}

} // namespace
