// Files made from a character: telling a character file from any other, and
// writing a PDF that never replaces a character.

#include "CaseNames.h"
#include "StoreTestSupport.h"
#include "core/store/uHalvaneExportFiles.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace halvane;
using halvane::test::DataPath;
using halvane::test::ReadFile;
using halvane::test::TScratchFolder;
using halvane::test::WriteFile;

namespace {

// The user and group id the tests drop to when run as root, so that file permissions apply to them
// as they do to an ordinary user.
constexpr uid_t Nobody = 65534;

// Enough of a PDF's start and end for the store, which never looks inside.
const std::string OldPdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n";
// Differs from OldPdf, so the folder's contents afterwards show whether the target was replaced or
// kept.
const std::string NewPdf = "%PDF-1.4\n% the new sheet\n%%EOF\n";

// The saved text of a minimal character with the given name, concept 5 and one granted vessel. It
// is used both to make character files and as their expected contents after a refused write.
std::string Character(const std::string& name) {
    auto c = std::make_unique<THalvaneCharacter>();
    c->Concept = 5;
    c->Name = name;
    auto& body = c->Resources.Append(std::make_unique<TVessel>());
    body.Name = "Body";
    body.Granted = true;
    return THalvaneXMLDAO().SaveToString(*c);
}

// Widens each byte to two, with the zero byte after it for little-endian and before it for
// big-endian. For example, "<C" becomes '<',0,'C',0 little-endian. This is only right for ASCII
// input, which every caller here gives.
std::string Utf16(const std::string& ascii, bool littleEndian) {
    std::string out;
    for (const char c : ascii) out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return out;
}

// ------------------------------------------------------------ what holds a character

struct TContentCase {
    // What names the case, Bytes is the whole file, and Character is whether HoldsCharacter must
    // answer yes.
    const char* What;
    std::string Bytes;
    bool Character;
};

class ExportHoldsCharacter : public ::testing::TestWithParam<TContentCase> {};

// The answer depends on the root element alone. Its name must be exactly Character, case included,
// found past a byte order mark, a declaration, comments and a doctype. Damage after the root's
// start tag does not change the answer.
TEST_P(ExportHoldsCharacter, ByTheRootElement) {
    TScratchFolder folder;
    const std::string file = folder.File("target");
    WriteFile(file, GetParam().Bytes);
    EXPECT_EQ(HoldsCharacter(file), GetParam().Character);
}

// An encoding nothing converts and a file cut short inside the root both still yield yes. The name
// inside a comment, below another root, or in lower case yields no.
INSTANTIATE_TEST_SUITE_P(
    Contents, ExportHoldsCharacter,
    ::testing::Values(
        TContentCase{"AsTheStoreSavesIt", Character("Uriel"), true},
        TContentCase{"IndentedWithADeclaration", ReadFile(DataPath("example-indented.hcs")), true},
        TContentCase{"AfterBomDeclarationCommentAndDoctype",
                     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<!-- <Sheet/> -->\n"
                     "<!DOCTYPE Character [<!ENTITY e \"\xE9\">]>\n<Character Name=\"Ren\xE9\"/>",
                     true},
        TContentCase{"InShiftJis",
                     "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><Character Name=\"\x83\x5C\x83\x93\"/>", true},
        TContentCase{"InUtf16WithBom", "\xFF\xFE" + Utf16("<Character Name=\"Uriel\"/>", true), true},
        TContentCase{"InUtf16BigEndianWithoutBom",
                     Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Character/>", false), true},
        // UTF-7 spells "<" as "+ADw-": only the declared encoding shows the root.
        TContentCase{"InUtf7", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>+ADw-Character name+AD0AIg-Uriel+ACIALwA+-",
                     true},
        TContentCase{"InAnEncodingNoOneConverts",
                     "<?xml version=\"1.0\" encoding=\"x-nothing-known\"?><Character/>", true},
        TContentCase{"CutShortInsideTheRoot", "<Character Name=\"Uriel\"><Resources><Skill Na", true},
        TContentCase{"BrokenFurtherOn", "<Character><Name></Nmae></Character>", true},
        TContentCase{"APdf", OldPdf, false},
        TContentCase{"AnotherRoot", "<?xml version=\"1.0\"?><Characters><Character/></Characters>", false},
        TContentCase{"TheNameInLowerCase", "<character/>", false},
        TContentCase{"TheNameOnlyInAComment", "<!-- <Character/> --><Sheet/>", false},
        TContentCase{"PlainText", "Uriel, Seraph of Dreams\n", false},
        TContentCase{"Empty", "", false}),
    test::NameCasesBy(&TContentCase::What));

// ------------------------------------------------------------ writing a PDF

struct TTargetCase {
    // What names the case in test output; the other fields are used by NeverReplacesACharacter in
    // the order they appear.
    const char* What;
    // Makes the target in the folder and returns the name to write to;
    // sets the character file the PDF is made from, if any.
    std::function<std::string(TScratchFolder&, std::string& characterFile)> Make;
    // Empty when the PDF must be written; otherwise a part of the message.
    std::string Refused;
    // What the folder holds afterwards, and which file holds what.
    std::string Listing;
    // File names a file in the folder whose bytes must equal Contents afterwards; it is empty when
    // no file is checked.
    std::string File;
    std::string Contents;
};

class ExportPdfTarget : public ::testing::TestWithParam<TTargetCase> {};

// Each case builds its target and calls WritePdfFile. It then checks the message, the whole folder
// listing (so that no temporary file may remain) and the contents of one file.
TEST_P(ExportPdfTarget, NeverReplacesACharacter) {
    const TTargetCase& k = GetParam();
    TScratchFolder folder;
    std::string characterFile;
    // Make may leave characterFile empty, in which case WritePdfFile is told of no source
    // character.
    const std::string target = k.Make(folder, characterFile);
    std::string message;
    try {
        WritePdfFile(target, NewPdf, characterFile);
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    if (k.Refused.empty()) {
        EXPECT_EQ(message, "");
    } else {
        // rfind with position 0 only looks for a match at the start, so this checks that the
        // message begins with the prefix naming the target as it was given.
        EXPECT_EQ(message.rfind("Cannot write PDF file \"" + target + "\": ", 0), 0u) << message;
        EXPECT_NE(message.find(k.Refused), std::string::npos) << message;
    }
    EXPECT_EQ(folder.Listing(), k.Listing);
    if (!k.File.empty()) {
        EXPECT_EQ(ReadFile(folder.File(k.File)), k.Contents);
    }
}

// Every refusal ends with this, telling the user that nothing reached the disk.
const std::string Refusal = "; nothing was written.";
// TheSource is the refusal when the target is the very file the sheet comes from, however it is
// named; ACharacter is the refusal for any other character file.
const std::string TheSource = "it is the character file the sheet is made from" + Refusal;
const std::string ACharacter = "it holds a character, and a PDF never replaces a character file" + Refusal;

// The character the PDF is made from, as n.hcs.
std::string MakeSource(TScratchFolder& f, std::string& characterFile) {
    // Returns the same name it stores, so a case can use MakeSource alone to aim the PDF at the
    // source itself.
    characterFile = f.File("n.hcs");
    WriteFile(characterFile, Character("Uriel"));
    return characterFile;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ExportPdfTarget,
    ::testing::Values(
        TTargetCase{"ANewFile",
                    [](TScratchFolder& f, std::string& source) {
                        // The PDF goes beside the source under a new name where nothing stands
                        // yet.
                        MakeSource(f, source);
                        return f.File("n.pdf");
                    },
                    "", "n.hcs;n.pdf;", "n.pdf", NewPdf},
        TTargetCase{"AnOldPdfIsReplaced",
                    [](TScratchFolder& f, std::string& source) {
                        MakeSource(f, source);
                        // An old PDF holds no character, so it may be replaced.
                        WriteFile(f.File("n.pdf"), OldPdf);
                        return f.File("n.pdf");
                    },
                    "", "n.hcs;n.pdf;", "n.pdf", NewPdf},
        // The limit of a character file is no limit of what a PDF may replace.
        TTargetCase{"AnOldPdfLargerThanAnyCharacter",
                    [](TScratchFolder& f, std::string&) {
                        WriteFile(f.File("big.pdf"), OldPdf);
                        // The file grows one byte past the largest character file the store
                        // accepts, and the new bytes are zeros; it must still be replaced.
                        std::filesystem::resize_file(f.File("big.pdf"), THalvaneXMLDAO::MaxFileSize + 1);
                        return f.File("big.pdf");
                    },
                    "", "big.pdf;", "big.pdf", NewPdf},
        TTargetCase{"TheCharacterFileItself", MakeSource, TheSource, "n.hcs;", "n.hcs", Character("Uriel")},
        TTargetCase{"TheCharacterFileThroughALink",
                    [](TScratchFolder& f, std::string& source) {
                        MakeSource(f, source);
                        // A relative link is read from the link's own folder, so link.pdf leads to
                        // n.hcs. The link stays and the source is untouched.
                        std::filesystem::create_symlink("n.hcs", f.File("link.pdf"));
                        return f.File("link.pdf");
                    },
                    TheSource, "link.pdf;n.hcs;", "n.hcs", Character("Uriel")},
        TTargetCase{"TheCharacterFileSpelledOtherwise",
                    [](TScratchFolder& f, std::string& source) {
                        MakeSource(f, source);
                        std::filesystem::create_directory(f.File("sub"));
                        // This spelling, through a folder and back, names n.hcs itself: the
                        // refusal must compare the file, not the text of its name.
                        return f.File("sub/.././n.hcs");
                    },
                    TheSource, "n.hcs;sub;", "n.hcs", Character("Uriel")},
        TTargetCase{"TheCharacterFileThroughAHardLink",
                    [](TScratchFolder& f, std::string& source) {
                        MakeSource(f, source);
                        // A hard link is the same file under another name, so it is refused as the
                        // source and still holds the character afterwards.
                        std::filesystem::create_hard_link(f.File("n.hcs"), f.File("other-name"));
                        return f.File("other-name");
                    },
                    TheSource, "n.hcs;other-name;", "other-name", Character("Uriel")},
        TTargetCase{"AnotherCharacter",
                    [](TScratchFolder& f, std::string& source) {
                        MakeSource(f, source);
                        // A character other than the source is refused with ACharacter, because it
                        // holds a character.
                        WriteFile(f.File("b.hcs"), Character("Blandine"));
                        return f.File("b.hcs");
                    },
                    ACharacter, "b.hcs;n.hcs;", "b.hcs", Character("Blandine")},
        // Whatever its name, and with no character file named at all.
        TTargetCase{"ALinkToACharacterNamedLikeAPdf",
                    [](TScratchFolder& f, std::string&) {
                        WriteFile(f.File("b.hcs"), Character("Blandine"));
                        // Only the contents tell the store that b.pdf leads to a character: the
                        // link is followed, and what it reaches is read.
                        std::filesystem::create_symlink("b.hcs", f.File("b.pdf"));
                        return f.File("b.pdf");
                    },
                    ACharacter, "b.hcs;b.pdf;", "b.hcs", Character("Blandine")},
        TTargetCase{"AFolder",
                    [](TScratchFolder& f, std::string& source) {
                        MakeSource(f, source);
                        // A folder is refused; the message only needs to contain the word folder.
                        std::filesystem::create_directory(f.File("taken"));
                        return f.File("taken");
                    },
                    "folder", "n.hcs;taken;", "", ""},
        TTargetCase{"InAFolderThatDoesNotExist",
                    [](TScratchFolder& f, std::string& source) {
                        MakeSource(f, source);
                        // The parent folder does not exist; the message carries the system's text
                        // for that error and nothing is made.
                        return f.File("missing/n.pdf");
                    },
                    "No such file or directory", "n.hcs;", "", ""}),
    test::NameCasesBy(&TTargetCase::What));

TEST(ExportPdf, NoFileNamedIsRefused) {
    // An empty target name is refused with a runtime_error.
    EXPECT_THROW(WritePdfFile("", NewPdf, ""), std::runtime_error);
}

// Runs work in a child that has given up root, as an ordinary user would run
// it: root may read any file. Returns work's answer, or "skip" when root
// cannot drop its rights.
std::string AsOrdinaryUser(const std::function<std::string()>& work) {
    // When not running as root, permissions already apply to this process, so the work runs here.
    if (::geteuid() != 0) return work();
    int channel[2];
    // The child's answer comes back through the pipe, because after fork the child's memory is its
    // own.
    if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Groups must go first, then the group id, and the user id last: once the user id is
        // Nobody the process may no longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(77);
        const std::string answer = work();
        // A partial write exits with 1, which the check on the exit status below reports.
        const ssize_t written = ::write(channel[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string answer;
    char chunk[512];
    // Reads until end of file, which comes only once every write end is closed: the parent closed
    // its own above, and the child's closes when it exits.
    for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, static_cast<std::size_t>(got));
    ::close(channel[0]);
    // waitpid reaps the child; a child killed by a signal fails the expectation on its status.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return "skip";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return answer;
}

// A file that may be written but not read could hold a character: not
// knowing is no reason to replace it.
TEST(ExportPdf, AFileThatCannotBeReadIsNotReplaced) {
    // As root, the folder and the file are given to Nobody so that the child owns them. Mode 0200
    // then lets the owner write the file but not read it.
    TScratchFolder folder;
    const std::string file = folder.File("secret.hcs");
    WriteFile(file, Character("Uriel"));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.File("").c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(::chown(file.c_str(), Nobody, Nobody), 0);
    }
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    const std::string message = AsOrdinaryUser([&file] {
        try {
            WritePdfFile(file, NewPdf, "");
            return std::string("written");
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
    });
    if (message == "skip") GTEST_SKIP() << "running as root, and cannot drop to user " << Nobody;
    // Refused because the file could not be opened to read, with the system's reason in
    // parentheses.
    EXPECT_EQ(message, "Cannot write PDF file \"" + file +
                           "\": it could not be read to make sure it holds no character (cannot open the file: "
                           "Permission denied); nothing was written.");
    // Reading is allowed again so that the test itself can check that the file kept its character.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(file), Character("Uriel"));
    // Nothing else was made in the folder.
    EXPECT_EQ(folder.Listing(), "secret.hcs;");
}

} // namespace

namespace {

// True only when fstat succeeds on fd and finds a folder.
bool IsFolderFd(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

// The PDF is in place when only the folder's flush fails: the message must
// not claim that nothing was written.
TEST(ExportPdf, AFolderThatCannotBeFlushedIsReportedAsWritten) {
    // Only the flush of the folder fails, after the PDF has been put in place.
    TScratchFolder folder;
    const std::string file = folder.File("sheet.pdf");
    WriteFile(file, OldPdf);
    // FileCalls() is the table of system calls the store goes through. The copy is put back before
    // any check, so later tests use the real calls.
    const TFileCalls saved = FileCalls();
    // The comma sets errno to EIO and yields -1, as a failing system call does; the file's own
    // flush goes to the real call.
    FileCalls().Fsync = [](int fd) { return IsFolderFd(fd) ? (errno = EIO, -1) : SystemFileCalls().Fsync(fd); };
    std::string message;
    try {
        WritePdfFile(file, NewPdf, "");
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    FileCalls() = saved;
    // The message says the PDF was written and why it may not be on disk yet, and the file does
    // hold the new bytes.
    EXPECT_EQ(message, "Wrote PDF file \"" + file +
                           "\", but its folder could not be flushed to disk (Input/output error), so it may not be "
                           "safe on disk yet.");
    EXPECT_EQ(ReadFile(file), NewPdf);
}

} // namespace
