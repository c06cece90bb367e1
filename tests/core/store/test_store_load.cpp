#include "CaseNames.h"
#include "StoreTestSupport.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"

#include <gtest/gtest.h>

#include <ctime>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>


using namespace halvane;
using halvane::test::DataPath;
using halvane::test::ReadFile;

namespace {

std::unique_ptr<THalvaneCharacter> LoadFixture(const std::string& relative) {
    THalvaneXMLDAO store;
    store.FileName = DataPath(relative);
    return store.Load();
}

template <class T>
const T& As(const THalvaneCharacter& c, std::int32_t index) {
    const auto* typed = dynamic_cast<const T*>(c.Resources.Items(index));
    if (typed == nullptr) throw std::runtime_error("resource " + std::to_string(index) + " has another class");
    return *typed;
}

const TSuperior& CatalogueSuperior(std::string_view name) {
    for (const TSuperior* s : Superiors())
        if (s->Name == name) return *s;
    throw std::runtime_error("no superior " + std::string(name));
}

// ------------------------------------------------------------ the example

class StoreExample : public ::testing::TestWithParam<const char*> {};

TEST_P(StoreExample, LoadsAndSavesBackToTheSameDocument) {
    const auto c = LoadFixture(GetParam());
    EXPECT_EQ(c->Name, "Nathaniel");
    EXPECT_EQ(c->Word, "Lucid Dreams");
    EXPECT_EQ(c->Concept, 0);
    EXPECT_EQ(c->CelestialKind, 0);
    EXPECT_EQ(c->Superior(), &CatalogueSuperior("Blandine"));
    const std::int32_t expected[3][3] = {{2, 4, 4}, {3, 6, 6}, {4, 8, 8}};
    for (std::int32_t g = 0; g < 3; ++g) {
        EXPECT_EQ(c->GetForces(g).Forces, expected[g][0]);
        EXPECT_EQ(c->GetForces(g).Characteristic1, expected[g][1]);
        EXPECT_EQ(c->GetForces(g).Characteristic2, expected[g][2]);
    }
    EXPECT_EQ(c->ResourcePoints, 36);
    EXPECT_EQ(c->Distinctions.Count(), 0);

    // Grouped by kind in a fixed order, whatever the order in the file.
    ASSERT_EQ(c->Resources.Count(), 5);
    EXPECT_EQ(As<TSkill>(*c, 0).Specification, "Dream lore");
    EXPECT_EQ(As<TSkill>(*c, 1).Specification, "History");
    EXPECT_EQ(As<TSkill>(*c, 1).Level, 1);
    EXPECT_EQ(As<TSong>(*c, 2).Level, 2);
    EXPECT_EQ(As<TVessel>(*c, 3).Level, 1);
    const auto& choir = As<TChoirAttunement>(*c, 4);
    EXPECT_EQ(choir.Name, "Seraphim of Dreams");
    EXPECT_TRUE(choir.Granted);  // it came with the superior: it costs nothing
    EXPECT_NE(&choir, CatalogueSuperior("Blandine").ChoirAttunements.Items(0));
    EXPECT_EQ(c->ResourcePoints - c->TotalResourceCost(), 36 - (0 + 2 + 2 + 1 + 3));

    // The catalogue entry behind the copies is left as it was.
    for (const TSkill* skill : Skills())
        if (skill->Name == "Knowledge") {
            EXPECT_EQ(skill->Level, 0);
            EXPECT_EQ(skill->Specification, "");
        }

    // Saved with its groups in that order; a file already in it comes back
    // byte for byte, so loading and saving again changes nothing.
    THalvaneXMLDAO store;
    EXPECT_EQ(store.SaveToString(*c), ReadFile(DataPath("example-fixed-order.hcs")));
}

INSTANTIATE_TEST_SUITE_P(Files, StoreExample,
                         ::testing::Values("example.hcs", "example-indented.hcs", "example-fixed-order.hcs"),
                         test::NameCasesBy([](const char* file) { return file; }));

// ------------------------------------------------------------ reading rules

TEST(StoreLoad, ReadingRulesOfACelestialFile) {
    const auto c = LoadFixture("match/angel-reading-rules.hcs");
    EXPECT_EQ(c->Concept, 0);  // 256 keeps its lowest eight bits
    EXPECT_EQ(c->CorporealForces.Characteristic1, 5);  // by position, whatever the name
    EXPECT_EQ(c->CorporealForces.Characteristic2, 3);
    EXPECT_EQ(c->EtherealForces.Characteristic1, 6);
    ASSERT_EQ(c->Distinctions.Count(), 2);
    EXPECT_EQ(c->Distinctions.Items(0)->Name, "Vassal of Dreams");
    EXPECT_EQ(c->Distinctions.Items(0)->Rank, 0);
    EXPECT_EQ(c->Distinctions.Items(1)->Name, "");

    std::vector<std::string> names;
    for (const TResource* r : c->Resources) names.push_back(r->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Dodge", "Knowledge", "Dreams", "Ring", "Book", "Lamp",
                                               "Chalice", "Urn", "Cherubim of Dreams",
                                               "Seraphim of Dreams", "Dream Walking", "Terror", "Crippled"}));

    EXPECT_EQ(As<TSkill>(*c, 0).Specification, "");  // Dodge takes no specification
    EXPECT_EQ(As<TSkill>(*c, 0).Level, 2);
    EXPECT_EQ(As<TSkill>(*c, 1).Specification, "Dream lore");
    EXPECT_EQ(As<TSong>(*c, 2).Realm, 1);

    const auto& ring = As<TArtifact>(*c, 3);  // "Mundane" reads as corporeal
    EXPECT_EQ(ring.Realm, 0);
    EXPECT_EQ(ring.Level, 2);
    const auto& book = As<TArtifact>(*c, 4);  // kept without the skill it names
    EXPECT_EQ(book.Realm, 1);
    EXPECT_EQ(book.Skill, nullptr);
    EXPECT_EQ(book.Level, 1);
    const auto& lamp = As<TArtifact>(*c, 5);
    ASSERT_NE(lamp.Skill, nullptr);
    EXPECT_EQ(lamp.Skill->Name, "Knowledge");
    EXPECT_EQ(lamp.Skill, Skills()[14]);  // the catalogue entry itself
    const auto& chalice = As<TArtifact>(*c, 6);
    ASSERT_NE(chalice.Song, nullptr);
    EXPECT_EQ(chalice.Song->Realm, 2);
    EXPECT_EQ(chalice.ReliquaryType, 1);  // 257
    EXPECT_EQ(As<TArtifact>(*c, 7).Song, nullptr);
    EXPECT_EQ(As<TArtifact>(*c, 7).ReliquaryType, 2);

    const auto& cherubim = As<TChoirAttunement>(*c, 8);
    EXPECT_FALSE(cherubim.Granted);
    EXPECT_EQ(cherubim.GetCost(), 5);
    EXPECT_EQ(cherubim.CelestialKind, 1);
    EXPECT_TRUE(As<TChoirAttunement>(*c, 9).Granted);  // the one of the character's own kind
    const auto& walking = As<TServitorAttunement>(*c, 10);
    EXPECT_EQ(walking.Superior, &CatalogueSuperior("Blandine"));  // the file says Beleth
    // No archangel offers Beleth's Terror: it is kept under the superior the
    // item names, not dropped, and breaks a rule the character's check tells.
    EXPECT_EQ(As<TServitorAttunement>(*c, 11).Superior, &CatalogueSuperior("Beleth"));

    const auto& crippled = As<TDiscord>(*c, 12);
    EXPECT_EQ(crippled.Specification, "left leg");
    EXPECT_EQ(crippled.Level, 2);
    EXPECT_TRUE(crippled.SpecificationRequired);
}

TEST(StoreLoad, UnmatchedSuperiorSkipsChoirAttunementsButFindsServitorsBySide) {
    const auto c = LoadFixture("match/angel-unknown-superior.hcs");
    EXPECT_EQ(c->Superior(), nullptr);  // names match exactly, case included
    ASSERT_EQ(c->Resources.Count(), 1);
    EXPECT_EQ(As<TServitorAttunement>(*c, 0).Name, "Dream Walking");
}

TEST(StoreLoad, MortalFile) {
    const auto c = LoadFixture("match/mortal-two-vessels.hcs");
    EXPECT_EQ(c->Concept, 5);
    EXPECT_FALSE(c->CelestialKind.has_value());
    // A mortal always has a superior of its own; the file names none here.
    ASSERT_NE(c->Superior(), nullptr);
    EXPECT_EQ(c->Superior(), c->OwnSuperior());
    EXPECT_EQ(c->Superior()->Name, "");
    ASSERT_EQ(c->Resources.Count(), 1);  // attunements are not read, one vessel only
    const auto& body = As<TVessel>(*c, 0);
    EXPECT_TRUE(body.Granted);
    EXPECT_EQ(body.Charisma->Name, "Plain");
    EXPECT_EQ(body.Charisma->Level, -2);
    EXPECT_EQ(body.Role->Name, "Priest");
    EXPECT_EQ(body.Role->Level, 3);
    EXPECT_EQ(body.Role->Status, 2);
    EXPECT_EQ(body.GetCost(), -4 + 4);
}

// The servitor attunements searched follow the character's side.
struct TSideCase {
    int Concept;
    int Kind;
    const char* Superior;  // of the found "Dream Walking"
};

class StoreSide : public ::testing::TestWithParam<TSideCase> {};

TEST_P(StoreSide, DreamWalkingIsFoundOnTheCharactersSide) {
    const TSideCase& s = GetParam();
    const std::string forces =
        "<Forces><CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/></CorporealForces>"
        "<EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/></EtherealForces>"
        "<CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/></CelestialForces></Forces>";
    const std::string text = "<Character concept='" + std::to_string(s.Concept) + "' celestialKind='" +
                             std::to_string(s.Kind) + "'>" + forces +
                             "<Resources value='0'><Attunements><Attunement description='Dream Walking' "
                             "superior='Nobody'/></Attunements></Resources></Character>";
    const auto c = THalvaneXMLDAO().LoadFromBuffer(text);
    ASSERT_EQ(c->Resources.Count(), 1);
    EXPECT_EQ(As<TServitorAttunement>(*c, 0).Superior, &CatalogueSuperior(s.Superior));
}

INSTANTIATE_TEST_SUITE_P(Sides, StoreSide,
                         ::testing::Values(TSideCase{0, 0, "Blandine"}, TSideCase{2, 8, "Blandine"},
                                           TSideCase{1, 8, "Beleth"}, TSideCase{3, 0, "Beleth"},
                                           TSideCase{4, 0, "Blandine"}, TSideCase{4, 7, "Blandine"},
                                           TSideCase{4, 8, "Beleth"}),
                         test::NameCasesBy([](const TSideCase& s) {
                             return "concept " + std::to_string(s.Concept) + " kind " + std::to_string(s.Kind);
                         }));

TEST(StoreLoad, OnlyTheChoirAttunementOfTheCharactersOwnKindComesBackGranted) {
    const std::string forces =
        "<Forces><CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/></CorporealForces>"
        "<EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/></EtherealForces>"
        "<CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/></CelestialForces></Forces>";
    struct TCase {
        int Concept, Kind;
        bool Granted;
    };
    // Seraphim (0) is granted once; Grigori (7) has no choir attunement of a
    // superior; a band (8) with an angelic superior got nothing granted.
    for (const TCase k : {TCase{0, 0, true}, TCase{0, 7, false}, TCase{3, 8, false}}) {
        const std::string text =
            "<Character concept='" + std::to_string(k.Concept) + "' celestialKind='" + std::to_string(k.Kind) +
            "'>" + forces + "<Superior name='Blandine'/><Resources value='0'><Attunements>"
            "<Attunement description='Seraphim of Dreams'/><Attunement description='Seraphim of Dreams'/>"
            "</Attunements></Resources></Character>";
        const auto c = THalvaneXMLDAO().LoadFromBuffer(text);
        ASSERT_EQ(c->Resources.Count(), 2);
        EXPECT_EQ(c->Resources.Items(0)->Granted, k.Granted) << k.Kind;
        EXPECT_FALSE(c->Resources.Items(1)->Granted) << "a second one is bought";
    }
}

// ------------------------------------------------------------ failures

struct TFailureCase {
    const char* File;
    std::vector<std::string> Message;  // parts the text must hold, besides the file name
};

class StoreLoadFailure : public ::testing::TestWithParam<TFailureCase> {};

TEST_P(StoreLoadFailure, NamesTheFileAndWhatIsWrongAndReturnsNothing) {
    const TFailureCase& f = GetParam();
    auto current = std::make_unique<THalvaneCharacter>();
    current->Name = "Current";
    THalvaneXMLDAO store;
    store.FileName = DataPath(f.File);
    try {
        current = store.Load();
        FAIL() << "loaded " << f.File;
    } catch (const ECharacterFileError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Cannot load character file \"" + store.FileName + "\"", 0), 0u) << text;
        for (const std::string& part : f.Message) EXPECT_NE(text.find(part), std::string::npos) << text;
        EXPECT_EQ(text.find("pugixml"), std::string::npos) << text;
        EXPECT_EQ(text.find(" status "), std::string::npos) << text;
    }
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Name, "Current");
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreLoadFailure,
    ::testing::Values(
        TFailureCase{"bad/tags-mismatch.hcs", {"line 1, column 483: the file is not well-formed XML: an end tag does not match the element it closes"}},
        TFailureCase{"bad/second-root.hcs", {"a second element <Character> follows the root element"}},
        TFailureCase{"bad/text-after-root.hcs", {"text stands outside the root element"}},
        TFailureCase{"bad/duplicate-attribute.hcs", {"element <Resources> has the attribute \"value\" twice"}},
        TFailureCase{"bad/empty.hcs", {"the file holds no XML element"}},
        TFailureCase{"bad/wrong-root.hcs", {"line 1, column 23: the root element is <Charakter>, not <Character>"}},
        TFailureCase{"bad/concept-x.hcs", {"element Character: attribute \"concept\" holds \"x\", which is not a decimal integer"}},
        TFailureCase{"bad/concept-missing.hcs", {"attribute \"concept\" is missing"}},
        TFailureCase{"bad/concept-empty.hcs", {"attribute \"concept\" is empty"}},
        TFailureCase{"bad/concept-plus.hcs", {"holds \"+1\", which is not a decimal integer"}},
        TFailureCase{"bad/concept-265.hcs", {"attribute \"concept\" holds 265, whose lowest eight bits give 9, which is not a concept (rows 0 to 8)"}},
        TFailureCase{"bad/kind-15.hcs", {"attribute \"celestialKind\" holds 15, which is not a celestial kind (rows 0 to 14)"}},
        TFailureCase{"bad/celestial-without-kind.hcs", {"attribute \"celestialKind\" is missing"}},
        TFailureCase{"bad/points-overflow.hcs", {"element Character/Resources: attribute \"value\" holds \"2147483648\", which is outside the 32-bit range"}},
        TFailureCase{"bad/skill-level-two.hcs", {"line 2, column 2: element Character/Resources/Skills/Skill[2]: attribute \"level\" holds \"two\""}},
        TFailureCase{"bad/servant-class-6.hcs", {"Servants/Servant: attribute \"servantClass\" holds 6, which is not a servant class (rows 0 to 5)"}},
        TFailureCase{"bad/reliquary-3.hcs", {"attribute \"reliquaryType\" holds 3, which is not a reliquary type (rows 0 to 2)"}},
        TFailureCase{"bad/artifact-without-binding.hcs", {"element Character/Resources/Artifacts/Artifact/Binding (absent): attribute \"level\" is missing"}},
        TFailureCase{"bad/one-attribute.hcs", {"element Character/Forces/CorporealForces: it has 1 <Attribute> items; it needs two"}},
        TFailureCase{"bad/no-forces.hcs", {"element Character/Forces/CorporealForces (absent): attribute \"value\" is missing"}},
        TFailureCase{"bad/mortal-without-vessel.hcs", {"Character/Resources/Vessels (absent): a mortal character needs a <Vessel>, and there is none"}},
        TFailureCase{"bad/mortal-empty-vessels.hcs", {"a mortal character needs a <Vessel>"}},
        TFailureCase{"bad/mortal-role-without-status.hcs", {"Vessel/Role: attribute \"status\" is missing"}},
        TFailureCase{"bad/no-such-file.hcs", {"cannot open the file: No such file or directory"}},
        TFailureCase{"bad", {": it is a folder, not a regular file."}}),
    test::NameCasesBy(&TFailureCase::File));

TEST(StoreLoad, RefusesHugeFilesBeforeReadingThem) {
    test::TScratchFolder folder;
    const std::string path = folder.File("huge.hcs");
    test::WriteFile(path, "");
    std::filesystem::resize_file(path, THalvaneXMLDAO::MaxFileSize + 1);
    THalvaneXMLDAO store;
    store.FileName = path;
    try {
        store.Load();
        FAIL();
    } catch (const ECharacterFileError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than 16 MiB"), std::string::npos) << e.what();
    }
    std::istringstream stream(std::string(THalvaneXMLDAO::MaxFileSize + 1, ' '));
    EXPECT_THROW(store.LoadFromStream(stream), ECharacterFileError);
}

// ------------------------------------------------------------ messages

const std::string Forces =
    "<Forces><CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/></CorporealForces>"
    "<EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/></EtherealForces>"
    "<CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/></CelestialForces></Forces>";

std::string Utf16(std::string_view ascii, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
        out += little ? c : '\0';
        out += little ? '\0' : c;
    }
    return out;
}

struct TMessageCase {
    const char* What;
    std::string Text;
    std::string Message;  // the whole message
};

class StoreLoadMessage : public ::testing::TestWithParam<TMessageCase> {};

TEST_P(StoreLoadMessage, SaysWhatAndWhereInPlainWords) {
    try {
        THalvaneXMLDAO().LoadFromBuffer(GetParam().Text);
        FAIL() << "loaded";
    } catch (const ECharacterFileError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreLoadMessage,
    ::testing::Values(
        TMessageCase{"NulBetweenElements", std::string("<Character>\0<Forces/></Character>", 33),
                     "Cannot load character data, line 1, column 12: the file is not well-formed XML: it holds a "
                     "NUL byte."},
        TMessageCase{"NulReference", "<Character name='a&#0;b' concept='0'/>",
                     "Cannot load character data, line 1, column 19: the file is not well-formed XML: the character "
                     "reference \"&#0;\" stands for a NUL character, which XML does not allow."},
        TMessageCase{"HexNulReferenceInText", "<Character concept='5'>\n  x&#x00;</Character>",
                     "Cannot load character data, line 2, column 4: the file is not well-formed XML: the character "
                     "reference \"&#x00;\" stands for a NUL character, which XML does not allow."},
        TMessageCase{"UndeclaredEntity", "<Character concept='0'>\n<Superior name='&blandine;'/></Character>",
                     "Cannot load character data, line 2, column 17: the file is not well-formed XML: the entity "
                     "\"&blandine;\" is not declared; a character file knows only &amp; &lt; &gt; &quot; &apos; and "
                     "character references."},
        TMessageCase{"BareAmpersand", "<Character name='Salt & Pepper' concept='0'/>",
                     "Cannot load character data, line 1, column 23: the file is not well-formed XML: an \"&\" starts "
                     "no reference; the character itself is written \"&amp;\"."},
        TMessageCase{"ReferenceBeyondUnicode", "<Character name='&#x110000;' concept='0'/>",
                     "Cannot load character data, line 1, column 18: the file is not well-formed XML: the character "
                     "reference \"&#x110000;\" names no character."},
        TMessageCase{"AttributeCutOff", "<Character concept='0' name='Ari",
                     "Cannot load character data, line 1, column 30: the file is not well-formed XML: an attribute "
                     "is cut off or malformed."},
        TMessageCase{"FileCutOff", "<Character concept='0'><Forces>",
                     "Cannot load character data, line 1, column 32: the file is not well-formed XML: the file ends "
                     "before every element is closed; it may be cut off."},
        TMessageCase{"Utf16LittleEndian",
                     Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<Character concept=\"x\"/>", true),
                     "Cannot load character data, line 2, column 2: element Character: attribute \"concept\" holds "
                     "\"x\", which is not a decimal integer."},
        TMessageCase{"Utf16BigEndian", Utf16("<Character concept='0'>\n\n  <Forces></Character>", false),
                     "Cannot load character data, line 3, column 13: the file is not well-formed XML: an end tag "
                     "does not match the element it closes."},
        // Every kind of line end counts, a CR LF pair once.
        TMessageCase{"CarriageReturnsOnly", "<Character concept='0'>\r\r  <Forces>\r</Character>",
                     "Cannot load character data, line 4, column 3: the file is not well-formed XML: an end tag does "
                     "not match the element it closes."},
        TMessageCase{"CarriageReturnLineFeeds", "<Character concept='0'>\r\n\r\n  <Forces>\r\n</Character>",
                     "Cannot load character data, line 4, column 3: the file is not well-formed XML: an end tag does "
                     "not match the element it closes."},
        TMessageCase{"LineFeedThenCarriageReturn", "<Character concept='0'>\n\r  <Forces>\n</Character>",
                     "Cannot load character data, line 4, column 3: the file is not well-formed XML: an end tag does "
                     "not match the element it closes."},
        TMessageCase{"Latin1",
                     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- \xE9\xE9 --><Character concept=\"x\"/>",
                     "Cannot load character data, line 2, column 13: element Character: attribute \"concept\" holds "
                     "\"x\", which is not a decimal integer."},
        // What the file writes reaches the message escaped: a C1 control
        // (U+009B starts a terminal's command), a direction mark or
        // isolate, a backslash.
        TMessageCase{"RootNameWithADirectionMark", "<Chara\xE2\x80\xAEretcarahC concept='0'/>",
                     "Cannot load character data, line 1, column 2: the root element is <Chara\\u202EretcarahC>, "
                     "not <Character>."},
        TMessageCase{"ValueWithAControlSequence", "<Character concept='1\xC2\x9B" "2J\\'/>",
                     "Cannot load character data, line 1, column 2: element Character: attribute \"concept\" holds "
                     "\"1\\u009B2J\\\\\", which is not a decimal integer."},
        TMessageCase{"AttributeTwiceWithAnIsolate", "<Character a\xE2\x81\xA6='1' a\xE2\x81\xA6='2'/>",
                     "Cannot load character data, line 1, column 2: the file is not well-formed XML: element "
                     "<Character> has the attribute \"a\\u2066\" twice."},
        TMessageCase{"SecondElementWithAMark", "<Character concept='0'/><X\xE2\x80\x8F\xD8\x9C/>",
                     "Cannot load character data, line 1, column 26: the file is not well-formed XML: a second element "
                     "<X\\u200F\\u061C> follows the root element."},
        TMessageCase{"EntityWithADirectionMark", "<Character name='&a\xE2\x80\xAA;' concept='0'/>",
                     "Cannot load character data, line 1, column 18: the file is not well-formed XML: the entity "
                     "\"&a\\u202A;\" is not declared; a character file knows only &amp; &lt; &gt; &quot; &apos; and "
                     "character references."}),
    test::NameCasesBy(&TMessageCase::What));

// A file name is shown escaped in every message: a newline would split the
// message, and control characters can take over a terminal.
TEST(StoreMessages, NameAFileWithControlCharactersEscaped) {
    test::TScratchFolder folder;
    const std::string raw = "new\nline \x1B[31mred\r\t\x7F\\ \xC2\x9B \xE2\x80\xAE \xFF Ren\xC3\xA9" "e.hcs";
    const std::string shown = folder.File("new\\nline \\x1B[31mred\\r\\t\\x7F\\\\ \\u009B \\u202E \\xFF Ren\xC3\xA9" "e.hcs");
    THalvaneXMLDAO store;
    store.FileName = folder.File(raw);
    const auto failure = [&store](const std::function<void()>& action) {
        try {
            action();
        } catch (const ECharacterFileError& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };

    EXPECT_EQ(failure([&] { store.Load(); }),
              "Cannot load character file \"" + shown + "\": cannot open the file: No such file or directory.");
    test::WriteFile(store.FileName, "<Character concept='x'/>");
    EXPECT_EQ(failure([&] { store.Load(); }),
              "Cannot load character file \"" + shown + "\", line 1, column 2: element Character: attribute "
              "\"concept\" holds \"x\", which is not a decimal integer.");

    THalvaneCharacter record;
    EXPECT_EQ(failure([&] { store.Save(record); }),
              "Cannot save character file \"" + shown + "\": the character has no concept yet; nothing was written.");
    record.Concept = 5;
    record.Resources.Add(std::make_unique<TVessel>());
    store.FileName = folder.File(raw + "/x.hcs");  // a folder that does not exist
    const std::string saving = failure([&] { store.Save(record); });
    EXPECT_EQ(saving.rfind("Cannot save character file \"" + shown + "/x.hcs\": ", 0), 0u) << saving;
}

struct TShownPathCase {
    const char* What;
    std::string Path;
    std::string Shown;
};

class PathInMessages : public ::testing::TestWithParam<TShownPathCase> {};

TEST_P(PathInMessages, EscapesWhatMustNotReachAReaderRaw) { EXPECT_EQ(PathForMessage(GetParam().Path), GetParam().Shown); }

INSTANTIATE_TEST_SUITE_P(
    Paths, PathInMessages,
    ::testing::Values(TShownPathCase{"Plain", "/home/ariel/My Characters/Ariel (v2).hcs", "/home/ariel/My Characters/Ariel (v2).hcs"},
                      TShownPathCase{"LettersOfAnyScript", "Ren\xC3\xA9" "e \xE5\xA4\xA9\xE4\xBD\xBF \xF0\x9F\x98\x80.hcs",
                                     "Ren\xC3\xA9" "e \xE5\xA4\xA9\xE4\xBD\xBF \xF0\x9F\x98\x80.hcs"},
                      TShownPathCase{"LineEndsAndTabs", "a\nb\rc\td", "a\\nb\\rc\\td"},
                      TShownPathCase{"OtherControls", std::string("a\x01\x1B\x7F", 4) + "b", "a\\x01\\x1B\\x7Fb"},
                      // So that "\n" in a name is never taken for a newline.
                      TShownPathCase{"Backslash", "a\\nb", "a\\\\nb"},
                      TShownPathCase{"NotUtf8", "a\xFF\xC3(\xE2\x82", "a\\xFF\\xC3(\\xE2\\x82"},
                      TShownPathCase{"C1Controls", "a\xC2\x85" "b\xC2\x9B" "c", "a\\u0085b\\u009Bc"},
                      TShownPathCase{"SeparatorsAndDirectionMarks",
                                     "a\xE2\x80\xA8" "b\xE2\x80\xAE" "c\xE2\x81\xA6" "d\xE2\x80\x8F",
                                     "a\\u2028b\\u202Ec\\u2066d\\u200F"},
                      // Each end of the ranges, and the Arabic letter mark; what
                      // stands just outside the ranges is shown as it is.
                      TShownPathCase{"EveryDirectionControl",
                                     "\xE2\x80\x8E\xE2\x80\xAA\xE2\x81\xA9\xD8\x9C\xE2\x80\x8D\xE2\x81\xAA\xD8\x9B",
                                     "\\u200E\\u202A\\u2069\\u061C\xE2\x80\x8D\xE2\x81\xAA\xD8\x9B"}),
    test::NameCasesBy(&TShownPathCase::What));

// Text from inside a file takes the same escapes, cut first, never inside a
// character, so that a long name shows its start.
TEST(StoreMessages, CutTextFromAFileBeforeEscapingIt) {
    EXPECT_EQ(TextForMessage("ab\xE2\x80\xAE" "cdef", 5), "ab\\u202E...");
    EXPECT_EQ(TextForMessage("abc\xC3\xA9", 4), "abc...");
    EXPECT_EQ(TextForMessage("ab\\c\n", 5), "ab\\\\c\\n");
}

TEST(StoreLoad, AnEmptyFileNameSaysThatNoFileWasNamed) {
    THalvaneXMLDAO store;
    try {
        store.Load();
        FAIL();
    } catch (const ECharacterFileError& e) {
        EXPECT_STREQ(e.what(), "Cannot load a character file: no file was named.");
    }
}

// ------------------------------------------------------------ left out

TEST(StoreLoad, ReportsWhatItLeftOutInFileOrder) {
    THalvaneXMLDAO store;
    store.FileName = DataPath("match/angel-reading-rules.hcs");
    store.Load();
    EXPECT_EQ(store.Skipped(),
              (std::vector<std::string>{
                  "comment \"Reading rules: positional Attribute items, lowest eight bits...\"",
                  "attribute concept=\"256\" of Character (read as 0, from its lowest eight bits)",
                  "characteristic \"agility\" (read by its place, as \"strength\")",
                  "characteristic \"strength\" (read by its place, as \"agility\")",
                  "element <Attribute> in Character/Forces/CorporealForces (only the first two are read)",
                  "word \"not read\" of superior \"Blandine\" (read as \"Dreams\")",
                  "specification \"to the left\" of skill \"Dodge\" (it takes none)", "skill \"Basket Weaving\"",
                  "skill \"knowledge\"", "song \"Dreams\" (Mundane)", "song \"Dreams\" (celestial)",
                  "realm \"Mundane\" of artifact \"Ring\" (read as \"Corporeal\")",
                  "skill \"Lore of Nothing\" of artifact \"Book\"",
                  "specification \"ignored\" of the skill of artifact \"Lamp\"",
                  "attribute reliquaryType=\"257\" of artifact \"Chalice\" (read as 1, from its lowest eight bits)",
                  "song \"Dreams\" (Mundane) of artifact \"Urn\"",
                  "superior \"Beleth\" of attunement \"Dream Walking\" (read as \"Blandine\")",
                  "attunement \"Nothing at all\"",
                  "discord \"Hiccups\"", "element <Unknown> in Character/Resources"}));

    // What the format ignores for the character is left out as well, and
    // the list is in file order although the kinds are read in a fixed one.
    const std::string text =
        "<Character concept='5'>" + Forces +
        "<Resources value='0'><Discords><Discord description='Hiccups' level='1'/></Discords>"
        "<Attunements><Attunement description='Dream Walking'/></Attunements>"
        "<Vessels><Vessel description='Body' level='1'><Charisma level='0'/><Role level='0' status='0'/></Vessel>"
        "<Vessel description='Spare'/></Vessels><Skills><Skill description='Dodge' level='1'/></Skills>"
        "<Skills><Skill description='Fighting' level='1'/></Skills>"
        "<Songs><Song description='Dreams' realm='Celestial' level='1'/></Songs>"
        "<Songs><Song description='Dreams' realm='Ethereal' level='1'/></Songs></Resources></Character>";
    const auto c = store.LoadFromBuffer(text);
    EXPECT_EQ(c->Resources.Count(), 3);  // body, Dodge, Dreams
    EXPECT_EQ(store.Skipped(),
              (std::vector<std::string>{"discord \"Hiccups\"", "attunement \"Dream Walking\" (a mortal has no attunements)",
                                        "vessel \"Spare\" (a mortal has one vessel)",
                                        "skill \"Fighting\" (in a second <Skills>)",
                                        "song \"Dreams\" (Ethereal) (in a second <Songs>)"}));

    // Emptied by the next load, and left empty by a load that fails.
    store.LoadFromBuffer(ReadFile(DataPath("example.hcs")));
    EXPECT_TRUE(store.Skipped().empty());
    store.LoadFromBuffer(text);
    EXPECT_THROW(store.LoadFromBuffer("<Character/>"), ECharacterFileError);
    EXPECT_TRUE(store.Skipped().empty());
}

// ------------------------------------------------------------ large files

// Files near the size limit, shaped to make a careless check slow. Each must
// load or fail within a few seconds.
struct TLargeCase {
    const char* What;
    std::string (*Make)();
    std::string Failure;  // empty: it loads
};

std::string Repeat(std::size_t count, const std::function<std::string(std::size_t)>& piece) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += piece(i);
    return out;
}

const std::string MortalBody =
    "<Vessels><Vessel description='Body' level='1'><Charisma level='0'/><Role level='0' status='0'/></Vessel></Vessels>";

std::string ManyAttributes(std::size_t count) {
    return Repeat(count, [](std::size_t i) { return " a" + std::to_string(i) + "=''"; });
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Test listings name a case, not its bytes.
void PrintTo(const TLargeCase& c, std::ostream* out) { *out << c.What; }

class StoreLoadLarge : public ::testing::TestWithParam<TLargeCase> {};

TEST_P(StoreLoadLarge, LoadsOrFailsWithinItsBound) {
    const std::string text = GetParam().Make();
    ASSERT_LE(text.size(), THalvaneXMLDAO::MaxFileSize);
    ASSERT_GE(text.size(), THalvaneXMLDAO::MaxFileSize / 2);
    // The bound is on the processor time this thread spends, not on the wall
    // clock: a busy machine running other builds and tests beside this one
    // must not fail it, while a check that turns quadratic still does.
    const double start = ThreadSeconds();
    std::string failure;
    try {
        THalvaneXMLDAO().LoadFromBuffer(text);
    } catch (const ECharacterFileError& e) {
        failure = e.what();
    }
    const double seconds = ThreadSeconds() - start;
    if (GetParam().Failure.empty()) EXPECT_EQ(failure, "");
    else EXPECT_NE(failure.find(GetParam().Failure), std::string::npos) << failure;
#ifdef NDEBUG
    const double bound = 3.0;
#else
    const double bound = 60.0;  // unoptimised and sanitized builds
#endif
    EXPECT_LT(seconds, bound) << text.size() << " bytes";
    RecordProperty("seconds", std::to_string(seconds));
    std::printf("%s: %zu bytes in %.3f s\n", GetParam().What, text.size(), seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreLoadLarge,
    ::testing::Values(
        TLargeCase{"OneElementWithManyAttributesThenManySmallOnes",
                   [] {
                       return "<Character concept='5'" + ManyAttributes(700000) + ">" + Forces + "<Resources value='0'>" +
                              MortalBody + Repeat(700000, [](std::size_t) { return std::string("<x a=''/>"); }) +
                              "</Resources></Character>";
                   },
                   ""},
        TLargeCase{"ManyAttributesTheLastOneTwice",
                   [] { return "<Character concept='5'" + ManyAttributes(1200000) + " a0=''/>"; },
                   "element <Character> has the attribute \"a0\" twice"},
        TLargeCase{"ManySkillsNoCatalogueKnows",
                   [] {
                       return "<Character concept='5'>" + Forces + "<Resources value='0'>" + MortalBody + "<Skills>" +
                              Repeat(350000,
                                     [](std::size_t) { return std::string("<Skill description='Juggling' level='1'/>"); }) +
                              "</Skills></Resources></Character>";
                   },
                   ""},
        TLargeCase{"ManyAttunementsSearchedInEveryCatalogue",
                   [] {
                       return "<Character concept='0' celestialKind='0'>" + Forces +
                              "<Superior name='Blandine'/><Resources value='0'><Attunements>" +
                              Repeat(300000, [](std::size_t) { return std::string("<Attunement description='Nothing'/>"); }) +
                              "</Attunements></Resources></Character>";
                   },
                   ""},
        TLargeCase{"DeepNesting",
                   [] {
                       return "<Character concept='5'>" + Forces + "<Resources value='0'>" + MortalBody +
                              Repeat(2200000, [](std::size_t) { return std::string("<a>"); }) +
                              Repeat(2200000, [](std::size_t) { return std::string("</a>"); }) +
                              "</Resources></Character>";
                   },
                   ""}),
    test::NameCasesBy(&TLargeCase::What));

TEST(StoreLoad, RefusesANulByteThatWouldHideTheRest) {
    std::string text = ReadFile(DataPath("example.hcs"));
    const std::size_t end = text.size();
    text += std::string("\0<junk", 6);
    THalvaneXMLDAO store;
    try {
        store.LoadFromBuffer(text);
        FAIL();
    } catch (const ECharacterFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot load character data, line 1, column " +
                                             std::to_string(end + 1) +
                                             ": the file is not well-formed XML: it holds a NUL byte.");
    }
}

} // namespace
