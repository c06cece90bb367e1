// hcstool started as a user starts it: what only the program shows, which
// the in-process tests of its commands cannot: its exit status and streams,
// a file-size limit, signals, and running as another user. The program
// speaks English here whatever the language of whoever runs the tests.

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
    // stdoutTo names where stdout goes instead of the file read back.
    TRun Run(std::vector<std::string> args, const std::string& stdoutTo = "") {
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
        command += " >" + Quote(stdoutTo.empty() ? (dir_ / "out").string() : stdoutTo) + " 2>" +
                   Quote((dir_ / "err").string());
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

// What each kind of answer is: the answer on stdout with 0, wrong usage on
// stderr with the short usage and 2, a failure on stderr with 1.
TEST_F(Hcstool, AnswersOnItsStreamsWithItsStatus) {
    const TRun help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_TRUE(help.Out.starts_with("Usage: hcstool COMMAND ARGUMENTS...\n")) << help.Out;

    const TRun version = Run({"-v"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "hcstool (Halvane Character Sheet) " HALVANE_VERSION "\n");

    const TRun wrong = Run({"info"});
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_EQ(wrong.Out, "");
    EXPECT_TRUE(wrong.Err.starts_with("hcstool: info takes FILE\nusage:\n  hcstool info FILE\n")) << wrong.Err;
    EXPECT_TRUE(wrong.Err.ends_with("\n  hcstool --help | --version\n")) << wrong.Err;

    const TRun failed = Run({"info", (dir_ / "missing.hcs").string()});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Out, "");
    EXPECT_EQ(failed.Err, "Cannot load character file \"" + (dir_ / "missing.hcs").string() +
                              "\": cannot open the file: No such file or directory.\n");

    const TRun check = Run({"check", Data("example.hcs")});
    EXPECT_EQ(check.Status, 1);
    EXPECT_EQ(check.Out, Data("example.hcs") + ": still to do (1)\n  Attunements: spend 28 resource points\n");
}

// A stdout that cannot take the answer (a full disk) is a failure, said on stderr.
TEST_F(Hcstool, AFullStdoutIsAFailure) {
    const TRun run = Run({"info", Data("example.hcs")}, "/dev/full");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "hcstool: cannot write the output\n");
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

// A game master grants three characters at once and one file is write-
// protected: that one is named, and no file is left half-granted (run by an
// ordinary user, since CI runs as root, for whom every file is writable).
TEST_F(Hcstool, GrantToThreeFilesWithOneProtectedWritesNone) {
    std::vector<std::string> files;
    for (const char* name : {"a.hcs", "b.hcs", "c.hcs"}) {
        files.push_back((dir_ / name).string());
        std::filesystem::copy_file(Data("example.hcs"), files.back());
    }
    std::filesystem::permissions(files[1], std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    std::vector<std::string> command = {"grant", "--points", "5", "--note", "Session 4", "--date", "2026-12-13"};
    command.insert(command.end(), files.begin(), files.end());
    if (::geteuid() == 0) {
        std::filesystem::permissions(dir_, std::filesystem::perms::all);
        std::string chown = "chown 65534:65534 " + Quote(dir_.string());
        for (const std::string& file : files) chown += " " + Quote(file);
        ASSERT_EQ(std::system(chown.c_str()), 0);
        command.insert(command.begin(), {"--setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    const std::string original = Slurp(Data("example.hcs"));
    TRun run = Run(command);
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Err, files[1] + ": cannot be replaced (Permission denied); no character was granted anything.\n");
    EXPECT_EQ(run.Out, "");
    for (const std::string& file : files) EXPECT_EQ(Slurp(file), original) << file;

    std::filesystem::permissions(files[1], std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    run = Run(command);
    EXPECT_EQ(run.Status, 0) << run.Err;
    for (const std::string& file : files) {
        const std::string text = Slurp(file);
        EXPECT_NE(text.find("<Experience><Grant date=\"2026-12-13\" points=\"5\" note=\"Session 4\"/></Experience>"
                            "<Journal><Entry date=\"2026-12-13\"><Change text=\"Experience +5: Session 4\"/></Entry>"
                            "</Journal></Character>"),
                  std::string::npos)
            << text;
        EXPECT_NE(run.Out.find(file + ": granted 5 points, 33 left to spend\n"), std::string::npos) << run.Out;
    }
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
// What pdfinfo and pdftotext say of a PDF the program wrote.
std::string PdfTool(const std::string& tool, const std::string& pdf, const std::string& options = "") {
    const std::string out = pdf + "." + tool;
    if (std::system((tool + " " + options + " " + Quote(pdf) + " " + (tool == "pdftotext" ? Quote(out) : "") +
                     (tool == "pdfinfo" ? " >" + Quote(out) : "") + " 2>/dev/null")
                        .c_str()) != 0)
        return "";
    return Slurp(out);
}

// A blank sheet in each language it is asked for: one A4 page, its
// captions in that language, no number; a language without a translation
// is refused.
TEST_F(Hcstool, BlankSheetInEachLanguage) {
    struct TCase {
        std::string Language;
        std::string Caption;
    };
    for (const TCase& c : {TCase{"", "Name:"}, TCase{"en", "Name:"}, TCase{"de", "Oberhaupt:"}, TCase{"fr", "Discordes"}}) {
        const std::string pdf = (dir_ / ("blank-" + c.Language + ".pdf")).string();
        std::vector<std::string> args = {"blank"};
        if (!c.Language.empty()) args.insert(args.end(), {"--language", c.Language});
        args.push_back(pdf);
        const TRun run = Run(args);
        ASSERT_EQ(run.Status, 0) << c.Language << ": " << run.Err;
        EXPECT_EQ(run.Err, "");
        const std::string info = PdfTool("pdfinfo", pdf);
        EXPECT_NE(info.find("\nPages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
        const std::string text = PdfTool("pdftotext", pdf, "-enc UTF-8");
        EXPECT_NE(text.find(c.Caption), std::string::npos) << c.Language << ": " << text;
        EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }), 0) << text;
    }
    const TRun unknown = Run({"blank", "--language", "xx", (dir_ / "xx.pdf").string()});
    EXPECT_EQ(unknown.Status, 1);
    EXPECT_EQ(unknown.Err, "Cannot paint a blank sheet in the language \"xx\": there is no translation for it.\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "xx.pdf"));
}

// A character with a portrait and notes: info shows them, and its sheet
// takes a second page.
TEST_F(Hcstool, PortraitAndNotesInInfoAndOnASecondPage) {
    const TRun info = Run({"info", Data("example-portrait-notes.hcs")});
    ASSERT_EQ(info.Status, 0) << info.Err;
    const auto j = nlohmann::json::parse(info.Out);
    EXPECT_EQ(j["portrait"]["mediaType"], "image/png");
    EXPECT_GT(j["portrait"]["bytes"].get<int>(), 100);
    EXPECT_EQ(j["notes"], "Born in Lyon, 1871.\n\xCE\x86\xCE\xB3\xCE\xB3\xCE\xB5\xCE\xBB\xCE\xBF\xCF\x82 \xC2\xB7 "
                          "\xD0\x90\xD0\xBD\xD0\xB3\xD0\xB5\xD0\xBB \xC2\xB7 \xE5\xA4\xA9\xE4\xBD\xBF \xC2\xB7 "
                          "\xD7\x9E\xD7\x9C\xD7\x90\xD7\x9A \xC2\xB7 \xD9\x85\xD9\x84\xD8\xA7\xD9\x83\n\n"
                          "Seeks the lost chorister & the key <under the bridge>.");
    EXPECT_EQ(j["skipped"], nlohmann::json::array());
    const TRun plain = Run({"info", Data("example.hcs")});
    const auto p = nlohmann::json::parse(plain.Out);
    EXPECT_EQ(p["portrait"], nullptr);
    EXPECT_EQ(p["notes"], "");

    const std::string pdf = (dir_ / "n.pdf").string();
    const TRun run = Run({"pdf", Data("example-portrait-notes.hcs"), pdf});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(PdfTool("pdfinfo", pdf).find("\nPages:           2\n"), std::string::npos);
    const std::string text = PdfTool("pdftotext", pdf, "-f 2 -l 2 -enc UTF-8");
    EXPECT_NE(text.find("Seeks the lost chorister & the key <under the bridge>."), std::string::npos) << text;
    EXPECT_EQ(PdfTool("pdftotext", pdf, "-f 1 -l 1 -enc UTF-8").find("Body Hits"), std::string::npos);

    // With --pencil the play values are boxes beside their maximum.
    const TRun pencil = Run({"pdf", "--pencil", Data("example-portrait-notes.hcs"), pdf});
    ASSERT_EQ(pencil.Status, 0) << pencil.Err;
    // pdftotext may join "/ 9" into "/9": compared without spaces.
    std::string first = PdfTool("pdftotext", pdf, "-f 1 -l 1 -enc UTF-8");
    first.erase(std::remove(first.begin(), first.end(), ' '), first.end());
    for (const char* shown : {"Essence", "/9", "BodyHits", "/8", "MindHits", "/18", "SoulHits", "/32"})
        EXPECT_NE(first.find(shown), std::string::npos) << shown << "\n" << first;
}

// With --fillable the sheet's values are form fields that another PDF
// reader (pypdf) reads back by their names, a name in any script whole.
TEST_F(Hcstool, FillableSheetHoldsItsValuesAsFormFields) {
    const std::string source = (dir_ / "n.hcs").string();
    std::string character = Slurp(Data("example.hcs"));
    const std::string name = "\xE1\xBC\x8C\xCE\xB3\xCE\xB3\xCE\xB5\xCE\xBB\xCE\xBF\xCF\x82 \xD0\x90\xD0\xBD\xD0\xB3\xD0\xB5\xD0\xBB "
                             "\xE5\xA4\xA9\xE4\xBD\xBF \xD7\x9E\xD7\x9C\xD7\x90\xD7\x9A \xF0\x9F\x98\x87 (Nathaniel)";
    ASSERT_NE(character.find("name=\"Nathaniel\""), std::string::npos);
    character.replace(character.find("name=\"Nathaniel\""), 16, "name=\"" + name + "\"");
    std::ofstream(source) << character;
    const std::string pdf = (dir_ / "n.pdf").string();
    const TRun run = Run({"pdf", "--fillable", source, pdf});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out + run.Err, "");
    EXPECT_NE(PdfTool("pdfinfo", pdf).find("\nPages:           1\n"), std::string::npos);

    const std::string fields = (dir_ / "fields.json").string();
    const std::string script =
        "import json, sys\n"
        "from pypdf import PdfReader\n"
        "fields = PdfReader(sys.argv[1]).get_fields() or {}\n"
        "json.dump({k: str(v.get('/V', '')) for k, v in fields.items() if v.get('/FT') == '/Tx'}, open(sys.argv[2], 'w'))\n";
    ASSERT_EQ(std::system(("/usr/bin/python3 -c " + Quote(script) + " " + Quote(pdf) + " " + Quote(fields)).c_str()), 0);
    const auto j = nlohmann::json::parse(Slurp(fields));
    EXPECT_EQ(j.size(), 19U) << j.dump();
    EXPECT_EQ(j["name"], name);
    EXPECT_EQ(j["superior"], "Blandine");
    EXPECT_EQ(j["word"], "Lucid Dreams");
    EXPECT_EQ(j["corporeal.forces"], "2");
    EXPECT_EQ(j["corporeal.strength"], "4");
    EXPECT_EQ(j["ethereal.intelligence"], "6");
    EXPECT_EQ(j["celestial.perception"], "8");
    EXPECT_EQ(j["essence"], "9");
    EXPECT_NE(j["memo.ethereal"].get<std::string>().find("Knowledge"), std::string::npos) << j.dump();

    // Without it, no form.
    const TRun plain = Run({"pdf", source, pdf});
    ASSERT_EQ(plain.Status, 0) << plain.Err;
    ASSERT_EQ(std::system(("/usr/bin/python3 -c " + Quote(script) + " " + Quote(pdf) + " " + Quote(fields)).c_str()), 0);
    EXPECT_EQ(Slurp(fields), "{}");
}

// A failed write of a PDF leaves the old one as it was, and no temporary file.
TEST_F(Hcstool, PdfThatCannotBeWrittenLeavesTheOldOne) {
    const std::string source = (dir_ / "n.hcs").string();
    std::ofstream(source) << Slurp(Data("example.hcs"));
    const std::string pdf = (dir_ / "n.pdf").string();
    const std::string sheet = "%PDF-1.4\n% an old sheet\n%%EOF\n";
    std::ofstream(pdf) << sheet;
    // The limit binds hcstool's stderr file as well: room for the message,
    // not for the document.
    const TRun failed = Run({"--prlimit", "--fsize=2000", "pdf", source, pdf});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err, "Cannot write PDF file \"" + pdf + "\": cannot write the temporary file: File too large.\n");
    EXPECT_EQ(Slurp(pdf), sheet);
    EXPECT_FALSE(std::filesystem::exists(dir_ / ".n.pdf.saving"));
}

// hcstool itself links no painting library; the command lines that paint go
// to its helper, and where the helper is missing they fail with a message
// that names it, while the commands that do not paint still work.
TEST_F(Hcstool, OnlyThePaintingHelperLoadsThePaintingLibraries) {
    const std::string libraries = (dir_ / "needed").string();
    ASSERT_EQ(std::system(("readelf -d " + Quote(HCSTOOL_PATH) + " >" + Quote(libraries)).c_str()), 0);
    const std::string dynamic = Slurp(libraries);
    EXPECT_NE(dynamic.find("libQt6Core"), std::string::npos) << dynamic;
    for (const char* painting : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libqpdf", "libjpeg"})
        EXPECT_EQ(dynamic.find(painting), std::string::npos) << painting << " in\n" << dynamic;

    // A copy of hcstool alone, with no helper beside it or where an install puts it.
    const std::filesystem::path alone = dir_ / "alone" / "bin" / "hcstool";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(HCSTOOL_PATH, alone);
    const std::string source = Data("example.hcs");
    const std::string pdf = (dir_ / "n.pdf").string();
    const std::string cast = (dir_ / "cast").string();
    std::filesystem::create_directories(cast);
    const auto runAlone = [&](const std::string& arguments) {
        const std::string command = Quote(alone.string()) + " " + arguments + " >" + Quote((dir_ / "out").string()) +
                                    " 2>" + Quote((dir_ / "err").string());
        const int raw = std::system(command.c_str());
        return TRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
    };
    const std::string missing = "hcstool: the sheet's painter " + (dir_ / "alone" / "libexec").string() +
                                "/halvane-character-sheet/hcstool-paint could not be started: No such file or directory\n";
    for (const std::string& paints : {"pdf " + Quote(source) + " " + Quote(pdf), "blank " + Quote(pdf),
                                      "random --seed 1 --count 2 --pdf " + Quote(cast),
                                      "random --seed 1 --count 2 --roster=" + Quote(pdf) + " " + Quote(cast)}) {
        const TRun run = runAlone(paints);
        EXPECT_EQ(run.Status, 1) << paints;
        EXPECT_EQ(run.Err, missing) << paints;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << paints;
        EXPECT_TRUE(std::filesystem::is_empty(cast)) << paints;
    }
    EXPECT_EQ(runAlone("info " + Quote(source)).Status, 0);
    EXPECT_EQ(runAlone("roster " + Quote((dir_ / "alone").string())).Status, 0);
    const TRun random = runAlone("random --seed 1 --count 2 " + Quote(cast));
    EXPECT_EQ(random.Status, 0) << random.Err;
    EXPECT_FALSE(std::filesystem::is_empty(cast));
}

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

// A roster the user may not write is refused before anything is written,
// also when the program is run by an ordinary user (CI runs as root, for
// whom every file is writable).
TEST_F(Hcstool, RandomRefusesARosterTheUserMayNotWrite) {
    const std::string cast = (dir_ / "new" / "cast").string();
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

} // namespace
