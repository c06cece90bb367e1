// random with sheets: --pdf paints each character's sheet next to its file,
// --roster every sheet into one PDF; neither replaces anything, and a roster
// that cannot be written is refused before the first character is.

#include "CommandRun.h"
#include "PdfChecks.h"

#include "cli/uSheetPdf.h"

#include <set>

namespace halvane::test {
namespace {

class RandomSheets : public CommandTest {
protected:
    static TRun Paint(const std::vector<std::string>& args) { return RunHcstool(args, &SheetPdfPainter()); }
};

// --pdf writes each sheet next to its character; --roster every sheet into
// one PDF, a page each.
TEST_F(RandomSheets, WritesSheetsAndARoster) {
    const std::filesystem::path cast = dir_ / "cast";
    const std::string roster = (dir_ / "roster.pdf").string();
    const TRun run = Paint({"random", "--seed", "5", "--count", "3", "--pdf", "--roster", roster, cast.string()});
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
    ASSERT_EQ(Paint({"random", "--seed", "5", "--pdf", single}).Status, 0);
    EXPECT_TRUE(IsOnePageA4(PdfInfo((dir_ / "one.pdf").string())));
}

// Nothing random writes replaces what stands at a name, a link that leads
// nowhere included: in a folder each character takes the first number free
// for its file and its sheet alike.
TEST_F(RandomSheets, NeverReplacesAFileOrALinkWithASheet) {
    const std::filesystem::path cast = dir_ / "cast";
    std::filesystem::create_directories(cast);
    std::ofstream(cast / "Ada.pdf") << "an old sheet";
    std::filesystem::create_symlink(dir_ / "nowhere.pdf", cast / "Ada 2.pdf");
    std::ofstream(cast / "Ada 3.hcs") << "not a character";
    const TRun run = Paint({"random", "--seed", "9", "--count", "2", "--pdf", "--name", "Ada", cast.string()});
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
        const TRun single = Paint({"random", "--seed", "9", "--pdf", out});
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
TEST_F(RandomSheets, ChecksTheRosterBeforeWritingAnything) {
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
        const TRun run = Paint(args);
        EXPECT_EQ(run.Status, 1) << c.What << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << c.What;
        EXPECT_EQ(run.Err.rfind("Cannot write PDF file \"" + c.Roster + "\": ", 0), 0u) << c.What << ": " << run.Err;
        EXPECT_NE(run.Err.find(c.Why), std::string::npos) << c.What << ": " << run.Err;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "new")) << c.What;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "one.hcs")) << c.What;
        EXPECT_TRUE(std::filesystem::is_empty(dir_ / "made")) << c.What;
    }
    EXPECT_EQ(Slurp(dir_ / "party.pdf"), character);

    // In the folder of the run, the roster keeps its name from the characters.
    const std::filesystem::path folder = dir_ / "made";
    const TRun run = Paint({"random", "--seed", "3", "--count", "2", "--pdf", "--name", "Ada", "--roster",
                          (folder / "Ada.pdf").string(), folder.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("seed 3: " + (folder / "Ada 2.hcs").string())) << run.Out;
    EXPECT_NE(PdfInfo((folder / "Ada.pdf").string()).find("\nPages:           2\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "Ada.hcs"));
}

} // namespace
} // namespace halvane::test
