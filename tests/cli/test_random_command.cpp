// random: characters made from seeds, alone or a folder of them, and the
// options read as hcstool has always read them.

#include "CommandRun.h"

#include <nlohmann/json.hpp>

namespace halvane::test {
namespace {

using RandomCommand = CommandTest;

// One character into the file OUT: the seed is printed, the same seed makes
// the same file, and a run without --seed prints the one it drew, which
// makes that character again.
TEST_F(RandomCommand, PrintsTheSeedThatMakesTheCharacterAgain) {
    const std::string first = (dir_ / "first.hcs").string();
    const TRun made = RunHcstool({"random", "--seed", "42", "--concept", "soldier of god", first});
    ASSERT_EQ(made.Status, 0) << made.Err;
    EXPECT_EQ(made.Err, "");
    const TRun info = RunHcstool({"info", first});
    ASSERT_EQ(info.Status, 0) << info.Err;
    const auto character = nlohmann::json::parse(info.Out);
    EXPECT_EQ(character["concept"], 5);
    EXPECT_EQ(character["remainingResourcePoints"], 0);
    EXPECT_EQ(character["skipped"], nlohmann::json::array());
    EXPECT_EQ(made.Out, "seed 42: " + first + " (" + character["name"].get<std::string>() + ", Soldier of God)\n");

    const std::string again = (dir_ / "again.hcs").string();
    ASSERT_EQ(RunHcstool({"random", "--concept=Soldier of God", "--seed=42", again}).Status, 0);
    EXPECT_EQ(Slurp(again), Slurp(first));
    ASSERT_EQ(RunHcstool({"random", "--seed", "43", "--concept", "Soldier of God", again}).Status, 0);
    EXPECT_NE(Slurp(again), Slurp(first));

    const TRun drawn = RunHcstool({"random", first});
    ASSERT_EQ(drawn.Status, 0) << drawn.Err;
    ASSERT_TRUE(drawn.Out.starts_with("seed ")) << drawn.Out;
    const std::string seed = drawn.Out.substr(5, drawn.Out.find(':') - 5);
    ASSERT_EQ(RunHcstool({"random", "--seed", seed, again}).Status, 0);
    EXPECT_EQ(Slurp(again), Slurp(first));
}

// --count K: K characters into the folder OUT, each named after itself and
// made from the next seed, so --seed with that seed makes it alone; a name
// already there is never replaced.
TEST_F(RandomCommand, CountFillsAFolderNamedAfterEachCharacter) {
    const std::filesystem::path cast = dir_ / "cast";
    const TRun named = RunHcstool({"random", "--seed", "100", "--count", "3", "--name", "Ada/Quill", cast.string()});
    ASSERT_EQ(named.Status, 0) << named.Err;
    const std::vector<std::string> files = {"Ada_Quill.hcs", "Ada_Quill 2.hcs", "Ada_Quill 3.hcs"};
    std::string expected;
    for (std::size_t i = 0; i < files.size(); ++i) {
        expected += "seed " + std::to_string(100 + i) + ": " + (cast / files[i]).string() + " (Ada/Quill, ";
        const TRun info = RunHcstool({"info", (cast / files[i]).string()});
        ASSERT_EQ(info.Status, 0) << files[i] << info.Err;
        expected += std::string(std::vector<std::string>{"Angel", "Demon", "Outcast", "Renegade", "Remnant",
                                                         "Soldier of God", "Soldier of Hell", "Undead",
                                                         "Mundane"}[nlohmann::json::parse(info.Out)["concept"].get<std::size_t>()]) +
                    ")\n";
        const std::string alone = (dir_ / "alone.hcs").string();
        ASSERT_EQ(RunHcstool({"random", "--seed", std::to_string(100 + i), "--name", "Ada/Quill", alone}).Status, 0);
        EXPECT_EQ(Slurp(alone), Slurp(cast / files[i])) << files[i];
    }
    EXPECT_EQ(named.Out, expected);

    // Again into the same folder: the first three stay as they were.
    const std::string before = Slurp(cast / files[0]);
    const TRun more = RunHcstool({"random", "--seed", "7", "--count", "1", "--name", "Ada/Quill", cast.string()});
    ASSERT_EQ(more.Status, 0) << more.Err;
    EXPECT_TRUE(more.Out.starts_with("seed 7: " + (cast / "Ada_Quill 4.hcs").string() + " (Ada/Quill, ")) << more.Out;
    EXPECT_EQ(Slurp(cast / files[0]), before);

    // Without --name each file has its character's name.
    const std::filesystem::path mixed = dir_ / "mixed";
    ASSERT_EQ(RunHcstool({"random", "--seed", "1", "--count", "4", mixed.string()}).Status, 0);
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mixed)) {
        ++count;
        const TRun info = RunHcstool({"info", entry.path().string()});
        ASSERT_EQ(info.Status, 0) << info.Err;
        EXPECT_EQ(entry.path().stem().string(), nlohmann::json::parse(info.Out)["name"].get<std::string>());
    }
    EXPECT_EQ(count, 4u);
}

// Only concepts and kinds that fit the options are drawn: a kind asked for
// is what every character of the run gets, up to the last seed there is.
TEST_F(RandomCommand, HonoursTheOptionsForEverySeed) {
    const std::filesystem::path cast = dir_ / "djinn";
    const TRun run = RunHcstool({"random", "--seed", "1", "--count", "20", "--kind", "Djinn", cast.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cast)) {
        ++files;
        EXPECT_NE(Slurp(entry.path()).find("celestialKind=\"9\""), std::string::npos) << entry.path();
    }
    EXPECT_EQ(files, 20);

    const TRun last = RunHcstool({"random", "--seed", "18446744073709551614", "--count", "2", (dir_ / "last").string()});
    ASSERT_EQ(last.Status, 0) << last.Err;
    EXPECT_NE(last.Out.find("seed 18446744073709551615: "), std::string::npos) << last.Out;
}

// A file in the way of the folder is a failure, not wrong usage.
TEST_F(RandomCommand, AFileInTheWayOfTheFolderIsAFailure) {
    std::ofstream(dir_ / "taken") << "x";
    const TRun blocked = RunHcstool({"random", "--count", "2", (dir_ / "taken").string()});
    EXPECT_EQ(blocked.Status, 1);
    EXPECT_EQ(blocked.Out, "");
    EXPECT_EQ(blocked.Err, "Cannot make the folder \"" + (dir_ / "taken").string() + "\": Not a directory\n");
}

// What random's arguments mean, in the ways hcstool has always read them: an
// empty value after "=", a value that looks like an option, a word of one
// dash as OUT, an empty OUT that gives way to the next, options after OUT,
// and the last of an option given twice.
TEST_F(RandomCommand, ReadsItsArgumentsAsItAlwaysHas) {
    struct TCase {
        const char* What;
        std::vector<std::string> Args;
        std::string File;
        std::optional<std::string> Name;  // none: one made up
    };
    const std::vector<TCase> cases = {
        {"empty after equals", {"--seed=1", "--name=", "one.hcs"}, "one.hcs", ""},
        {"value like an option", {"--seed", "1", "--name", "--pdf", "one.hcs"}, "one.hcs", "--pdf"},
        {"value like the end of options", {"--seed", "1", "--name", "--", "one.hcs"}, "one.hcs", "--"},
        {"value with equals signs", {"--name=x=y", "--seed=1", "one.hcs"}, "one.hcs", "x=y"},
        {"value in brackets", {"--seed", "1", "--name", "[a,b]", "one.hcs"}, "one.hcs", "[a,b]"},
        {"one dash is OUT", {"--seed", "1", "-x"}, "-x", std::nullopt},
        {"a number below zero is OUT", {"-1", "--seed", "1"}, "-1", std::nullopt},
        {"empty OUT gives way", {"--seed", "1", "", "one.hcs"}, "one.hcs", std::nullopt},
        {"options after OUT", {"one.hcs", "--seed", "1", "--name", "Bob"}, "one.hcs", "Bob"},
        {"the last one given", {"--seed", "2", "--name", "A", "--seed", "1", "--name", "B", "one.hcs"}, "one.hcs", "B"},
    };
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"random"};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TRun run = RunHcstool(args);
        EXPECT_EQ(run.Status, 0) << c.What << ": " << run.Err;
        EXPECT_TRUE(run.Out.starts_with("seed 1: " + c.File + " (")) << c.What << ": " << run.Out;
        const TRun info = RunHcstool({"info", "./" + c.File});
        EXPECT_EQ(info.Status, 0) << c.What << ": " << info.Err;
        if (info.Status == 0 && c.Name) {
            EXPECT_EQ(nlohmann::json::parse(info.Out)["name"], *c.Name) << c.What;
        }
        std::filesystem::remove(c.File);
    }
    std::filesystem::current_path(previous);
}

// Every file written has its line: a run whose line cannot be printed
// stops there, with the one file written.
TEST_F(RandomCommand, StopsAtTheFirstLineItCannotPrint) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    TCommandSet commands = HcstoolCommands(nullptr);
    const std::filesystem::path cast = dir_ / "cast";
    EXPECT_EQ(commands.Run(std::vector<std::string>{"random", "--seed", "1", "--count", "3", "--name", "Ada",
                                                     cast.string()},
                           out, err),
              1);
    EXPECT_EQ(err.str(), "hcstool: cannot write the output\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cast), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(std::filesystem::exists(cast / "Ada.hcs"));
}

} // namespace
} // namespace halvane::test
