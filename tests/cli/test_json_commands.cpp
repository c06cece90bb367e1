// export --json and import: a character file to its JSON form and back, as
// a user runs them; failures on stderr with status 1, wrong usage 2.

#include "CommandRun.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace halvane::test {
namespace {

using JsonCommands = CommandTest;

std::string Sample() { return std::string(HALVANE_TEST_DATA_DIR) + "/sample/nathaniel.hcs"; }
std::string SampleForm() { return std::string(HALVANE_TEST_DATA_DIR) + "/json/nathaniel.json"; }

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(JsonCommands, ExportWritesTheFormToStdoutOrAFile) {
    const TRun toStdout = RunHcstool({"export", "--json", Sample()});
    ASSERT_EQ(toStdout.Status, 0) << toStdout.Err;
    EXPECT_EQ(toStdout.Out, Slurp(SampleForm()));
    EXPECT_EQ(toStdout.Err, "");

    // The option may come anywhere; an existing file is replaced, as a save replaces it.
    const auto out = dir_ / "nathaniel.json";
    Write(out, "old");
    const TRun toFile = RunHcstool({"export", Sample(), out.string(), "--json"});
    ASSERT_EQ(toFile.Status, 0) << toFile.Err;
    EXPECT_EQ(toFile.Out, "");
    EXPECT_EQ(Slurp(out), Slurp(SampleForm()));
}

// What a load leaves out of a hand-written file is not in the form either,
// and export says so.
TEST_F(JsonCommands, ExportSaysWhatTheLoadLeftOut) {
    const std::string file = Data("match/mortal-two-vessels.hcs");
    const TRun run = RunHcstool({"export", "--json", file});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "\"" + file + "\": not in the JSON document, as a load leaves it out: attribute celestialKind=\"not "
                       "read\" of Character (a mortal has no celestial kind)\n"
                       "\"" + file + "\": not in the JSON document, as a load leaves it out: attunement \"Dream Walking\" "
                       "(a mortal has no attunements)\n"
                       "\"" + file + "\": not in the JSON document, as a load leaves it out: vessel \"Second body\" (a "
                       "mortal has one vessel)\n");
    EXPECT_EQ(nlohmann::json::parse(run.Out)["resources"]["vessels"].size(), 1u);
}

TEST_F(JsonCommands, ImportSavesTheFileTheFormCameFrom) {
    // A file the program wrote comes back as its own bytes; a hand-written
    // one as resave writes it.
    const auto written = dir_ / "written.hcs";
    ASSERT_EQ(RunHcstool({"resave", Sample(), written.string()}).Status, 0);
    for (const auto& source : {written.string(), Sample()}) {
        const auto form = dir_ / "form.json";
        const auto back = dir_ / "back.hcs";
        ASSERT_EQ(RunHcstool({"export", "--json", source, form.string()}).Status, 0);
        const TRun run = RunHcstool({"import", form.string(), back.string()});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out + run.Err, "");
        EXPECT_EQ(Slurp(back), Slurp(written)) << source;
    }
}

TEST_F(JsonCommands, ImportRefusesAFaultAtItsPathAndWritesNothing) {
    auto form = nlohmann::ordered_json::parse(Slurp(SampleForm()));
    form["resources"]["skills"][2]["level"] = 99999999999;
    const auto in = dir_ / "bad.json";
    Write(in, form.dump());
    const auto out = dir_ / "out.hcs";
    const TRun run = RunHcstool({"import", in.string(), out.string()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("Cannot import \"" + in.string() + "\", at $.resources.skills[2].level: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("outside the 32-bit range"), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(out));

    // A file that is not JSON at all, and one that cannot be read.
    Write(in, "<Character/>");
    const TRun notJson = RunHcstool({"import", in.string(), out.string()});
    EXPECT_EQ(notJson.Status, 1);
    EXPECT_NE(notJson.Err.find("at $: not JSON"), std::string::npos) << notJson.Err;
    const TRun missing = RunHcstool({"import", (dir_ / "none.json").string(), out.string()});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err.rfind("Cannot read \"", 0), 0u) << missing.Err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(JsonCommands, UsageAndUnreadableFiles) {
    struct TCase {
        std::vector<std::string> Args;
        int Status;
        const char* Err;
    };
    const std::string out = (dir_ / "x.json").string();
    for (const TCase& c : std::vector<TCase>{
             {{"export", Sample()}, 2, "export needs the form to write: --json"},
             {{"export", "--json"}, 2, "usage:"},
             {{"export", "--json", Sample(), out, "third"}, 2, "usage:"},
             {{"export", "--json", "--csv", Sample()}, 2, "--csv"},
             {{"import", SampleForm()}, 2, "usage:"},
             {{"export", "--json", (dir_ / "none.hcs").string()}, 1, "Cannot load character file"},
             {{"export", "--json", Sample(), (dir_ / "no" / "x.json").string()}, 1, "Cannot write"},
         }) {
        const TRun run = RunHcstool(c.Args);
        EXPECT_EQ(run.Status, c.Status) << c.Args[1] << run.Err;
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

} // namespace
} // namespace halvane::test
