// How hcstool reads its arguments: the command they name, each command's
// options and arguments, the help, and what wrong usage says.

#include "CaseNames.h"
#include "CommandRun.h"

namespace halvane::test {
namespace {

// The short usage of the toolkit-free build, which has no pdf.
const std::string ShortUsage = "usage:\n"
                               "  hcstool info FILE\n"
                               "  hcstool resave IN OUT\n"
                               "  hcstool export --json IN [OUT]\n"
                               "  hcstool import IN.json OUT\n"
                               "  hcstool check FILE... [--json]\n"
                               "  hcstool roster DIR [--json|--csv]\n"
                               "  hcstool random [OPTIONS] OUT\n"
                               "  hcstool grant --points N [--note TEXT] [--date YYYY-MM-DD] FILE...\n"
                               "  hcstool diff A B [--json]\n"
                               "  hcstool --help | --version\n";

// An OUT no run can write to: a case that wrongly ran would fail with 1.
const std::string Out = "/dev/null/out";

// One wrong usage and what hcstool must say about it. The four suites below fill it in, and the
// one test body checks every case.
struct TUsageCase {
    // The case's title. The suites pass it to NameCasesBy, which names each instantiated case
    // after it.
    const char* What;
    // The words after the program's name. They are run without the sheet's painter, so pdf is an
    // unknown command and --pdf and --roster are refused.
    std::vector<std::string> Args;
    // The first problem, without the "hcstool: " in front or the newline after it. The test adds
    // both and then the short usage.
    std::string Problem;
};

// The fixture holds no state. Program, FileCommands, Check and Random all instantiate it, so each
// case is one more entry in a list.
class WrongUsage : public ::testing::TestWithParam<TUsageCase> {};

TEST_P(WrongUsage, SaysTheFirstProblemThenTheShortUsage) {
    // Run without a painter, so the usage that follows is ShortUsage, with no pdf or blank line.
    const TRun run = RunHcstool(GetParam().Args);
    // Wrong usage exits with 2, not 1. Out names a path under /dev/null that cannot be written, so
    // a case that wrongly ran would fail with 1 and not pass by accident.
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    // stderr must match exactly, which means only one problem is told. For example, {"print", "a"}
    // must give "hcstool: unknown command print\n" followed by the whole ShortUsage.
    EXPECT_EQ(run.Err, "hcstool: " + GetParam().Problem + "\n" + ShortUsage);
}

// Words before any command. Options are matched whole and by case: "-hv" is not split into -h and
// -v, and "--help=1" is an unknown option rather than help with a value.
INSTANTIATE_TEST_SUITE_P(
    Program, WrongUsage,
    ::testing::Values(TUsageCase{"no command", {}, "no command given"},
                      TUsageCase{"unknown command", {"print", "a"}, "unknown command print"},
                      TUsageCase{"command in capitals", {"Info", "a"}, "unknown command Info"},
                      TUsageCase{"unknown option", {"--frobnicate"}, "unknown option --frobnicate"},
                      TUsageCase{"a dash alone", {"-"}, "unknown option -"},
                      TUsageCase{"help with an argument", {"--help", "info"}, "--help takes no arguments"},
                      TUsageCase{"short version with an argument", {"-v", "x"}, "-v takes no arguments"},
                      TUsageCase{"help given a value", {"--help=1"}, "unknown option --help=1"},
                      TUsageCase{"short options run together", {"-hv"}, "unknown option -hv"}),
    NameCasesBy(&TUsageCase::What));

// Every word is a file name, "--" and "-x" too, so only the count is wrong.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, WrongUsage,
    ::testing::Values(TUsageCase{"info without a file", {"info"}, "info takes FILE"},
                      TUsageCase{"info with two files", {"info", "a", "b"}, "info takes FILE"},
                      TUsageCase{"info after a double dash", {"info", "--", "a"}, "info takes FILE"},
                      TUsageCase{"resave with one file", {"resave", "-a"}, "resave takes IN OUT"},
                      TUsageCase{"pdf without the painter", {"pdf", "a", "b"}, "unknown command pdf"}),
    NameCasesBy(&TUsageCase::What));

// After check, a word that starts with a dash is an unknown option, "--" and "-1" included. The
// message also shows the "./" spelling, which would name a file of that name instead. A --json
// alone still leaves check without a FILE.
INSTANTIATE_TEST_SUITE_P(
    Check, WrongUsage,
    ::testing::Values(
        TUsageCase{"no file", {"check"}, "check takes FILE... [--json]"},
        TUsageCase{"json alone", {"check", "--json"}, "check takes FILE... [--json]"},
        TUsageCase{"misspelt option", {"check", "--jsno", "a"}, "unknown option --jsno (a file of that name: ./--jsno)"},
        TUsageCase{"json given a value", {"check", "a", "--json=1"},
                   "unknown option --json=1 (a file of that name: ./--json=1)"},
        TUsageCase{"double dash", {"check", "--", "a"}, "unknown option -- (a file of that name: ./--)"},
        TUsageCase{"negative number", {"check", "a", "-1"}, "unknown option -1 (a file of that name: ./-1)"}),
    NameCasesBy(&TUsageCase::What));

// The seed must be a whole number from 0 to 18446744073709551615. The next number is refused, and
// so is any sign. The seeds of a run go from --seed up to --seed plus --count minus one, so
// 18446744073709551615 with --count 2 would need one seed past the last. --count takes 1 to 10000.
// An option that takes a value takes the next word even when that word looks like an option, so
// "--seed --count" reports "--count" as the seed. The last four cases show that the arguments are
// read left to right and only the first problem found is told.
INSTANTIATE_TEST_SUITE_P(
    Random, WrongUsage,
    ::testing::Values(
        TUsageCase{"no OUT", {"random"}, "random takes OUT, the file (or with --count the folder) to write"},
        TUsageCase{"two OUT", {"random", Out, "b"}, "random takes one OUT, not \"b\" too"},
        TUsageCase{"a dash word is OUT", {"random", "-x", Out}, "random takes one OUT, not \"" + Out + "\" too"},
        TUsageCase{"seed not a number", {"random", "--seed", "x1", Out}, "--seed takes a whole number, not \"x1\""},
        TUsageCase{"seed negative", {"random", "--seed", "-1", Out}, "--seed takes a whole number, not \"-1\""},
        TUsageCase{"seed with a sign", {"random", "--seed=+1", Out}, "--seed takes a whole number, not \"+1\""},
        TUsageCase{"seed empty after equals", {"random", "--seed=", Out}, "--seed takes a whole number, not \"\""},
        TUsageCase{"seed past the last", {"random", "--seed", "18446744073709551616", Out},
                   "--seed takes a whole number, not \"18446744073709551616\""},
        TUsageCase{"seed takes what follows", {"random", "--seed", "--count", Out},
                   "--seed takes a whole number, not \"--count\""},
        TUsageCase{"seed at the end", {"random", Out, "--seed"}, "--seed takes a value"},
        TUsageCase{"count zero", {"random", "--count", "0", Out}, "--count takes 1 to 10000"},
        TUsageCase{"count too many", {"random", "--count=10001", Out}, "--count takes 1 to 10000"},
        TUsageCase{"unknown concept", {"random", "--concept", "Wizard", Out},
                   "unknown concept \"Wizard\" (one of: Angel, Demon, Outcast, Renegade, Remnant, Soldier of God, "
                   "Soldier of Hell, Undead, Mundane)"},
        TUsageCase{"kind the concept lacks", {"random", "--concept", "Demon", "--kind", "Seraphim", Out},
                   "a Demon cannot have the kind Seraphim"},
        TUsageCase{"an angel djinn", {"random", "--concept", "Angel", "--kind", "Djinn", Out},
                   "an Angel cannot have the kind Djinn"},
        TUsageCase{"superior of a mundane", {"random", "--concept", "Mundane", "--superior", "Eli", Out},
                   "a Mundane serves no superior"},
        TUsageCase{"kind and superior of two sides",
                   {"random", "--kind", "Seraphim", "--superior", "Baal", "--count", "3", Out},
                   "no character can have the kind Seraphim and the superior Baal"},
        TUsageCase{"seeds past the last", {"random", "--seed", "18446744073709551615", "--count", "2", Out},
                   "--seed 18446744073709551615 with --count 2 passes the last seed, 18446744073709551615"},
        TUsageCase{"unknown option", {"random", "--frobnicate", Out}, "unknown option --frobnicate for random"},
        TUsageCase{"option in capitals", {"random", "--Seed", "1", Out}, "unknown option --Seed for random"},
        TUsageCase{"option shortened", {"random", "--see", "1", Out}, "unknown option --see for random"},
        TUsageCase{"unknown option at the end", {"random", Out, "--frob"}, "--frob takes a value"},
        TUsageCase{"help at the end", {"random", "--help"}, "--help takes a value"},
        TUsageCase{"double dash", {"random", "--", Out}, "unknown option -- for random"},
        TUsageCase{"double dash at the end", {"random", Out, "--"}, "-- takes a value"},
        TUsageCase{"pdf given a value", {"random", "--pdf=true", Out}, "unknown option --pdf for random"},
        TUsageCase{"pdf without the painter", {"random", "--pdf", Out},
                   "this hcstool was built without the sheet's painter: no --pdf"},
        TUsageCase{"roster without the painter", {"random", "--roster=", Out},
                   "this hcstool was built without the sheet's painter: no --roster"},
        TUsageCase{"roster's value lacking first", {"random", "--roster"}, "--roster takes a value"},
        // The first problem in the arguments is the one told.
        TUsageCase{"second OUT before a bad seed", {"random", Out, "b", "--seed", "x"},
                   "random takes one OUT, not \"b\" too"},
        TUsageCase{"bad seed before a second OUT", {"random", "--seed", "x", Out, "b"},
                   "--seed takes a whole number, not \"x\""},
        TUsageCase{"unknown option before a bad seed", {"random", "--frob", "--seed", "x", Out},
                   "unknown option --frob for random"},
        TUsageCase{"bad concept before a good one", {"random", "--concept", "a", "--concept", "Angel", Out},
                   "unknown concept \"a\" (one of: Angel, Demon, Outcast, Renegade, Remnant, Soldier of God, "
                   "Soldier of Hell, Undead, Mundane)"}),
    NameCasesBy(&TUsageCase::What));

// The expected text is read from the test data. The assertion stops the test if it reads as empty,
// so an empty help cannot pass by matching an empty file.
TEST(Help, ListsEveryCommandAndOptionAsItAlwaysHas) {
    const std::string help = Slurp(std::string(HALVANE_TEST_DATA_DIR) + "/cli/help-without-painter.txt");
    ASSERT_NE(help, "");
    // The short and long spellings must print the same text, byte for byte, with status 0 and
    // nothing on stderr.
    for (const std::string option : {"--help", "-h"}) {
        const TRun run = RunHcstool({option});
        EXPECT_EQ(run.Status, 0) << option;
        EXPECT_EQ(run.Err, "") << option;
        EXPECT_EQ(run.Out, help) << option;
    }
}

// HALVANE_VERSION is joined to the literal at compile time, so the line must end with exactly the
// version that the build was given.
TEST(Help, VersionNamesTheProgram) {
    for (const std::string option : {"--version", "-v"}) {
        const TRun run = RunHcstool({option});
        EXPECT_EQ(run.Status, 0) << option;
        EXPECT_EQ(run.Err, "") << option;
        EXPECT_EQ(run.Out, "hcstool (Halvane Character Sheet) " HALVANE_VERSION "\n");
    }
}

// An answer that does not reach stdout (a full disk, a closed pipe) is a failure.
TEST(Help, AnOutputThatCannotBeWrittenIsAFailure) {
    // Both answers that print to stdout are checked: the help and the version.
    for (const std::string option : {"--help", "--version"}) {
        std::ostringstream out;
        // Setting badbit before the run makes every write to out fail, as writing to a full disk
        // or a closed pipe would.
        out.setstate(std::ios::badbit);
        std::ostringstream err;
        // The command set is built with no painter and run with these streams directly, so the
        // test chooses the state of the stream the answer goes to. The run must return 1, a
        // failure rather than wrong usage, and say so on err.
        TCommandSet commands = HcstoolCommands(nullptr);
        EXPECT_EQ(commands.Run(std::vector<std::string>{option}, out, err), 1) << option;
        EXPECT_EQ(err.str(), "hcstool: cannot write the output\n") << option;
    }
}

} // namespace
} // namespace halvane::test
