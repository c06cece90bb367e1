// The JSON form of a character: what it holds, that a file comes back from
// it byte for byte, and what import refuses, at which JSON path.

#include "CommandRun.h"

#include "cli/uCharacterJsonForm.h"
#include "core/creation/uRandomCharacter.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPortrait.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace halvane::test {
namespace {

using json = nlohmann::ordered_json;

// The relative path is joined after a slash, so "sample/nathaniel.hcs" names the sample character
// file under the test data directory.
std::string TestData(const std::string& relative) { return std::string(HALVANE_TEST_DATA_DIR) + "/" + relative; }

// Load reads the file named in FileName, so the name must be set first. The walk over every test
// file below treats an ECharacterFileError from here as a file that does not load.
std::unique_ptr<THalvaneCharacter> LoadFile(const std::string& file) {
    THalvaneXMLDAO dao;
    dao.FileName = file;
    return dao.Load();
}

// A fresh DAO saves the character to a string. Round trips are compared with these bytes, not with
// the source file, because a hand-written file need not be in the layout a save writes.
std::string Saved(const THalvaneCharacter& character) { return THalvaneXMLDAO().SaveToString(character); }

// The file the form of character makes, through the form's text.
std::string ThroughForm(const THalvaneCharacter& character) {
    // The order is object, then text, then parse, then save. Going through the text, not the
    // object alone, tests both the writer and the parser, so a value lost on either side shows up
    // as a byte difference in the saved file.
    return Saved(*CharacterFromJsonForm(JsonFormText(CharacterToJsonForm(character))));
}

// The comparison is exact, so any change to key order, spacing or indentation in the form's text
// fails here.
TEST(JsonForm, SampleExportsAsTheDocumentedForm) {
    const json form = CharacterToJsonForm(*LoadFile(TestData("sample/nathaniel.hcs")));
    EXPECT_EQ(JsonFormText(form), Slurp(TestData("json/nathaniel.json")));
}

TEST(JsonForm, PortraitNotesAndMortalsAreInTheForm) {
    const json form = CharacterToJsonForm(*LoadFile(TestData("store/example-portrait-notes.hcs")));
    ASSERT_TRUE(form.contains("portrait"));
    EXPECT_EQ(form["portrait"]["mediaType"], "image/png");
    // A PNG file starts with one non-text byte and then "PNG", so bytes 1 to 3 of the decoded
    // portrait show that the base64 holds the picture.
    EXPECT_EQ(Base64Decode(form["portrait"]["base64"].get<std::string>()).value_or("").substr(1, 3), "PNG");
    EXPECT_NE(form["notes"].get<std::string>().find("the key <under the bridge>"), std::string::npos);

    // A mortal shows two kinds of absence. Optional keys (celestialKind, portrait) are left out,
    // while notes and attunements are still present, as "" and [].
    const json mortal = CharacterToJsonForm(*LoadFile(TestData("rules/legal-mundane.hcs")));
    EXPECT_FALSE(mortal.contains("celestialKind"));
    EXPECT_FALSE(mortal.contains("portrait"));
    EXPECT_EQ(mortal["notes"], "");
    EXPECT_EQ(mortal["resources"]["attunements"], json::array());
    EXPECT_EQ(mortal["resources"]["vessels"].size(), 1u);
}

// Every test file that loads comes back as the bytes a save writes of it,
// which for a file the program wrote are its own bytes.
TEST(JsonForm, EveryTestFileThatLoadsComesBackByteForByte) {
    // loaded counts files that load, and written counts those whose bytes already equal a save,
    // which are files the program wrote.
    std::size_t loaded = 0;
    std::size_t written = 0;
    // The walk covers the whole data directory, including fixtures that are meant to fail to load.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HALVANE_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".hcs") continue;
        std::unique_ptr<THalvaneCharacter> character;
        try {
            character = LoadFile(entry.path().string());
        } catch (const ECharacterFileError&) {
            continue;
        }
        ++loaded;
        const std::string saved = Saved(*character);
        EXPECT_EQ(ThroughForm(*character), saved) << entry.path();
        // For a file whose bytes equal its save, the equality checked above also means the form
        // gives back the file's own bytes.
        if (saved == Slurp(entry.path())) ++written;
    }
    // The walk found the fixtures, among them files the writer wrote.
    EXPECT_GT(loaded, 40u);
    // Without at least one such file, the "own bytes" claim of this test would go untested.
    EXPECT_GT(written, 0u);
}

// Random characters, some given experience, a journal, notes and a
// portrait, which the generator does not make.
TEST(JsonForm, TenThousandRandomCharactersComeBackByteForByte) {
    // The portrait is borrowed from a fixture because the generator never sets one. The ASSERT
    // makes sure the fixture still carries one.
    const auto portrait = LoadFile(TestData("store/example-portrait-notes.hcs"))->Portrait;
    ASSERT_TRUE(portrait);
    // Each seed makes the same character every run, so a failure can be reproduced from the seed
    // printed with it.
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        TRandomCharacterRequest request;
        request.Seed = seed;
        auto character = MakeRandomCharacter(request);
        // 1429 of the seeds (0, 7, …, 9996) get extras. The first grant is seed % 20 + 1, a value
        // from 1 to 20; for example, seed 21 gives 2. The texts mix quotes, &, <, a tab, a newline
        // and non-ASCII characters, to test escaping in both JSON and XML.
        if (seed % 7 == 0) {
            character->Experience.push_back({"2026-03-01", static_cast<std::int32_t>(seed % 20) + 1, "Session \"1\" & <2>"});
            character->Experience.push_back({"2026-03-08", 3, ""});
            character->Journal.push_back({"2026-03-09", {"Dodge 2 \u2192 3", "Fear (Heights)"}});
            character->Notes = "Line one\nLine \u00E9 two\t& <three>";
        }
        // 200 seeds get the portrait, and multiples of 350 (0, 350, …, 9800) get both the portrait
        // and the extras.
        if (seed % 50 == 0) character->Portrait = portrait;
        const std::string saved = Saved(*character);
        // ASSERT stops at the first failing seed instead of reporting up to ten thousand failures.
        ASSERT_EQ(ThroughForm(*character), saved) << "seed " << seed;
    }
}

// ------------------------------------------------------------- refusals

struct TRefusal {
    // What names the case and becomes its test name through the generator below.
    const char* What;
    const char* Sample;    // the test file whose form is changed
    // Change edits a valid form in place so that it has exactly one fault.
    std::function<void(json&)> Change;
    // Path is compared for equality. Reason only has to appear somewhere in the error's reason.
    const char* Path;      // where the refusal points
    const char* Reason;    // a part of what it says
};

class JsonFormRefusal : public ::testing::TestWithParam<TRefusal> {};

TEST_P(JsonFormRefusal, NamesThePathOfTheFault) {
    const TRefusal& refusal = GetParam();
    // Starting from the form of a real file means the one change is the only fault in the
    // document.
    json form = CharacterToJsonForm(*LoadFile(TestData(refusal.Sample)));
    refusal.Change(form);
    try {
        // If no error is thrown, the case fails. An exception of any other type than
        // EJsonFormError escapes and also fails the test.
        CharacterFromJsonForm(form.dump());
        ADD_FAILURE() << "accepted";
    } catch (const EJsonFormError& e) {
        EXPECT_EQ(e.Path(), refusal.Path) << e.what();
        EXPECT_NE(e.Reason().find(refusal.Reason), std::string::npos) << e.what();
    }
}

// The Angel sample has a celestialKind to remove. The Mortal sample has the single vessel that the
// vessel case empties.
const char* const Angel = "sample/nathaniel.hcs";
const char* const Mortal = "rules/legal-mundane.hcs";

// Paths use $ for the document, .key for plain names, [i] for list items, and ["…"] for a key that
// is not a plain name. The table covers three groups: documents that are not the form, values Load
// would refuse, and values Load would leave out.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonFormRefusal,
    ::testing::Values(
        // Not the form.
        TRefusal{"document not an object", Angel, [](json& f) { f = json::array({f}); }, "$", "must be a JSON object"},
        TRefusal{"another format", Angel, [](json& f) { f["format"] = "halvane-party"; }, "$.format", "not a character"},
        TRefusal{"no format", Angel, [](json& f) { f.erase("format"); }, "$.format", "missing"},
        TRefusal{"another version", Angel, [](json& f) { f["version"] = 2; }, "$.version", "version 2"},
        TRefusal{"version as text", Angel, [](json& f) { f["version"] = "1"; }, "$.version", "version \"1\""},
        TRefusal{"text for a number", Angel, [](json& f) { f["resources"]["skills"][2]["level"] = "2"; },
                 "$.resources.skills[2].level", "must be a whole number, not string"},
        TRefusal{"fraction for a number", Angel, [](json& f) { f["forces"]["ethereal"]["precision"] = 2.5; },
                 "$.forces.ethereal.precision", "not 2.5"},
        TRefusal{"number for a text", Angel, [](json& f) { f["name"] = 7; }, "$.name", "must be a JSON string"},
        TRefusal{"object for a list", Angel, [](json& f) { f["resources"]["songs"] = json::object(); },
                 "$.resources.songs", "must be a JSON array"},
        TRefusal{"number in a list of texts", Angel, [](json& f) { f["journal"] = {{{"date", "2026-01-02"}, {"changes", {1}}}}; },
                 "$.journal[0].changes[0]", "must be a JSON string"},
        TRefusal{"unknown key in an item", Angel, [](json& f) { f["resources"]["skills"][0]["colour"] = "red"; },
                 "$.resources.skills[0].colour", "no such key"},
        TRefusal{"unknown key of forces", Angel, [](json& f) { f["forces"]["ethereal"]["strength"] = 1; },
                 "$.forces.ethereal.strength", "no such key"},
        TRefusal{"unknown key, not a name", Angel, [](json& f) { f["two words"] = 1; }, "$[\"two words\"]", "no such key"},
        // A direction mark in a key is shown escaped, as in file names.
        TRefusal{"unknown key with a direction mark", Angel, [](json& f) { f["evil\u202Ekey"] = 1; },
                 R"($["evil\u202Ekey"])", "no such key"},
        TRefusal{"missing characteristic", Angel, [](json& f) { f["forces"]["celestial"].erase("will"); },
                 "$.forces.celestial.will", "missing"},
        TRefusal{"missing points", Angel, [](json& f) { f["resources"].erase("points"); }, "$.resources.points", "missing"},
        TRefusal{"missing list", Angel, [](json& f) { f["resources"].erase("discords"); }, "$.resources.discords", "missing"},
        TRefusal{"NUL in a text", Angel, [](json& f) { f["word"] = std::string("Lucid\0Dreams", 12); }, "$.word", "U+0000"},
        // What Load refuses in the file made from the form.
        TRefusal{"level beyond 32 bits", Angel, [](json& f) { f["resources"]["skills"][2]["level"] = 99999999999; },
                 "$.resources.skills[2].level", "outside the 32-bit range"},
        TRefusal{"concept past the table", Angel, [](json& f) { f["concept"] = 9; }, "$.concept", "not a concept"},
        TRefusal{"servant class past the table", Angel, [](json& f) { f["resources"]["servants"][0]["class"] = 6; },
                 "$.resources.servants[0].class", "not a servant class"},
        TRefusal{"concept read by its lowest eight bits", Angel, [](json& f) { f["concept"] = 256; }, "$.concept",
                 "lowest eight bits"},
        TRefusal{"celestial without its kind", Angel, [](json& f) { f.erase("celestialKind"); }, "$.celestialKind",
                 "\"celestialKind\" is missing"},
        TRefusal{"mortal without its vessel", Mortal, [](json& f) { f["resources"]["vessels"] = json::array(); },
                 "$.resources", "needs a <Vessel>"},
        TRefusal{"journal date not a date", Angel, [](json& f) { f["journal"] = {{{"date", "yesterday"}, {"changes", json::array()}}}; },
                 "$.journal[0].date", "YYYY-MM-DD"},
        TRefusal{"grant of no points", Angel, [](json& f) { f["experience"] = {{{"date", "2026-01-02"}, {"points", 0}, {"note", ""}}}; },
                 "$.experience[0].points", "1 to"},
        // What Load would leave out of the character.
        TRefusal{"skill no catalogue knows", Angel, [](json& f) { f["resources"]["skills"][3]["name"] = "Jugling"; },
                 "$.resources.skills[3]", "skill \"Jugling\""},
        TRefusal{"superior no catalogue knows", Angel, [](json& f) { f["superior"]["name"] = "Nobody"; }, "$.superior",
                 "superior \"Nobody\""},
        TRefusal{"skill in a corporeal artifact", Angel,
                 [](json& f) { f["resources"]["artifacts"][0]["skill"] = f["resources"]["artifacts"][1]["skill"]; },
                 "$.resources.artifacts[0].skill", "not read"},
        TRefusal{"control character in a text", Angel, [](json& f) { f["name"] = "Nath\x01" "aniel"; }, "$.name",
                 "XML does not allow"},
        TRefusal{"notes too long", Angel, [](json& f) { f["notes"] = std::string(MaxNotesBytes + 1, 'x'); }, "$.notes",
                 "more than the"},
        TRefusal{"portrait not base64", Angel,
                 [](json& f) { f["portrait"] = {{"mediaType", "image/png"}, {"base64", "not base64!"}}; }, "$.portrait",
                 "not base64"},
        TRefusal{"portrait not a picture", Angel,
                 [](json& f) { f["portrait"] = {{"mediaType", "image/png"}, {"base64", "aGVsbG8="}}; }, "$.portrait",
                 "portrait"}),
    [](const ::testing::TestParamInfo<TRefusal>& info) {
        // Test names may hold only letters, digits and underscores, so "document not an object"
        // becomes "document_not_an_object". What strings must stay distinct after this change.
        std::string name = info.param.What;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// JSON counts 2.0 and 2e0 as the number 2; a fraction is no whole number.
TEST(JsonForm, WholeNumbersWrittenWithAFractionAreTaken) {
    const auto sample = LoadFile(TestData("sample/nathaniel.hcs"));
    std::string text = Slurp(TestData("json/nathaniel.json"));
    // The three spellings (1.0, 36.0, 8e0) are whole numbers written with a fraction part or an
    // exponent. Each replacement is asserted to find its text, so a change to the fixture cannot
    // leave the test checking nothing.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"version\": 1,", "\"version\": 1.0,"},
                                   {"\"points\": 36", "\"points\": 36.0"},
                                   {"\"will\": 8", "\"will\": 8e0"}}) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    // The edited text must save to the same bytes as the sample, so such numbers are taken as
    // whole values.
    EXPECT_EQ(Saved(*CharacterFromJsonForm(text)), Saved(*sample));

    json form = json::parse(text);
    // 1e12 is a whole number but does not fit in 32 bits. The reason quotes it as 1000000000000,
    // not in exponent form.
    form["resources"]["points"] = 1e12;
    try {
        CharacterFromJsonForm(form.dump());
        ADD_FAILURE() << "accepted";
    } catch (const EJsonFormError& e) {
        EXPECT_EQ(e.Path(), "$.resources.points");
        EXPECT_NE(e.Reason().find("\"1000000000000\", which is outside the 32-bit range"), std::string::npos) << e.what();
    }
}

// JSON leaves open which of two values of one key counts: neither is taken.
TEST(JsonForm, AKeyGivenTwiceIsRefusedAtItsPath) {
    const std::string form = Slurp(TestData("json/nathaniel.json"));
    // Each case adds a second copy of a key inside one object. The path names that key, not which
    // copy came first.
    const struct {
        std::string From;
        std::string To;
        const char* Path;
    } cases[] = {
        {"\"name\": \"Nathaniel\",", "\"name\": \"Nathaniel\", \"name\": \"Other\",", "$.name"},
        {"\"name\": \"Dodge\",", "\"name\": \"Dodge\", \"level\": 5,", "$.resources.skills[2].level"},
        {"\"will\": 8,", "\"will\": 8, \"will\": 9,", "$.forces.celestial.will"},
    };
    for (const auto& c : cases) {
        // Each case edits a fresh copy, so only one key is doubled at a time.
        std::string text = form;
        const std::size_t at = text.find(c.From);
        ASSERT_NE(at, std::string::npos) << c.From;
        text.replace(at, c.From.size(), c.To);
        try {
            CharacterFromJsonForm(text);
            ADD_FAILURE() << "accepted " << c.To;
        } catch (const EJsonFormError& e) {
            EXPECT_EQ(e.Path(), c.Path) << e.what();
            EXPECT_NE(e.Reason().find("twice"), std::string::npos) << e.what();
        }
    }
}

TEST(JsonForm, TextThatIsNotJsonIsRefusedAtTheDocument) {
    // The four texts are empty, cut off, with a trailing comma, and a single 0xFF byte, which is
    // never valid UTF-8. Each is refused at "$" with a reason that starts "not JSON: ".
    for (const std::string text : {"", "{", "{\"format\": \"halvane-character\",}", "\xFF"}) {
        try {
            CharacterFromJsonForm(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EJsonFormError& e) {
            EXPECT_EQ(e.Path(), "$");
            EXPECT_EQ(e.Reason().rfind("not JSON: ", 0), 0u) << e.what();
        }
    }
}

} // namespace
} // namespace halvane::test
