// roster: a folder of characters as one table, for people, scripts and
// spreadsheets; nothing in the folder is written.

#include "CommandRun.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace halvane::test {
namespace {

using RosterCommand = CommandTest;

// A game master's campaign folder: a legal angel, one with points to spend
// and a rule broken, a damaged file, and things that are no characters.
class RosterFolder : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        const std::string rules = std::string(HALVANE_TEST_DATA_DIR) + "/rules/";
        std::filesystem::copy_file(rules + "legal-angel.hcs", dir_ / "a-legal.hcs");
        std::filesystem::copy_file(rules + "discord-level-9.hcs", dir_ / "b-broken.hcs");
        std::ofstream(dir_ / "c-damaged.hcs", std::ios::binary) << "<Character name=";
        std::ofstream(dir_ / "notes.txt") << "not a character";
        std::filesystem::create_directory(dir_ / "old.hcs");
    }

    // Every entry of the folder with its size and time, to show nothing changed.
    std::string Snapshot() const {
        std::string shot;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            struct stat info{};
            ::lstat(entry.path().c_str(), &info);
            shot += entry.path().filename().string() + ' ' + std::to_string(info.st_size) + ' ' +
                    std::to_string(info.st_mtim.tv_sec) + '.' + std::to_string(info.st_mtim.tv_nsec) + '\n';
        }
        return shot;
    }
};

TEST_F(RosterFolder, ListsEachCharacterFileAndExitsByTheWorst) {
    const std::string before = Snapshot();
    TRun run = RunHcstool({"roster", dir_.string(), "--json"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("c-damaged.hcs"), std::string::npos) << run.Err;
    const auto rows = nlohmann::json::parse(run.Out);
    ASSERT_EQ(rows.size(), 3u) << run.Out;  // neither notes.txt nor the folder old.hcs
    EXPECT_EQ(rows[0]["file"], (dir_ / "a-legal.hcs").string());
    EXPECT_EQ(rows[0]["state"], "complete");
    EXPECT_EQ(rows[0]["concept"], "Angel");
    EXPECT_EQ(rows[0]["resource_points_left"], 0);
    EXPECT_TRUE(rows[0]["saved"].is_string());
    EXPECT_EQ(rows[1]["state"], "breaks-rule");
    EXPECT_EQ(rows[1]["still_to_do"], 2);
    EXPECT_EQ(rows[1]["rule_breaks"], 1);
    EXPECT_EQ(rows[1]["resource_points_left"], 24);
    EXPECT_EQ(rows[2]["state"], "unreadable");
    EXPECT_TRUE(rows[2].contains("error"));
    EXPECT_FALSE(rows[2].contains("name"));
    RunHcstool({"roster", dir_.string()});
    RunHcstool({"roster", "--csv", dir_.string()});
    EXPECT_EQ(Snapshot(), before);  // read, never written, touched or locked into a new file

    // Without the damaged file the worst is a character that is not complete.
    std::filesystem::remove(dir_ / "c-damaged.hcs");
    run = RunHcstool({"roster", dir_.string()});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Err, "");
    std::istringstream lines(run.Out);
    std::string header, legal, broken, extra;
    std::getline(lines, header);
    std::getline(lines, legal);
    std::getline(lines, broken);
    EXPECT_FALSE(std::getline(lines, extra)) << run.Out;
    EXPECT_EQ(header.rfind("File", 0), 0u) << header;
    EXPECT_NE(header.find("Points left"), std::string::npos) << header;
    EXPECT_NE(legal.find("complete"), std::string::npos) << legal;
    EXPECT_NE(broken.find("breaks a rule (1)"), std::string::npos) << broken;
    // The columns line up: each starts where its heading does.
    EXPECT_EQ(legal.find("Angel"), header.find("Concept")) << run.Out;

    std::filesystem::remove(dir_ / "b-broken.hcs");
    EXPECT_EQ(RunHcstool({"roster", dir_.string()}).Status, 0);

    // Experience a game master granted and the player has not spent yet
    // leaves the character complete, as check has it, and shows apart.
    ASSERT_EQ(RunHcstool({"grant", "--points", "5", "--note", "Session 1", (dir_ / "a-legal.hcs").string()}).Status, 0);
    run = RunHcstool({"roster", "--json", dir_.string()});
    EXPECT_EQ(run.Status, 0) << run.Out << run.Err;
    const auto granted = nlohmann::json::parse(run.Out).at(0);
    EXPECT_EQ(granted["state"], "complete");
    EXPECT_EQ(granted["resource_points_left"], 5);
    EXPECT_EQ(granted["unspent_experience"], 5);
    EXPECT_EQ(granted["still_to_do"], 0);
}

// A spreadsheet opens the CSV: quotes doubled, commas and line breaks kept
// in one field, and a name that would be a formula starts with an apostrophe.
TEST_F(RosterCommand, WritesCsvASpreadsheetReadsSafely) {
    std::string text = Slurp(std::string(HALVANE_TEST_DATA_DIR) + "/rules/legal-angel.hcs");
    const std::size_t name = text.find("name=\"");
    ASSERT_NE(name, std::string::npos);
    const std::size_t end = text.find('"', name + 6);
    std::string formula = text, quoted = text;
    formula.replace(name + 6, end - name - 6, "=HYPERLINK(&quot;http://x&quot;)");
    quoted.replace(name + 6, end - name - 6, "Anna &quot;Red&quot;, the Bold");
    std::ofstream(dir_ / "formula.hcs", std::ios::binary) << formula;
    std::ofstream(dir_ / "quoted.hcs", std::ios::binary) << quoted;

    const TRun run = RunHcstool({"roster", "--csv", dir_.string()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::istringstream lines(run.Out);
    std::string header, first, second;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(header.rfind("file,name,concept,kind,superior,corporeal,ethereal,celestial,", 0), 0u) << header;
    EXPECT_NE(first.find(",\"'=HYPERLINK(\"\"http://x\"\")\",Angel,"), std::string::npos) << first;
    EXPECT_NE(second.find(",\"Anna \"\"Red\"\", the Bold\",Angel,"), std::string::npos) << second;
    EXPECT_EQ(first.back(), '\r');  // RFC 4180 line ends
}

TEST_F(RosterCommand, RefusesWhatItCannotRead) {
    TRun run = RunHcstool({"roster", (dir_ / "missing").string()});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("Cannot read the party folder"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");

    run = RunHcstool({"roster", dir_.string(), "--json", "--csv"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("not both"), std::string::npos) << run.Err;

    // An empty folder is a party of none: the heading alone, and success.
    run = RunHcstool({"roster", dir_.string()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out.find('\n'), run.Out.size() - 1) << run.Out;
}

} // namespace
} // namespace halvane::test
