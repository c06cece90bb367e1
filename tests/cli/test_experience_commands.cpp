// grant, diff, and check with granted points: the game master's commands
// after creation, run in-process.

#include "CommandRun.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <nlohmann/json.hpp>

namespace halvane::test {
namespace {

// Fixture on CommandTest that adds Example, which writes a copy of the example character into the
// test's own folder dir_ with its History skill at a chosen level, so each test edits its own
// files.
class ExperienceCommands : public CommandTest {
protected:
    // The example with its last skill at a level: 29 makes it complete.
    std::string Example(const std::string& name, const std::string& level = "29") {
        // The text must contain the History skill at level 1: otherwise find returns npos and
        // std::string::replace throws std::out_of_range.
        std::string text = Slurp(Data("example.hcs"));
        const std::string lastSkill = R"(specification="History" level="1")";
        text.replace(text.find(lastSkill), lastSkill.size(), R"(specification="History" level=")" + level + "\"");
        // Written in binary so the copy keeps the example's bytes apart from the one level.
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// a is complete at level 29 and keeps only the 5 granted points; b at level 20 has 9 creation
// points left, and 9 plus the 5 granted gives the 14 in its line.
TEST_F(ExperienceCommands, GrantGivesEveryFileTheGrantAndItsJournalEntry) {
    const std::string a = Example("a.hcs"), b = Example("b.hcs", "20");
    TRun run = RunHcstool({"grant", "--points", "5", "--note", "Session 4", "--date", "2026-12-13", a, b});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, a + ": granted 5 points, 5 left to spend\n" + b + ": granted 5 points, 14 left to spend\n");
    EXPECT_EQ(run.Err, "");
    for (const std::string& file : {a, b}) {
        THalvaneXMLDAO store;
        store.FileName = file;
        const auto c = store.Load();
        // Reloaded through the store, so the test checks what was saved: exactly one grant, and
        // one journal entry whose change repeats the points and the note.
        EXPECT_EQ(c->Experience, (std::vector<TExperienceGrant>{{"2026-12-13", 5, "Session 4"}}));
        EXPECT_EQ(c->Journal, (std::vector<TJournalEntry>{{"2026-12-13", {"Experience +5: Session 4"}}}));
    }

    // A complete character keeps unspent experience for later: check says
    // so with its own kind of item and still exits 0.
    run = RunHcstool({"check", a});
    // Unspent experience alone does not make the character unfinished, so the status stays 0.
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, a + ": complete\n  Attunements: 5 experience points to spend\n");
    run = RunHcstool({"check", "--json", a});
    const auto j = nlohmann::json::parse(run.Out);
    EXPECT_EQ(j[0]["complete"], true);
    EXPECT_EQ(j[0]["still_to_do"],
              (nlohmann::json::array({{{"step", "Attunements"}, {"text", "5 experience points to spend"}, {"kind", "experience"}}})));
    // b still has 9 creation points, and those, unlike experience, make check exit 1.
    EXPECT_EQ(RunHcstool({"check", b}).Status, 1) << "creation points left still make it unfinished";
}

// One missing file among the arguments stops the whole grant with status 2, and a, which could
// have been written, keeps its bytes.
TEST_F(ExperienceCommands, GrantRefusesBeforeWritingAnything) {
    const std::string a = Example("a.hcs");
    const std::string before = Slurp(a);
    const std::string missing = (dir_ / "missing.hcs").string();
    TRun run = RunHcstool({"grant", "--points", "5", a, missing});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("No character was granted anything"), std::string::npos) << run.Err;
    EXPECT_EQ(Slurp(a), before);

    // Each case is bad usage: no --points, zero points, points that are not a number, a date that
    // does not exist, and no file. Every one must give status 2 and leave a untouched.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"grant", a}, {"grant", "--points", "0", a}, {"grant", "--points", "five", a},
          {"grant", "--points", "5", "--date", "2026-02-30", a}, {"grant", "--points", "5"}}) {
        run = RunHcstool(args);
        // The argument count tells which case failed.
        EXPECT_EQ(run.Status, 2) << args.size() << run.Err;
        EXPECT_EQ(Slurp(a), before);
    }
}

TEST_F(ExperienceCommands, DiffTellsTheDifferencesAndExitsByThem) {
    const std::string a = Example("a.hcs"), resaved = (dir_ / "resaved.hcs").string();
    // A resaved file differs from its source only in layout, so diff prints nothing and exits 0.
    ASSERT_EQ(RunHcstool({"resave", a, resaved}).Status, 0);
    TRun run = RunHcstool({"diff", a, resaved});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");

    const std::string b = Example("b.hcs", "20");
    ASSERT_EQ(RunHcstool({"grant", "--points", "5", "--note", "Session 4", "--date", "2026-12-13", b}).Status, 0);
    run = RunHcstool({"diff", a, b});
    EXPECT_EQ(run.Status, 1) << run.Err;
    // Differences come in a fixed order, skills before experience. Swapping the files turns the
    // added grant into a withdrawn one and reverses the level change.
    EXPECT_EQ(run.Out, "Skill Knowledge (History) 29 → 20\nExperience +5: Session 4\n");
    run = RunHcstool({"diff", b, a});
    EXPECT_EQ(run.Out, "Skill Knowledge (History) 20 → 29\nExperience +5: Session 4 withdrawn\n");

    run = RunHcstool({"diff", "--json", a, b});
    EXPECT_EQ(run.Status, 1);
    const std::string expected = R"json({
  "same": false,
  "differences": [
    {
      "area": "skill",
      "change": "changed",
      "subject": "Skill Knowledge (History)",
      "field": "level",
      "before": "29",
      "after": "20",
      "text": "Skill Knowledge (History) 29 → 20"
    },
    {
      "area": "experience",
      "change": "added",
      "subject": "Experience +5: Session 4",
      "field": "",
      "before": "",
      "after": "5",
      "text": "Experience +5: Session 4"
    }
  ]
}
)json";
    EXPECT_EQ(run.Out, expected);
    // A second run must give byte-identical JSON, so the order of differences cannot depend on
    // anything that varies between runs.
    EXPECT_EQ(RunHcstool({"diff", "--json", a, b}).Out, run.Out) << "the same every run";

    // A file that cannot be loaded is a usage-level status 2 for diff, with nothing on stdout.
    run = RunHcstool({"diff", a, (dir_ / "missing.hcs").string()});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err, "");
    // A single file is refused: diff takes two files or none.
    EXPECT_EQ(RunHcstool({"diff", a}).Status, 2) << "two files or none";
}

} // namespace
} // namespace halvane::test
