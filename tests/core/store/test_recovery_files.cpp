// Where recovery copies live, what a copy records beside the character, and
// the fingerprint that tells a save the file changed under the window.

#include "StoreTestSupport.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uRecoveryFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

using namespace halvane;
using namespace halvane::test;

TEST(RecoveryFolder, FollowsTheStateFolderOrHome) {
    EXPECT_EQ(StateFolder("/tmp/state", "/home/ann"), "/tmp/state");
    EXPECT_EQ(StateFolder(nullptr, "/home/ann"), "/home/ann/.local/state");
    struct Case {
        const char* state;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/tmp/state", "/home/ann", "/tmp/state/halvane-character-sheet/recovery"},
        {nullptr, "/home/ann", "/home/ann/.local/state/halvane-character-sheet/recovery"},
        {"", "/home/ann", "/home/ann/.local/state/halvane-character-sheet/recovery"},
        // A relative value is to be ignored; it would name a folder below
        // wherever the program was started.
        {"state", "/home/ann", "/home/ann/.local/state/halvane-character-sheet/recovery"},
        {"/tmp/state", nullptr, "/tmp/state/halvane-character-sheet/recovery"},
        {nullptr, nullptr, ""},
        {nullptr, "relative/home", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecoveryFolder(c.state, c.home), c.expected)
            << "XDG_STATE_HOME=" << (c.state ? c.state : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
}

TEST(RecoveryInfo, KeepsEveryFieldThroughItsText) {
    TRecoveryInfo info;
    info.SourceFile = "/home/ann/odd\\name\nwith = signs\r.hcs";
    info.Source = {true, 2049, 1234567, 4321, 1'700'000'000'123'456'789};
    info.SavedAt = 1'700'000'100;
    const auto back = ParseRecoveryInfo(FormatRecoveryInfo(info));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, info);

    TRecoveryInfo unsourced;
    unsourced.SavedAt = 42;
    const auto none = ParseRecoveryInfo(FormatRecoveryInfo(unsourced));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(*none, unsourced);
    EXPECT_FALSE(none->Source.Exists);
}

TEST(RecoveryInfo, RefusesWhatIsNoRecord) {
    for (const char* text : {"", "source=/a.hcs\n", "saved-at=soon\n", "saved-at=12x\n", "just a line\n",
                             "saved-at=1\nsource=bad\\escape\n", "saved-at=1\nsource-size=-3\n"})
        EXPECT_FALSE(ParseRecoveryInfo(text).has_value()) << text;
    // A source that is not an absolute file name a system call takes: read
    // against the current folder, or longer than any file's name may be.
    struct Case {
        const char* what;
        std::string source;
        bool taken;
    };
    static constexpr char WithNul[] = "/home/ann/a.hcs\0/etc/passwd";
    for (const Case& c : {Case{"relative", "../../../../etc/passwd", false},
                          Case{"relative without dots", "home/ann/a.hcs", false},
                          Case{"at the bound", "/" + std::string(MaxSourceLength - 1, 'a'), true},
                          Case{"one byte past the bound", "/" + std::string(MaxSourceLength, 'a'), false},
                          Case{"1 MB", "/" + std::string(1024 * 1024, 'a'), false},
                          Case{"with a NUL", std::string(WithNul, sizeof WithNul - 1), false}}) {
        const auto info = ParseRecoveryInfo("saved-at=1\nsource=" + c.source + "\n");
        EXPECT_EQ(info.has_value(), c.taken) << c.what;
        if (info) {
            EXPECT_EQ(info->SourceFile, c.source) << c.what;
        }
    }
    // A later version's keys are no reason to give up a copy; a fingerprint
    // with a part missing is none.
    const auto later = ParseRecoveryInfo("saved-at=5\nsource=/a.hcs\nsource-size=3\ncolour=blue\n");
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->SourceFile, "/a.hcs");
    EXPECT_FALSE(later->Source.Exists);
}

TEST(FileFingerprint, TellsEveryKindOfChange) {
    TScratchFolder folder;
    const std::string file = folder.File("a.hcs");
    EXPECT_FALSE(FingerprintOf(file).Exists);
    WriteFile(file, "first");
    const TFileFingerprint loaded = FingerprintOf(file);
    ASSERT_TRUE(loaded.Exists);
    EXPECT_EQ(loaded.Size, 5u);
    EXPECT_FALSE(ChangedSince(loaded, FingerprintOf(file)));

    // Written in place with the same size, only the time tells.
    struct timespec times[2] = {{0, UTIME_OMIT}, {loaded.ModifiedNs / 1'000'000'000 + 7, 0}};
    WriteFile(file, "other");
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_TRUE(ChangedSince(loaded, FingerprintOf(file)));

    // Replaced by another file of the same size and time, as a save or a
    // sync folder does: the inode tells.
    const TFileFingerprint before = FingerprintOf(file);
    ReplaceFileSafely(file, "third");
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_TRUE(ChangedSince(before, FingerprintOf(file)));

    // Nothing to overwrite: a file never known, or one gone.
    EXPECT_FALSE(ChangedSince(TFileFingerprint{}, FingerprintOf(file)));
    std::filesystem::remove(file);
    EXPECT_FALSE(ChangedSince(before, FingerprintOf(file)));
}

TEST(RecoveryInfo, SourceNewerThanCopyComparesWithTheCopysTime) {
    TScratchFolder folder;
    const std::string file = folder.File("a.hcs");
    WriteFile(file, "x");
    const TFileFingerprint now = FingerprintOf(file);
    const std::int64_t written = now.ModifiedNs / 1'000'000'000;
    TRecoveryInfo info{file, now, written + 60};
    EXPECT_FALSE(SourceNewerThanCopy(info, now));
    info.SavedAt = written - 60;
    EXPECT_TRUE(SourceNewerThanCopy(info, now));
    EXPECT_FALSE(SourceNewerThanCopy(info, TFileFingerprint{}));
    info.SourceFile.clear();
    EXPECT_FALSE(SourceNewerThanCopy(info, now));
}
