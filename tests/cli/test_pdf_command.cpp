// pdf: a character's sheet painted into a PDF file; and the help and usage
// of the build that paints, in every language it speaks.

#include "CommandRun.h"
#include "PdfChecks.h"

#include "app/uLanguageFiles.h"
#include "cli/uSheetPdf.h"

#include <QString>

namespace halvane::test {
namespace {

class PdfCommand : public CommandTest {
protected:
    static TRun Paint(const std::vector<std::string>& args) { return RunHcstool(args, &SheetPdfPainter()); }
};

// A PDF never takes the place of a character: not of the one it is made
// from, however it is named, nor of any other. Over an old PDF it is
// written (a failed write: see the tests that start the program).
TEST_F(PdfCommand, NeverReplacesACharacter) {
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
        const TRun run = Paint({"pdf", source, k.Target});
        EXPECT_EQ(run.Status, 1) << k.Target;
        EXPECT_EQ(run.Out, "") << k.Target;
        EXPECT_EQ(run.Err, "Cannot write PDF file \"" + k.Target + "\": " + k.Why + "\n") << k.Target;
    }
    EXPECT_EQ(Slurp(source), character);
    EXPECT_EQ(Slurp(other), Slurp(Data("match/mortal-two-vessels.hcs")));

    const std::string pdf = (dir_ / "n.pdf").string();
    std::ofstream(pdf) << "%PDF-1.4\n% an old sheet\n%%EOF\n";
    const TRun replaced = Paint({"pdf", source, pdf});
    EXPECT_EQ(replaced.Status, 0) << replaced.Err;
    EXPECT_EQ(replaced.Out + replaced.Err, "");
    EXPECT_TRUE(IsOnePageA4(PdfInfo(pdf))) << PdfInfo(pdf);
}

// The sheet shows the character as loaded: what the file held and the
// character lost is listed on stderr, as info lists it, and the PDF is
// written all the same, with status 0.
TEST_F(PdfCommand, TellsWhatTheCharacterLost) {
    const std::string source = Data("match/mortal-two-vessels.hcs");
    const std::string pdf = (dir_ / "mortal.pdf").string();
    const TRun run = Paint({"pdf", source, pdf});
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
        const TRun titled = Paint({"pdf", named, pdf});
        EXPECT_EQ(titled.Status, 0) << titled.Err;
        EXPECT_EQ(titled.Err, "");
        EXPECT_EQ(PdfInfo(pdf).rfind("Title:           " + std::string(title) + "\n", 0), 0u) << PdfInfo(pdf);
    }
}

// What the file holds reaches the terminal escaped in pdf's list, as it does
// in info's and check's.
TEST_F(PdfCommand, ListsWhatTheFileHoldsEscaped) {
    const std::string csi = "\xC2\x9B", rlo = "\xE2\x80\xAE";
    std::string text = Slurp(Data("example.hcs"));
    const auto replace = [&text](const std::string& what, const std::string& with) {
        ASSERT_NE(text.find(what), std::string::npos) << what;
        text.replace(text.find(what), what.size(), with);
    };
    replace("<Skills>", "<Skills><Skill description=\"Jug" + csi + "2Jgling\" level=\"1\"/>");
    replace("</Character>", "<Notes" + rlo + "/></Character>");
    const std::string file = (dir_ / "marked.hcs").string();
    std::ofstream(file, std::ios::binary) << text;
    const TRun pdf = Paint({"pdf", file, (dir_ / "marked.pdf").string()});
    EXPECT_EQ(pdf.Status, 0) << pdf.Err;
    EXPECT_EQ(pdf.Err, "hcstool: the sheet leaves out what " + file +
                           " holds that is unknown to this program or could not be read:\n"
                           "    skill \"Jug\\u009B2Jgling\"\n    element <Notes\\u202E> in Character\n");
}

struct THelpCase {
    const char* Language;  // "" for English
    const char* File;
};

class HelpWithPainter : public ::testing::TestWithParam<THelpCase> {
protected:
    void TearDown() override { UnloadTranslations(); }
};

// The help, written from what the commands declare, reads as it always has,
// in each language: the files hold what hcstool printed before its commands
// were declared.
TEST_P(HelpWithPainter, ReadsAsItAlwaysHas) {
    const std::string language = GetParam().Language;
    if (!language.empty()) {
        ASSERT_EQ(LoadTranslations({language}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}).toStdString(), language);
    }
    const std::string expected = Slurp(std::string(HALVANE_TEST_DATA_DIR) + "/cli/" + GetParam().File);
    ASSERT_NE(expected, "");
    const TRun run = RunHcstool({"--help"}, &SheetPdfPainter());
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpWithPainter,
                         ::testing::Values(THelpCase{"", "help.txt"}, THelpCase{"de", "help-de.txt"},
                                           THelpCase{"fr", "help-fr.txt"}),
                         [](const auto& info) { return std::string(*info.param.Language ? info.param.Language : "en"); });

// With the painter the usage lists pdf, and --roster takes its value.
TEST(UsageWithPainter, ListsPdfAndRefusesAnEmptyRoster) {
    const TRun run = RunHcstool({"random", "--roster", "", "/dev/null/out"}, &SheetPdfPainter());
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "hcstool: --roster takes a file name\n"
                       "usage:\n"
                       "  hcstool info FILE\n"
                       "  hcstool resave IN OUT\n"
                       "  hcstool export --json IN [OUT]\n"
                       "  hcstool import IN.json OUT\n"
                       "  hcstool pdf [--pencil] [--fillable] IN OUT.pdf\n"
                       "  hcstool blank [--language LANG] OUT.pdf\n"
                       "  hcstool check FILE... [--json]\n"
                       "  hcstool roster DIR [--json|--csv]\n"
                       "  hcstool random [OPTIONS] OUT\n"
                       "  hcstool grant --points N [--note TEXT] [--date YYYY-MM-DD] FILE...\n"
                       "  hcstool diff A B [--json]\n"
                       "  hcstool --help | --version\n");
}

} // namespace
} // namespace halvane::test
