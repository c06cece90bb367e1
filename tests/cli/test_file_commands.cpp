// info and resave: a character file as JSON, and saved again; failures
// told on stderr with status 1.

#include "CommandRun.h"

#include <nlohmann/json.hpp>

namespace halvane::test {
namespace {

using FileCommands = CommandTest;

TEST_F(FileCommands, InfoPrintsTheCharacterAsJson) {
    const TRun run = RunHcstool({"info", Data("example.hcs")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const auto j = nlohmann::json::parse(run.Out);
    EXPECT_EQ(j["name"], "Nathaniel");
    EXPECT_EQ(j["concept"], 0);
    EXPECT_EQ(j["superior"], (nlohmann::json{{"name", "Blandine"}, {"word", "Dreams"}}));
    // forces is an array. Index 2 is the third entry, with its forces value and two
    // characteristics.
    EXPECT_EQ(j["forces"][2], (nlohmann::json{{"forces", 4}, {"characteristic1", 8}, {"characteristic2", 8}}));
    EXPECT_EQ(j["resourcePoints"], 36);
    // Of 36 resource points, 8 are spent, leaving 28.
    EXPECT_EQ(j["remainingResourcePoints"], 28);
    ASSERT_EQ(j["resources"].size(), 5u);
    // The granted choir attunement costs 0, so it does not count against the resource points.
    EXPECT_EQ(j["resources"][4], (nlohmann::json{{"class", "TChoirAttunement"}, {"name", "Seraphim of Dreams"},
                                                 {"level", 0}, {"granted", true}, {"cost", 0},
                                                 {"superior", "Blandine"}, {"celestialKind", 0}}));
    EXPECT_EQ(j["resources"][0]["specification"], "Dream lore");
    // A role that was never set still appears, with an empty name and zeros.
    EXPECT_EQ(j["resources"][3]["role"], (nlohmann::json{{"name", ""}, {"level", 0}, {"status", 0}}));
    // skipped is an empty array, not absent, when the load left nothing out.
    EXPECT_EQ(j["skipped"], nlohmann::json::array());
    // One object on one line, as scripts read it.
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1);
}

TEST_F(FileCommands, InfoListsWhatTheLoadLeftOut) {
    // Each item the load dropped is listed with the reason it was dropped.
    const TRun run = RunHcstool({"info", Data("match/mortal-two-vessels.hcs")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(nlohmann::json::parse(run.Out)["skipped"],
              (nlohmann::json{"attribute celestialKind=\"not read\" of Character (a mortal has no celestial kind)",
                              "attunement \"Dream Walking\" (a mortal has no attunements)",
                              "vessel \"Second body\" (a mortal has one vessel)"}));

    // A file in another encoding is read in it, and what it could not read
    // comes first in the list.
    const TRun encoded = RunHcstool({"info", Data("match/windows-1252.hcs")});
    ASSERT_EQ(encoded.Status, 0) << encoded.Err;
    const auto j = nlohmann::json::parse(encoded.Out);
    // The file is read in its declared encoding, so its characters reach the JSON as UTF-8.
    EXPECT_EQ(j["name"], "Zo\u00EB \u20AC");
    EXPECT_EQ(j["word"], "Caf\u00E9");
    EXPECT_EQ(j["resources"][0]["specification"], "Myths\uFFFD");
    ASSERT_EQ(j["skipped"].size(), 2u);
    // The encoding problem comes first and gives its line and column. The byte that could not be
    // decoded became U+FFFD in the field it was in.
    EXPECT_EQ(j["skipped"][0], "text that is not valid windows-1252 was replaced by \"\uFFFD\" at line 12, column 58");
    // rfind with position 0 is a prefix test: only the start of the comment item is checked.
    EXPECT_EQ(j["skipped"][1].get<std::string>().rfind("comment \"Saved by a Windows editor", 0), 0u) << j["skipped"][1];
}

TEST_F(FileCommands, InfoShowsNullsAndEveryArtifactForm) {
    const TRun run = RunHcstool({"info", Data("match/angel-reading-rules.hcs")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const auto j = nlohmann::json::parse(run.Out);
    EXPECT_EQ(j["distinctions"][1], (nlohmann::json{{"name", ""}, {"rank", 0}}));
    const auto& book = j["resources"][4];
    EXPECT_EQ(book["class"], "TArtifact");
    // Fields an artifact lacks come out as JSON null, not as missing keys.
    EXPECT_TRUE(book["skill"].is_null());
    EXPECT_TRUE(book["song"].is_null());
    EXPECT_EQ(j["resources"][6]["song"], (nlohmann::json{{"name", "Dreams"}, {"realm", 2}}));
    EXPECT_EQ(j["resources"][12]["class"], "TDiscord");
    // A discord's cost is negative.
    EXPECT_EQ(j["resources"][12]["cost"], -6);

    const TRun mortal = RunHcstool({"info", Data("match/mortal-two-vessels.hcs")});
    ASSERT_EQ(mortal.Status, 0) << mortal.Err;
    const auto m = nlohmann::json::parse(mortal.Out);
    // A mortal has no celestial kind, so the field is null.
    EXPECT_TRUE(m["celestialKind"].is_null());
    EXPECT_EQ(m["resources"][0]["granted"], true);
}

TEST_F(FileCommands, ResaveWritesTheStoresDocument) {
    const std::string out = (dir_ / "copy.hcs").string();
    const TRun run = RunHcstool({"resave", Data("example-indented.hcs"), out});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // A successful resave prints nothing on either stream.
    EXPECT_EQ(run.Out + run.Err, "");
    // The indented input is saved in the store's fixed element order, byte for byte.
    EXPECT_EQ(Slurp(out), Slurp(Data("example-fixed-order.hcs")));
}

// A word that starts with a dash is a file name like any other.
TEST_F(FileCommands, ResaveTakesFilesNamedLikeOptions) {
    // A file literally named --json is the source.
    std::filesystem::copy_file(Data("example-indented.hcs"), dir_ / "--json");
    const std::filesystem::path previous = std::filesystem::current_path();
    // Working from dir_ lets the option-like names be passed as relative paths. The old directory
    // is restored before the ASSERT, because a failing ASSERT returns at once and would leave
    // later tests in dir_.
    std::filesystem::current_path(dir_);
    const TRun run = RunHcstool({"resave", "--json", "-x"});
    std::filesystem::current_path(previous);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Slurp(dir_ / "-x"), Slurp(Data("example-fixed-order.hcs")));
}

TEST_F(FileCommands, FailuresGoToStderrWithStatusOne) {
    const TRun bad = RunHcstool({"info", Data("bad/concept-x.hcs")});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_EQ(bad.Out, "");
    // The message quotes the path it could not load.
    EXPECT_NE(bad.Err.find("Cannot load character file \"" + Data("bad/concept-x.hcs") + "\""), std::string::npos)
        << bad.Err;

    const std::string target = (dir_ / "keep.hcs").string();
    // A failed load of the source must not create or touch the target.
    std::ofstream(target) << "old";
    const TRun noSource = RunHcstool({"resave", Data("bad/no-such-file.hcs"), target});
    EXPECT_EQ(noSource.Status, 1);
    EXPECT_EQ(Slurp(target), "old");

    // The target's folder does not exist, so the load succeeds and the save fails.
    const TRun noFolder = RunHcstool({"resave", Data("example.hcs"), (dir_ / "missing" / "x.hcs").string()});
    EXPECT_EQ(noFolder.Status, 1);
    EXPECT_NE(noFolder.Err.find("Cannot save character file"), std::string::npos) << noFolder.Err;
}

// A name with a newline or a terminal's control sequence reaches stderr
// escaped, as one line.
TEST_F(FileCommands, FileNamesInMessagesAreEscaped) {
    // The file does not exist. Its name carries a newline and an escape sequence that would clear
    // a terminal.
    const std::string name = (dir_ / "two\nlines \x1B[2J.hcs").string();
    const TRun run = RunHcstool({"info", name});
    EXPECT_EQ(run.Status, 1);
    // The newline and the ESC byte come back as the text \n and \x1B, keeping the message on one
    // line.
    EXPECT_EQ(run.Err, "Cannot load character file \"" + (dir_ / "two\\nlines \\x1B[2J.hcs").string() +
                           "\": cannot open the file: No such file or directory.\n");
}

// The save renames a new file over the name; the user learns that the
// file's other name still holds the old character.
TEST_F(FileCommands, ResaveTellsThatOtherNamesKeepTheOldCharacter) {
    const std::string target = (dir_ / "linked.hcs").string();
    std::ofstream(target) << "old";
    // Both names point to one file, which holds "old".
    std::filesystem::create_hard_link(target, dir_ / "other-name.hcs");
    const TRun run = RunHcstool({"resave", Data("example-indented.hcs"), target});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "The character file \"" + target +
                           "\" had another name (a hard link), which still holds the character as it was before this "
                           "save: saving writes a new file under this name only.\n");
    // The save renamed a new file over linked.hcs only, so the other name still reaches the old
    // content.
    EXPECT_EQ(Slurp(dir_ / "other-name.hcs"), "old");
    EXPECT_EQ(Slurp(target), Slurp(Data("example-fixed-order.hcs")));
}

TEST_F(FileCommands, InfoThatCannotWriteItsOutputFails) {
    std::ostringstream out;
    // With badbit set, every write to out fails, as a full disk would make it fail.
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    // The command set is run in-process with the test's own streams, so the broken stdout can be
    // handed to it.
    TCommandSet commands = HcstoolCommands(nullptr);
    EXPECT_EQ(commands.Run(std::vector<std::string>{"info", Data("example.hcs")}, out, err), 1);
    EXPECT_EQ(err.str(), "hcstool: cannot write the output\n");
}

} // namespace
} // namespace halvane::test
