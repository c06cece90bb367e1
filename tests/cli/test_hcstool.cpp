// hcstool from outside: exit codes, stdout and stderr of the built program.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Data(const std::string& relative) {
    return std::string(HALVANE_TEST_DATA_DIR) + "/store/" + relative;
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

class Hcstool : public ::testing::Test {
protected:
    void SetUp() override {
        // hcstool speaks the language the locale asks for; these tests read
        // its English, whatever the locale of whoever runs them.
        ASSERT_EQ(::setenv("LC_ALL", "C.UTF-8", 1), 0);
        ASSERT_EQ(::setenv("LANGUAGE", "", 1), 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "hcstool-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Arguments before the command's own that start with "--setpriv" or
    // "--prlimit" run hcstool under that tool, with the options that follow
    // up to the first argument not starting with "--".
    TRun Run(std::vector<std::string> args) {
        std::string command;
        if (!args.empty() && (args[0] == "--setpriv" || args[0] == "--prlimit")) {
            command = args[0].substr(2);
            args.erase(args.begin());
            while (!args.empty() && args[0].rfind("--", 0) == 0) {
                command += " " + Quote(args[0]);
                args.erase(args.begin());
            }
            command += " ";
        }
        command += Quote(HCSTOOL_PATH);
        for (const auto& a : args) command += " " + Quote(a);
        command += " >" + Quote((dir_ / "out").string()) + " 2>" + Quote((dir_ / "err").string());
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
    }

    // Starts hcstool with its stdout on a pipe, sends it the signal once the
    // first line has come, and reads the rest until the program closes it.
    TRun RunAndSignal(const std::vector<std::string>& args, int signal) {
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
        const std::string err = (dir_ / "err").string();
        const pid_t child = ::fork();
        if (child == 0) {
            // As a terminal's Ctrl+C finds it, whatever this test inherited.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            ::dup2(out[1], STDOUT_FILENO);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(errFd, STDERR_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv = {const_cast<char*>(HCSTOOL_PATH)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(HCSTOOL_PATH, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string text;
        bool sent = false;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            if (!sent && text.find('\n') != std::string::npos) {
                ::kill(child, signal);
                sent = true;
            }
        }
        ::close(out[0]);
        int raw = 0;
        while (::waitpid(child, &raw, 0) < 0 && errno == EINTR) {
        }
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw), text, Slurp(err)};
    }

    std::filesystem::path dir_;
};

TEST_F(Hcstool, InfoPrintsTheCharacterAsJson) {
    const TRun run = Run({"info", Data("example.hcs")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const auto j = nlohmann::json::parse(run.Out);
    EXPECT_EQ(j["name"], "Nathaniel");
    EXPECT_EQ(j["concept"], 0);
    EXPECT_EQ(j["superior"], (nlohmann::json{{"name", "Blandine"}, {"word", "Dreams"}}));
    EXPECT_EQ(j["forces"][2], (nlohmann::json{{"forces", 4}, {"characteristic1", 8}, {"characteristic2", 8}}));
    EXPECT_EQ(j["resourcePoints"], 36);
    EXPECT_EQ(j["remainingResourcePoints"], 28);
    ASSERT_EQ(j["resources"].size(), 5u);
    EXPECT_EQ(j["resources"][4], (nlohmann::json{{"class", "TChoirAttunement"}, {"name", "Seraphim of Dreams"},
                                                 {"level", 0}, {"granted", true}, {"cost", 0},
                                                 {"superior", "Blandine"}, {"celestialKind", 0}}));
    EXPECT_EQ(j["resources"][0]["specification"], "Dream lore");
    EXPECT_EQ(j["resources"][3]["role"], (nlohmann::json{{"name", ""}, {"level", 0}, {"status", 0}}));
    EXPECT_EQ(j["skipped"], nlohmann::json::array());
}

TEST_F(Hcstool, InfoListsWhatTheLoadLeftOut) {
    const TRun run = Run({"info", Data("match/mortal-two-vessels.hcs")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(nlohmann::json::parse(run.Out)["skipped"],
              (nlohmann::json{"attribute celestialKind=\"not read\" of Character (a mortal has no celestial kind)",
                              "attunement \"Dream Walking\" (a mortal has no attunements)",
                              "vessel \"Second body\" (a mortal has one vessel)"}));

    // A file in another encoding is read in it, and what it could not read
    // comes first in the list.
    const TRun encoded = Run({"info", Data("match/windows-1252.hcs")});
    ASSERT_EQ(encoded.Status, 0) << encoded.Err;
    const auto j = nlohmann::json::parse(encoded.Out);
    EXPECT_EQ(j["name"], "Zo\u00EB \u20AC");
    EXPECT_EQ(j["word"], "Caf\u00E9");
    EXPECT_EQ(j["resources"][0]["specification"], "Myths\uFFFD");
    ASSERT_EQ(j["skipped"].size(), 2u);
    EXPECT_EQ(j["skipped"][0], "text that is not valid windows-1252 was replaced by \"\uFFFD\" at line 12, column 58");
    EXPECT_EQ(j["skipped"][1].get<std::string>().rfind("comment \"Saved by a Windows editor", 0), 0u) << j["skipped"][1];
}

TEST_F(Hcstool, InfoShowsNullsAndEveryArtifactForm) {
    const TRun run = Run({"info", Data("match/angel-reading-rules.hcs")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const auto j = nlohmann::json::parse(run.Out);
    EXPECT_EQ(j["distinctions"][1], (nlohmann::json{{"name", ""}, {"rank", 0}}));
    const auto& book = j["resources"][4];
    EXPECT_EQ(book["class"], "TArtifact");
    EXPECT_TRUE(book["skill"].is_null());
    EXPECT_TRUE(book["song"].is_null());
    EXPECT_EQ(j["resources"][6]["song"], (nlohmann::json{{"name", "Dreams"}, {"realm", 2}}));
    EXPECT_EQ(j["resources"][12]["class"], "TDiscord");
    EXPECT_EQ(j["resources"][12]["cost"], -6);

    const TRun mortal = Run({"info", Data("match/mortal-two-vessels.hcs")});
    ASSERT_EQ(mortal.Status, 0) << mortal.Err;
    const auto m = nlohmann::json::parse(mortal.Out);
    EXPECT_TRUE(m["celestialKind"].is_null());
    EXPECT_EQ(m["resources"][0]["granted"], true);
}

TEST_F(Hcstool, ResaveWritesTheStoresDocument) {
    const std::string out = (dir_ / "copy.hcs").string();
    const TRun run = Run({"resave", Data("example-indented.hcs"), out});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out + run.Err, "");
    EXPECT_EQ(Slurp(out), Slurp(Data("example-fixed-order.hcs")));
}

TEST_F(Hcstool, FailuresGoToStderrWithStatusOne) {
    const TRun bad = Run({"info", Data("bad/concept-x.hcs")});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_EQ(bad.Out, "");
    EXPECT_NE(bad.Err.find("Cannot load character file \"" + Data("bad/concept-x.hcs") + "\""), std::string::npos)
        << bad.Err;

    const std::string target = (dir_ / "keep.hcs").string();
    std::ofstream(target) << "old";
    const TRun noSource = Run({"resave", Data("bad/no-such-file.hcs"), target});
    EXPECT_EQ(noSource.Status, 1);
    EXPECT_EQ(Slurp(target), "old");

    const TRun noFolder = Run({"resave", Data("example.hcs"), (dir_ / "missing" / "x.hcs").string()});
    EXPECT_EQ(noFolder.Status, 1);
    EXPECT_NE(noFolder.Err.find("Cannot save character file"), std::string::npos) << noFolder.Err;
}

// A name with a newline or a terminal's control sequence reaches stderr
// escaped, as one line.
TEST_F(Hcstool, FileNamesInMessagesAreEscaped) {
    const std::string name = (dir_ / "two\nlines \x1B[2J.hcs").string();
    const TRun run = Run({"info", name});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "Cannot load character file \"" + (dir_ / "two\\nlines \\x1B[2J.hcs").string() +
                           "\": cannot open the file: No such file or directory.\n");
}

// A save respects the file it would replace, also when the program is run by
// an ordinary user (CI runs as root, for whom every file is writable).
TEST_F(Hcstool, ResaveLeavesAWriteProtectedFileAsItWas) {
    const std::string target = (dir_ / "protected.hcs").string();
    std::ofstream(target) << "old";
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    std::vector<std::string> command = {"resave", Data("example.hcs"), target};
    if (::geteuid() == 0) {
        // The folder is the user's own: only the file's mode protects it.
        std::filesystem::permissions(dir_, std::filesystem::perms::all);
        ASSERT_EQ(std::system(("chown 65534:65534 " + Quote(dir_.string()) + " " + Quote(target)).c_str()), 0);
        command.insert(command.begin(), {"--setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    const TRun run = Run(command);
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Err, "Cannot save character file \"" + target +
                           "\": you may not write to this file (Permission denied), so it was not replaced.\n");
    EXPECT_EQ(Slurp(target), "old");
}

// The save renames a new file over the name; the user learns that the
// file's other name still holds the old character.
TEST_F(Hcstool, ResaveTellsThatOtherNamesKeepTheOldCharacter) {
    const std::string target = (dir_ / "linked.hcs").string();
    std::ofstream(target) << "old";
    std::filesystem::create_hard_link(target, dir_ / "other-name.hcs");
    const TRun run = Run({"resave", Data("example-indented.hcs"), target});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "The character file \"" + target +
                           "\" had another name (a hard link), which still holds the character as it was before this "
                           "save: saving writes a new file under this name only.\n");
    EXPECT_EQ(Slurp(dir_ / "other-name.hcs"), "old");
    EXPECT_EQ(Slurp(target), Slurp(Data("example-fixed-order.hcs")));
}

TEST_F(Hcstool, AFileSizeLimitGivesAMessageNotASignal) {
    const std::string target = (dir_ / "big.hcs").string();
    std::ofstream(target) << "old";
    // The limit binds hcstool's stderr file as well: room for the message,
    // not for the document.
    const TRun run = Run({"--prlimit", "--fsize=400", "resave", Data("example.hcs"), target});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Err, "Cannot save character file \"" + target + "\": cannot write the temporary file: File too large.\n");
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 3)
        << "big.hcs, out and err only";
}

#ifdef HALVANE_HCSTOOL_PDF
// What poppler's pdfinfo says of the file; empty when it is no PDF it can read.
std::string PdfInfo(const std::string& pdf) {
    const std::string report = pdf + ".info";
    const bool read = std::system(("pdfinfo " + Quote(pdf) + " >" + Quote(report) + " 2>/dev/null").c_str()) == 0;
    const std::string info = read ? Slurp(report) : "";
    std::filesystem::remove(report);
    return info;
}

bool IsOnePageA4(const std::string& info) {
    return info.find("\nPages:           1\n") != std::string::npos && info.find("(A4)") != std::string::npos;
}

// A PDF never takes the place of a character: not of the one it is made
// from, however it is named, nor of any other. Over an old PDF it is
// written, and a failed write leaves the old one as it was.
TEST_F(Hcstool, PdfNeverReplacesACharacter) {
    const std::string source = (dir_ / "n.hcs").string();
    const std::string other = (dir_ / "b.hcs").string();
    const std::string character = Slurp(Data("example.hcs"));
    std::ofstream(source) << character;
    std::ofstream(other) << Slurp(Data("match/mortal-two-vessels.hcs"));
    std::filesystem::create_symlink("n.hcs", dir_ / "n-link.pdf");
    struct TCase {
        std::string Target;
        std::string Why;
    };
    const std::string theSource = "it is the character file the sheet is made from; nothing was written.";
    for (const TCase& k : {TCase{source, theSource}, TCase{(dir_ / "." / "n.hcs").string(), theSource},
                           TCase{(dir_ / "n-link.pdf").string(), theSource},
                           TCase{other, "it holds a character, and a PDF never replaces a character file; nothing "
                                        "was written."}}) {
        const TRun run = Run({"pdf", source, k.Target});
        EXPECT_EQ(run.Status, 1) << k.Target;
        EXPECT_EQ(run.Out, "") << k.Target;
        EXPECT_EQ(run.Err, "Cannot write PDF file \"" + k.Target + "\": " + k.Why + "\n") << k.Target;
    }
    EXPECT_EQ(Slurp(source), character);
    EXPECT_EQ(Slurp(other), Slurp(Data("match/mortal-two-vessels.hcs")));

    const std::string pdf = (dir_ / "n.pdf").string();
    std::ofstream(pdf) << "%PDF-1.4\n% an old sheet\n%%EOF\n";
    const TRun replaced = Run({"pdf", source, pdf});
    EXPECT_EQ(replaced.Status, 0) << replaced.Err;
    EXPECT_EQ(replaced.Out + replaced.Err, "");
    EXPECT_TRUE(IsOnePageA4(PdfInfo(pdf))) << PdfInfo(pdf);
    const std::string sheet = Slurp(pdf);

    // The limit binds hcstool's stderr file as well: room for the message,
    // not for the document.
    const TRun failed = Run({"--prlimit", "--fsize=2000", "pdf", source, pdf});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err, "Cannot write PDF file \"" + pdf + "\": cannot write the temporary file: File too large.\n");
    EXPECT_EQ(Slurp(pdf), sheet);
    EXPECT_FALSE(std::filesystem::exists(dir_ / ".n.pdf.saving"));
}

// The sheet shows the character as loaded: what the file held and the
// character lost is listed on stderr, as info lists it, and the PDF is
// written all the same, with status 0.
TEST_F(Hcstool, PdfTellsWhatTheCharacterLost) {
    const std::string source = Data("match/mortal-two-vessels.hcs");
    const std::string pdf = (dir_ / "mortal.pdf").string();
    const TRun run = Run({"pdf", source, pdf});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "hcstool: the sheet leaves out what " + source +
                           " holds that is unknown to this program or could not be read:\n"
                           "    attribute celestialKind=\"not read\" of Character (a mortal has no celestial kind)\n"
                           "    attunement \"Dream Walking\" (a mortal has no attunements)\n"
                           "    vessel \"Second body\" (a mortal has one vessel)\n");
    EXPECT_TRUE(IsOnePageA4(PdfInfo(pdf))) << PdfInfo(pdf);

    // The title holds no control characters; spaces alone are no title.
    const std::string named = (dir_ / "named.hcs").string();
    const std::string character = Slurp(Data("example.hcs"));
    ASSERT_NE(character.find("name=\"Nathaniel\""), std::string::npos);
    for (const auto& [name, title] : {std::pair{" &#9;&#10;  ", "Halvane character"}, std::pair{"Night&#9;Nurse&#10;", "Night Nurse"}}) {
        std::string renamed = character;
        renamed.replace(renamed.find("name=\"Nathaniel\""), 16, "name=\"" + std::string(name) + "\"");
        std::ofstream(named) << renamed;
        const TRun titled = Run({"pdf", named, pdf});
        EXPECT_EQ(titled.Status, 0) << titled.Err;
        EXPECT_EQ(titled.Err, "");
        EXPECT_EQ(PdfInfo(pdf).rfind("Title:           " + std::string(title) + "\n", 0), 0u) << PdfInfo(pdf);
    }
}
#endif

// ------------------------------------------------------------------ random

nlohmann::json Info(const std::string& info) { return nlohmann::json::parse(info); }

// One character into the file OUT: the seed is printed, the same seed makes
// the same file, and a run without --seed prints the one it drew, which
// makes that character again.
TEST_F(Hcstool, RandomPrintsTheSeedThatMakesTheCharacterAgain) {
    const std::string first = (dir_ / "first.hcs").string();
    const TRun made = Run({"random", "--seed", "42", "--concept", "soldier of god", first});
    ASSERT_EQ(made.Status, 0) << made.Err;
    EXPECT_EQ(made.Err, "");
    const TRun info = Run({"info", first});
    ASSERT_EQ(info.Status, 0) << info.Err;
    const nlohmann::json character = Info(info.Out);
    EXPECT_EQ(character["concept"], 5);
    EXPECT_EQ(character["remainingResourcePoints"], 0);
    EXPECT_EQ(character["skipped"], nlohmann::json::array());
    EXPECT_EQ(made.Out, "seed 42: " + first + " (" + character["name"].get<std::string>() + ", Soldier of God)\n");

    const std::string again = (dir_ / "again.hcs").string();
    ASSERT_EQ(Run({"random", "--concept=Soldier of God", "--seed=42", again}).Status, 0);
    EXPECT_EQ(Slurp(again), Slurp(first));
    ASSERT_EQ(Run({"random", "--seed", "43", "--concept", "Soldier of God", again}).Status, 0);
    EXPECT_NE(Slurp(again), Slurp(first));

    const TRun drawn = Run({"random", first});
    ASSERT_EQ(drawn.Status, 0) << drawn.Err;
    ASSERT_TRUE(drawn.Out.starts_with("seed ")) << drawn.Out;
    const std::string seed = drawn.Out.substr(5, drawn.Out.find(':') - 5);
    ASSERT_EQ(Run({"random", "--seed", seed, again}).Status, 0);
    EXPECT_EQ(Slurp(again), Slurp(first));
}

// --count K: K characters into the folder OUT, each named after itself and
// made from the next seed, so --seed with that seed makes it alone; a name
// already there is never replaced.
TEST_F(Hcstool, RandomCountFillsAFolderNamedAfterEachCharacter) {
    const std::filesystem::path cast = dir_ / "cast";
    const TRun named = Run({"random", "--seed", "100", "--count", "3", "--name", "Ada/Quill", cast.string()});
    ASSERT_EQ(named.Status, 0) << named.Err;
    const std::vector<std::string> files = {"Ada_Quill.hcs", "Ada_Quill 2.hcs", "Ada_Quill 3.hcs"};
    std::string expected;
    for (std::size_t i = 0; i < files.size(); ++i) {
        expected += "seed " + std::to_string(100 + i) + ": " + (cast / files[i]).string() + " (Ada/Quill, ";
        const TRun info = Run({"info", (cast / files[i]).string()});
        ASSERT_EQ(info.Status, 0) << files[i] << info.Err;
        expected += std::string(std::vector<std::string>{"Angel", "Demon", "Outcast", "Renegade", "Remnant",
                                                         "Soldier of God", "Soldier of Hell", "Undead",
                                                         "Mundane"}[Info(info.Out)["concept"].get<std::size_t>()]) +
                    ")\n";
        const std::string alone = (dir_ / "alone.hcs").string();
        ASSERT_EQ(Run({"random", "--seed", std::to_string(100 + i), "--name", "Ada/Quill", alone}).Status, 0);
        EXPECT_EQ(Slurp(alone), Slurp(cast / files[i])) << files[i];
    }
    EXPECT_EQ(named.Out, expected);

    // Again into the same folder: the first three stay as they were.
    const std::string before = Slurp(cast / files[0]);
    const TRun more = Run({"random", "--seed", "7", "--count", "1", "--name", "Ada/Quill", cast.string()});
    ASSERT_EQ(more.Status, 0) << more.Err;
    EXPECT_TRUE(more.Out.starts_with("seed 7: " + (cast / "Ada_Quill 4.hcs").string() + " (Ada/Quill, ")) << more.Out;
    EXPECT_EQ(Slurp(cast / files[0]), before);

    // Without --name each file has its character's name.
    const std::filesystem::path mixed = dir_ / "mixed";
    ASSERT_EQ(Run({"random", "--seed", "1", "--count", "4", mixed.string()}).Status, 0);
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mixed)) {
        ++count;
        const TRun info = Run({"info", entry.path().string()});
        ASSERT_EQ(info.Status, 0) << info.Err;
        EXPECT_EQ(entry.path().stem().string(), Info(info.Out)["name"].get<std::string>());
    }
    EXPECT_EQ(count, 4u);
}

TEST_F(Hcstool, RandomRefusesWrongUsage) {
    struct TCase {
        std::vector<std::string> Args;
        std::string Problem;
    };
    const std::vector<TCase> cases = {
        {{"random"}, "random takes OUT, the file (or with --count the folder) to write"},
        {{"random", "a", "b"}, "random takes one OUT, not \"b\" too"},
        {{"random", "--seed", "x1", "a"}, "--seed takes a whole number, not \"x1\""},
        {{"random", "--seed", "-1", "a"}, "--seed takes a whole number, not \"-1\""},
        {{"random", "--count", "0", "a"}, "--count takes 1 to 10000"},
        {{"random", "a", "--seed"}, "--seed takes a value"},
        {{"random", "--concept", "Wizard", "a"}, "unknown concept \"Wizard\" (one of: Angel, Demon, Outcast"},
        {{"random", "--concept", "Demon", "--kind", "Seraphim", "a"}, "a Demon cannot have the kind Seraphim"},
        {{"random", "--concept", "Mundane", "--superior", "Eli", "a"}, "a Mundane serves no superior"},
        {{"random", "--frobnicate", "a"}, "unknown option --frobnicate for random"},
        {{"random", "--concept", "Angel", "--kind", "Djinn", "a"}, "an Angel cannot have the kind Djinn"},
        {{"random", "--kind", "Seraphim", "--superior", "Baal", "--count", "3", "a"},
         "no character can have the kind Seraphim and the superior Baal"},
        {{"random", "--seed", "18446744073709551615", "--count", "2", "a"},
         "--seed 18446744073709551615 with --count 2 passes the last seed, 18446744073709551615"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Problem;
        EXPECT_EQ(run.Out, "") << c.Problem;
        EXPECT_EQ(run.Err.rfind("hcstool: " + c.Problem, 0), 0u) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "a")) << c.Problem;
    }
    // A file in the way of the folder is a failure, not wrong usage.
    std::ofstream(dir_ / "taken") << "x";
    const TRun blocked = Run({"random", "--count", "2", (dir_ / "taken").string()});
    EXPECT_EQ(blocked.Status, 1);
    EXPECT_NE(blocked.Err.find("Cannot make the folder"), std::string::npos) << blocked.Err;
}

// Only concepts and kinds that fit the options are drawn: a kind asked for
// is what every character of the run gets, up to the last seed there is.
TEST_F(Hcstool, RandomHonoursTheOptionsForEverySeed) {
    const std::filesystem::path cast = dir_ / "djinn";
    const TRun run = Run({"random", "--seed", "1", "--count", "20", "--kind", "Djinn", cast.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cast)) {
        ++files;
        EXPECT_NE(Slurp(entry.path()).find("celestialKind=\"9\""), std::string::npos) << entry.path();
    }
    EXPECT_EQ(files, 20);

    const TRun last = Run({"random", "--seed", "18446744073709551614", "--count", "2", (dir_ / "last").string()});
    ASSERT_EQ(last.Status, 0) << last.Err;
    EXPECT_NE(last.Out.find("seed 18446744073709551615: "), std::string::npos) << last.Out;
}

#ifdef HALVANE_HCSTOOL_PDF
// A roster the disk cannot take fails with the store's reason; its pages
// wait in a temporary file and its pictures go in as it is finished, so the
// characters are written first, each with its line, and no part of the
// roster stays behind.
TEST_F(Hcstool, RandomStopsWhereTheRosterCannotBeWritten) {
    const std::filesystem::path cast = dir_ / "cast";
    const std::string roster = (dir_ / "roster.pdf").string();
    // The limit binds hcstool's stderr file as well: room for the message,
    // the characters and the pages' text, not for the pictures.
    const TRun run = Run({"--prlimit", "--fsize=300000", "random", "--seed", "1", "--count", "3", "--roster", roster,
                          cast.string()});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Err, "Cannot write PDF file \"" + roster + "\": cannot write the temporary file: File too large.\n");
    ASSERT_TRUE(run.Out.starts_with("seed 1: " + cast.string() + "/")) << run.Out;
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 3) << run.Out;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cast), std::filesystem::directory_iterator()), 3);
    EXPECT_FALSE(std::filesystem::exists(roster));
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
}
#endif

// Ctrl+C (SIGINT) or SIGTERM in the middle of a run: the character in hand
// is finished, every file written has its whole line, printed as it was
// written, no temporary file stays behind, and the status tells the signal
// as a shell tells it.
TEST_F(Hcstool, RandomStopsCleanlyOnASignal) {
    struct TCase {
        const char* What;
        int Signal;
        int Status;
        bool Sheets;
    };
    std::vector<TCase> cases = {{"SIGINT", SIGINT, 130, false}, {"SIGTERM", SIGTERM, 143, false}};
#ifdef HALVANE_HCSTOOL_PDF
    cases.push_back({"SIGINT with sheets and a roster", SIGINT, 130, true});
#endif
    constexpr std::size_t Count = 2000;
    for (const TCase& c : cases) {
        const std::filesystem::path cast = dir_ / "cast";
        const std::filesystem::path roster = dir_ / "roster.pdf";
        std::filesystem::remove_all(cast);
        std::vector<std::string> args = {"random", "--seed", "1", "--count", std::to_string(Count), "--name", "Ada"};
        if (c.Sheets) args.insert(args.end(), {"--pdf", "--roster", roster.string()});
        args.push_back(cast.string());
        const TRun run = RunAndSignal(args, c.Signal);
        EXPECT_EQ(run.Status, c.Status) << c.What << ": " << run.Err;

        // Each line whole, in order, naming its file.
        ASSERT_TRUE(run.Out.ends_with("\n")) << c.What << ": " << run.Out;
        std::set<std::string> named;
        std::istringstream lines(run.Out);
        std::size_t seed = 1;
        for (std::string line; std::getline(lines, line); ++seed) {
            const std::string start = "seed " + std::to_string(seed) + ": " + cast.string() + "/";
            ASSERT_EQ(line.rfind(start, 0), 0u) << c.What << ": " << line;
            const std::size_t end = line.find(".hcs (Ada, ");
            ASSERT_NE(end, std::string::npos) << c.What << ": " << line;
            named.insert(line.substr(start.size(), end + 4 - start.size()));
        }
        EXPECT_GE(named.size(), 1u) << c.What;
        EXPECT_LT(named.size(), Count) << c.What << ": the run was to stop, not finish";

        // What the folder holds is what the lines name: every character
        // loads, and has its sheet where sheets were asked for.
        std::set<std::string> characters;
        std::size_t sheets = 0;
        for (const auto& entry : std::filesystem::directory_iterator(cast)) {
            const std::string name = entry.path().filename().string();
            EXPECT_NE(name.front(), '.') << c.What << ": left behind: " << name;
            if (entry.path().extension() == ".hcs") characters.insert(name);
            else ++sheets;
        }
        EXPECT_EQ(characters, named) << c.What;
        EXPECT_EQ(sheets, c.Sheets ? characters.size() : 0u) << c.What;
        EXPECT_EQ(Run({"info", (cast / *characters.rbegin()).string()}).Status, 0) << c.What;

        std::string err = "hcstool: stopped by a signal; characters written: " + std::to_string(named.size()) + " of " +
                          std::to_string(Count) + ", each on its line of the output\n";
        if (c.Sheets) err += "hcstool: the roster " + roster.string() + " was not written\n";
        EXPECT_EQ(run.Err, err) << c.What;
        EXPECT_FALSE(std::filesystem::exists(roster)) << c.What;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            EXPECT_NE(entry.path().filename().string().front(), '.') << c.What << ": left behind: " << entry.path();
    }
}

#ifdef HALVANE_HCSTOOL_PDF
// --pdf writes each sheet next to its character; --roster every sheet into
// one PDF, a page each.
TEST_F(Hcstool, RandomWritesSheetsAndARoster) {
    const std::filesystem::path cast = dir_ / "cast";
    const std::string roster = (dir_ / "roster.pdf").string();
    const TRun run = Run({"random", "--seed", "5", "--count", "3", "--pdf", "--roster", roster, cast.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.ends_with("roster: " + roster + "\n")) << run.Out;
    std::size_t characters = 0, sheets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cast)) {
        if (entry.path().extension() == ".hcs") {
            ++characters;
            std::filesystem::path sheet = entry.path();
            sheet.replace_extension(".pdf");
            EXPECT_TRUE(IsOnePageA4(PdfInfo(sheet.string()))) << sheet;
        } else {
            ++sheets;
        }
    }
    EXPECT_EQ(characters, 3u);
    EXPECT_EQ(sheets, 3u);
    const std::string info = PdfInfo(roster);
    EXPECT_NE(info.find("\nPages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    // A picture every page shows is stored once: the pages share the image
    // objects of the pictures they have in common.
    const std::string list = (dir_ / "images").string();
    ASSERT_EQ(std::system(("pdfimages -list " + Quote(roster) + " >" + Quote(list)).c_str()), 0);
    std::istringstream images(Slurp(list));
    std::size_t shown = 0, onFirstPage = 0;
    std::set<std::string> objects;
    for (std::string line; std::getline(images, line);) {
        std::istringstream fields(line);
        std::string page, number, type, width, height, color, comp, bpc, enc, interp, object;
        if (!(fields >> page >> number >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object) ||
            type != "image")
            continue;
        ++shown;
        if (page == "1") ++onFirstPage;
        objects.insert(object);
    }
    EXPECT_EQ(shown, 3 * onFirstPage);
    EXPECT_GT(onFirstPage, 4u);
    EXPECT_LT(objects.size(), 2 * onFirstPage) << "pictures stored again on every page";

    // One character, its sheet named after the file.
    const std::string single = (dir_ / "one.hcs").string();
    ASSERT_EQ(Run({"random", "--seed", "5", "--pdf", single}).Status, 0);
    EXPECT_TRUE(IsOnePageA4(PdfInfo((dir_ / "one.pdf").string())));
}

// Nothing random writes replaces what stands at a name, a link that leads
// nowhere included: in a folder each character takes the first number free
// for its file and its sheet alike.
TEST_F(Hcstool, RandomNeverReplacesAFileOrALinkWithASheet) {
    const std::filesystem::path cast = dir_ / "cast";
    std::filesystem::create_directories(cast);
    std::ofstream(cast / "Ada.pdf") << "an old sheet";
    std::filesystem::create_symlink(dir_ / "nowhere.pdf", cast / "Ada 2.pdf");
    std::ofstream(cast / "Ada 3.hcs") << "not a character";
    const TRun run = Run({"random", "--seed", "9", "--count", "2", "--pdf", "--name", "Ada", cast.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("seed 9: " + (cast / "Ada 4.hcs").string() + " (Ada, ")) << run.Out;
    EXPECT_NE(run.Out.find("\nseed 10: " + (cast / "Ada 5.hcs").string() + " (Ada, "), std::string::npos) << run.Out;
    EXPECT_EQ(Slurp(cast / "Ada.pdf"), "an old sheet");
    EXPECT_TRUE(std::filesystem::is_symlink(cast / "Ada 2.pdf"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "nowhere.pdf"));
    EXPECT_EQ(Slurp(cast / "Ada 3.hcs"), "not a character");
    for (const std::string name : {"Ada 4.pdf", "Ada 5.pdf"}) EXPECT_TRUE(IsOnePageA4(PdfInfo((cast / name).string()))) << name;
    EXPECT_FALSE(std::filesystem::exists(cast / "Ada.hcs"));
    EXPECT_FALSE(std::filesystem::exists(cast / "Ada 2.hcs"));

    // One character: the user named its file, not its sheet. A sheet's name
    // that is taken stops the run before anything is written.
    std::filesystem::create_symlink(dir_ / "nowhere.pdf", dir_ / "linked.pdf");
    std::ofstream(dir_ / "taken.pdf") << "an old sheet";
    for (const std::string stem : {"taken", "linked"}) {
        const std::string out = (dir_ / (stem + ".hcs")).string();
        const TRun single = Run({"random", "--seed", "9", "--pdf", out});
        EXPECT_EQ(single.Status, 1) << stem;
        EXPECT_EQ(single.Out, "") << stem;
        EXPECT_EQ(single.Err, "Cannot write PDF file \"" + (dir_ / (stem + ".pdf")).string() +
                                  "\": a file of that name is already there, and the sheet of a random character "
                                  "never replaces one; nothing was written.\n");
        EXPECT_FALSE(std::filesystem::exists(out)) << stem;
    }
    EXPECT_EQ(Slurp(dir_ / "taken.pdf"), "an old sheet");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "nowhere.pdf"));
}

// A roster that cannot be written is refused before the first character is,
// and the run leaves nothing behind, not even the folder it would have made.
TEST_F(Hcstool, RandomChecksTheRosterBeforeWritingAnything) {
    const std::string character = Slurp(Data("example.hcs"));
    std::ofstream(dir_ / "party.pdf") << character;
    std::filesystem::create_directories(dir_ / "binder");
    std::filesystem::create_directories(dir_ / "made");
    struct TCase {
        const char* What;
        std::vector<std::string> Args;  // after "random --seed 3", before the roster
        std::string Roster;
        std::string Why;
    };
    const std::string cast = (dir_ / "new" / "cast").string();
    const std::vector<TCase> cases = {
        {"HoldsACharacter", {"--count", "2", cast}, (dir_ / "party.pdf").string(),
         "it holds a character, and a PDF never replaces a character file; nothing was written."},
        {"AFolder", {"--count", "2", cast}, (dir_ / "binder").string(), "it is a folder"},
        {"InAMissingFolder", {"--count", "2", cast}, (dir_ / "missing" / "r.pdf").string(), "No such file or directory"},
        {"TheFolderOfTheRun", {"--count", "2", (dir_ / "made").string()}, (dir_ / "binder" / ".." / "made").string(),
         "it is the folder the characters are written to; nothing was written."},
        {"TheFolderOfTheRunYetToBeMade", {"--count", "2", cast}, cast, "it is the folder the characters are written to; nothing was written."},
        {"TheCharactersFile", {(dir_ / "one.hcs").string()}, (dir_ / "." / "one.hcs").string(),
         "it is the file the character is written to; nothing was written."},
        {"TheCharactersSheet", {"--pdf", (dir_ / "one.hcs").string()}, (dir_ / "one.pdf").string(),
         "it is the file the character's sheet is written to; nothing was written."},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"random", "--seed", "3", "--roster", c.Roster};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, 1) << c.What << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << c.What;
        EXPECT_EQ(run.Err.rfind("Cannot write PDF file \"" + c.Roster + "\": ", 0), 0u) << c.What << ": " << run.Err;
        EXPECT_NE(run.Err.find(c.Why), std::string::npos) << c.What << ": " << run.Err;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "new")) << c.What;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "one.hcs")) << c.What;
        EXPECT_TRUE(std::filesystem::is_empty(dir_ / "made")) << c.What;
    }
    EXPECT_EQ(Slurp(dir_ / "party.pdf"), character);

    // A roster the user may not write, also when the program is run by an
    // ordinary user (CI runs as root, for whom every file is writable).
    const std::string protectedRoster = (dir_ / "protected.pdf").string();
    std::ofstream(protectedRoster) << "an old roster";
    std::filesystem::permissions(protectedRoster, std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
    std::vector<std::string> command = {"random", "--seed", "3", "--count", "2", "--roster", protectedRoster, cast};
    if (::geteuid() == 0) {
        std::filesystem::permissions(dir_, std::filesystem::perms::all);
        ASSERT_EQ(std::system(("chown 65534:65534 " + Quote(dir_.string()) + " " + Quote(protectedRoster)).c_str()), 0);
        command.insert(command.begin(), {"--setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    const TRun refused = Run(command);
    EXPECT_EQ(refused.Status, 1) << refused.Err;
    EXPECT_EQ(refused.Err, "Cannot write PDF file \"" + protectedRoster +
                               "\": you may not write to this file (Permission denied), so it was not replaced.\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "new"));
    EXPECT_EQ(Slurp(protectedRoster), "an old roster");

    // In the folder of the run, the roster keeps its name from the characters.
    const std::filesystem::path folder = dir_ / "made";
    const TRun run = Run({"random", "--seed", "3", "--count", "2", "--pdf", "--name", "Ada", "--roster",
                          (folder / "Ada.pdf").string(), folder.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("seed 3: " + (folder / "Ada 2.hcs").string())) << run.Out;
    EXPECT_NE(PdfInfo((folder / "Ada.pdf").string()).find("\nPages:           2\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "Ada.hcs"));
}
#endif

TEST_F(Hcstool, HelpAndVersionAnswerOnStdout) {
    for (const std::string option : {"--help", "-h"}) {
        const TRun help = Run({option});
        EXPECT_EQ(help.Status, 0) << option;
        EXPECT_EQ(help.Err, "") << option;
        EXPECT_EQ(help.Out.rfind("Usage: hcstool COMMAND", 0), 0u) << help.Out;
        // Every command that runs is described, so the help cannot fall behind the table.
        std::vector<std::string> commands = {"info FILE", "resave IN OUT", "check FILE... [--json]"};
#ifdef HALVANE_HCSTOOL_PDF
        commands.push_back("pdf IN OUT.pdf");
#endif
        commands.push_back("random [OPTIONS] OUT");
        for (const std::string& command : commands)
            EXPECT_NE(help.Out.find("\n  " + command + " "), std::string::npos) << command << " in\n" << help.Out;
        for (const std::string option : {"--concept NAME", "--kind NAME", "--superior NAME", "--name NAME", "--seed N",
                                         "--count K"})
            EXPECT_NE(help.Out.find("\n  " + option + " "), std::string::npos) << option << " in\n" << help.Out;
    }
    for (const std::string option : {"--version", "-v"}) {
        const TRun version = Run({option});
        EXPECT_EQ(version.Status, 0) << option;
        EXPECT_EQ(version.Err, "") << option;
        EXPECT_EQ(version.Out, "hcstool (Halvane Character Sheet) " HALVANE_VERSION "\n");
    }
}

TEST_F(Hcstool, WrongUsageGivesStatusTwoAndAShortUsage) {
    struct TCase {
        std::vector<std::string> Args;
        std::string Problem;
    };
    const std::vector<TCase> cases = {
        {{}, "no command given"},
        {{"info"}, "info takes FILE"},
        {{"info", "a", "b"}, "info takes FILE"},
        {{"resave", "a"}, "resave takes IN OUT"},
        {{"print", "a"}, "unknown command print"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--help", "info"}, "--help takes no arguments"},
        {{"--version", "x"}, "--version takes no arguments"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Problem;
        EXPECT_EQ(run.Out, "") << c.Problem;
        EXPECT_EQ(run.Err.rfind("hcstool: " + c.Problem + "\nusage:\n  hcstool info FILE\n", 0), 0u) << run.Err;
        // The short usage ends with the way to the long help, and is not the help itself.
        EXPECT_TRUE(run.Err.ends_with("\n  hcstool --help | --version\n")) << run.Err;
        EXPECT_EQ(run.Err.find("Exit status"), std::string::npos) << run.Err;
    }
}

// A game master's folder: one complete character, one with points left, one
// over budget, and a file that is not there.
TEST_F(Hcstool, CheckTellsEachFileAndExitsByTheWorst) {
    const std::string example = Slurp(Data("example.hcs"));
    const std::string lastSkill = R"(specification="History" level="1")";
    ASSERT_NE(example.find(lastSkill), std::string::npos);
    const auto variant = [&](const std::string& name, const std::string& level) {
        std::string text = example;
        text.replace(text.find(lastSkill), lastSkill.size(), R"(specification="History" level=")" + level + "\"");
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    // The budget is 36 (nine forces); the rest costs 7 besides this skill.
    const std::string complete = variant("complete.hcs", "29");
    const std::string lacking = variant("lacking.hcs", "1");
    const std::string over = variant("over.hcs", "32");
    const std::string missing = (dir_ / "missing.hcs").string();

    TRun run = Run({"check", complete});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, complete + ": complete\n");
    EXPECT_EQ(run.Err, "");

    run = Run({"check", complete, lacking, over});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Out, complete + ": complete\n" + lacking + ": still to do (1)\n  Attunements: spend 28 resource points\n" +
                           over + ": still to do (1)\n  Discords: 3 resource points over budget: remove something or "
                                  "take a discord\n");
    EXPECT_EQ(run.Err, "");

    // A file that cannot be read is told with the store's message, and the
    // others are still checked.
    run = Run({"check", missing, lacking});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("missing.hcs"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, lacking + ": still to do (1)\n  Attunements: spend 28 resource points\n");

    run = Run({"check", "--json", complete, over, missing});
    EXPECT_EQ(run.Status, 2);
    const auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j.size(), 3u) << run.Out;
    EXPECT_EQ(j[0], (nlohmann::json{{"file", complete}, {"complete", true}, {"still_to_do", nlohmann::json::array()}}));
    EXPECT_EQ(j[1], (nlohmann::json{{"file", over},
                                    {"complete", false},
                                    {"still_to_do",
                                     {{{"step", "Discords"},
                                       {"text", "3 resource points over budget: remove something or take a discord"},
                                       {"kind", "over budget"}}}}}));
    EXPECT_EQ(j[2]["file"], missing);
    EXPECT_EQ(j[2]["error"].get<std::string>() + "\n", run.Err);

    run = Run({"check", lacking, "--json"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(nlohmann::json::parse(run.Out)[0]["still_to_do"][0]["kind"], "missing");

    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"check"}, {"check", "--json"}, {"check", "--jsno", complete}}) {
        run = Run(wrong);
        EXPECT_EQ(run.Status, 2) << wrong.back();
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.rfind("hcstool: ", 0), 0u) << run.Err;
    }
}

// A game master's folder of files from players and other tools: each that
// breaks a rule says which, on the step that mends it, and makes the run fail.
TEST_F(Hcstool, CheckTellsWhatBreaksARule) {
    const std::string rules = std::string(HALVANE_TEST_DATA_DIR) + "/rules/";
    const std::string legal = rules + "legal-angel.hcs", broken = rules + "discord-level-9.hcs",
                      baal = rules + "angel-serving-baal.hcs";
    TRun run = Run({"check", legal, broken, baal});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Out, legal + ": complete\n" + broken +
                           ": breaks a rule (1), still to do (2)\n"
                           "  Attunements: spend 24 resource points\n"
                           "  Discords, breaks a rule: discord Fear (Heights): The discord level must be greater than 0 "
                           "and lesser than 6 (included).\n" +
                           baal +
                           ": breaks a rule (1), still to do (1)\n"
                           "  Concept, breaks a rule: choose a superior of your side: Baal is of the other side\n");
    EXPECT_EQ(run.Err, "");

    run = Run({"check", "--json", broken});
    EXPECT_EQ(run.Status, 1);
    const auto items = nlohmann::json::parse(run.Out)[0]["still_to_do"];
    ASSERT_EQ(items.size(), 2u) << run.Out;
    EXPECT_EQ(items[1], (nlohmann::json{{"step", "Discords"},
                                        {"text", "discord Fear (Heights): The discord level must be greater than 0 "
                                                 "and lesser than 6 (included)."},
                                        {"kind", "breaks-rule"}}));
    EXPECT_EQ(nlohmann::json::parse(run.Out)[0]["complete"], false);

    // Every file of the folder but the three legal ones breaks a rule.
    std::vector<std::string> all = {"check"};
    for (const auto& entry : std::filesystem::directory_iterator(rules)) all.push_back(entry.path().string());
    run = Run(all);
    EXPECT_EQ(run.Status, 1);
    std::size_t complete = 0, breaking = 0;
    for (std::size_t at = 0; (at = run.Out.find(".hcs: ", at)) != std::string::npos; at += 6) {
        if (run.Out.compare(at + 6, 9, "complete\n") == 0) ++complete;
        if (run.Out.compare(at + 6, 16, "breaks a rule (1") == 0) ++breaking;
    }
    EXPECT_EQ(complete, 3u) << run.Out;
    EXPECT_EQ(breaking, all.size() - 1 - 3) << run.Out;
}

// What a file holds reaches the terminal escaped, as file names do: a C1
// control (U+009B starts a terminal's command) and direction marks in the
// file's names and elements, in what info, pdf and check print and in a
// load's error.
TEST_F(Hcstool, TheFilesTextReachesTheTerminalEscaped) {
    const std::string csi = "\xC2\x9B", rlo = "\xE2\x80\xAE";
    std::string text = Slurp(Data("example.hcs"));
    const auto replace = [&text](const std::string& what, const std::string& with) {
        ASSERT_NE(text.find(what), std::string::npos) << what;
        text.replace(text.find(what), what.size(), with);
    };
    replace("<Vessel description=\"Human\" level=\"1\">", "<Vessel description=\"Hu" + rlo + "man\" level=\"0\">");
    replace("<Skills>", "<Skills><Skill description=\"Jug" + csi + "2Jgling\" level=\"1\"/>");
    replace("</Character>", "<Notes" + rlo + "/></Character>");
    const std::string file = (dir_ / "marked.hcs").string();
    std::ofstream(file, std::ios::binary) << text;
    const auto raw = [&](const std::string& printed) {
        return printed.find(csi) != std::string::npos || printed.find(rlo) != std::string::npos;
    };

    const TRun info = Run({"info", file});
    ASSERT_EQ(info.Status, 0) << info.Err;
    EXPECT_EQ(nlohmann::json::parse(info.Out)["skipped"],
              (nlohmann::json{"skill \"Jug\\u009B2Jgling\"", "element <Notes\\u202E> in Character"}));

    const TRun check = Run({"check", file});
    EXPECT_EQ(check.Status, 1) << check.Err;
    EXPECT_NE(check.Out.find("vessel \"Hu\\u202Eman\""), std::string::npos) << check.Out;
    EXPECT_FALSE(raw(check.Out)) << check.Out;

    std::string broken = text;
    broken.replace(broken.find("<Character "), 11, "<Char" + csi + "acter ");
    broken.replace(broken.find("</Character>"), 12, "</Char" + csi + "acter>");
    std::ofstream(file, std::ios::binary) << broken;
    const TRun failed = Run({"info", file});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_NE(failed.Err.find("the root element is <Char\\u009Bacter>, not <Character>"), std::string::npos)
        << failed.Err;
    EXPECT_FALSE(raw(failed.Err)) << failed.Err;

#ifdef HALVANE_HCSTOOL_PDF
    std::ofstream(file, std::ios::binary) << text;
    const TRun pdf = Run({"pdf", file, (dir_ / "marked.pdf").string()});
    EXPECT_EQ(pdf.Status, 0) << pdf.Err;
    EXPECT_TRUE(pdf.Err.ends_with("\n    skill \"Jug\\u009B2Jgling\"\n    element <Notes\\u202E> in Character\n"))
        << pdf.Err;
    EXPECT_FALSE(raw(pdf.Err)) << pdf.Err;
#endif
}

// check --json keeps a file name that is not UTF-8, which JSON cannot hold
// as it is: shown as messages show it, with its bytes exact in "file_hex".
// Names that are UTF-8 stand in "file" alone, as they always did.
TEST_F(Hcstool, CheckJsonKeepsFileNamesThatAreNotUtf8) {
    const std::string latin1 = (dir_ / "Ren\xE9" "e.hcs").string();
    std::ofstream(latin1, std::ios::binary) << Slurp(Data("example.hcs"));
    const std::string missing = (dir_ / "gone\xFF\xFE.hcs").string();
    const std::string plain = (dir_ / "Ren\xC3\xA9" "e.hcs").string();
    std::ofstream(plain, std::ios::binary) << Slurp(Data("example.hcs"));
    const TRun run = Run({"check", "--json", latin1, missing, plain});
    EXPECT_EQ(run.Status, 2) << run.Err;
    const auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j.size(), 3u) << run.Out;

    const auto bytes = [](const std::string& hex) {
        std::string out;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return out;
    };
    EXPECT_EQ(j[0]["file"], (dir_ / "Ren\\xE9" "e.hcs").string());
    EXPECT_EQ(bytes(j[0]["file_hex"].get<std::string>()), latin1);
    EXPECT_EQ(j[0]["complete"], false);
    EXPECT_EQ(j[0]["still_to_do"].size(), 1u);

    EXPECT_EQ(j[1]["file"], (dir_ / "gone\\xFF\\xFE.hcs").string());
    EXPECT_EQ(bytes(j[1]["file_hex"].get<std::string>()), missing);
    EXPECT_NE(j[1]["error"].get<std::string>().find("gone\\xFF\\xFE.hcs"), std::string::npos) << j[1];

    EXPECT_EQ(j[2], (nlohmann::json{{"file", plain}, {"complete", false}, {"still_to_do", j[0]["still_to_do"]}}));
}

} // namespace
