// The recovery folder's checks (a folder of the user's own, no links, closed
// to others; used through the folder that was checked), the copies' locks
// with and without file locking, and the process marks that stand in for a
// lock where the file system has none.

#include "StoreTestSupport.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uPathForMessage.h"
#include "core/store/uRecoveryFiles.h"
#include "core/store/uRecoveryFolder.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace halvane;
using namespace halvane::test;
namespace fs = std::filesystem;

namespace {

constexpr uid_t Player = 3001;  // whose unsaved work is at stake
constexpr uid_t Other = 3002;   // another user of the same machine

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

uid_t OwnerOf(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : static_cast<uid_t>(-1);
}

void MakeFolder(const std::string& path, uid_t owner, mode_t mode) {
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
    ASSERT_EQ(::chown(path.c_str(), owner, owner), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// What work() answers when run as user uid, in a process of its own; only
// root can take another user's place.
std::string RunAs(uid_t uid, const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string answer = "cannot become the user";
        if (::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 && ::setresuid(uid, uid, uid) == 0)
            answer = work();
        (void)!::write(channel[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

std::string OpenAnswer(const std::string& state) {
    try {
        return TRecoveryFolder::Open(state, RecoveryBelowState, true) ? "opened" : "none";
    } catch (const std::exception& e) {
        return std::string("refused: ") + e.what();
    }
}

// A file system that cannot lock files, as NFS without its lock daemon.
class TNoFileLocks {
public:
    TNoFileLocks() {
        FileCalls().Flock = [](int, int) {
            errno = ENOLCK;
            return -1;
        };
    }
    ~TNoFileLocks() { FileCalls() = saved_; }
    TNoFileLocks(const TNoFileLocks&) = delete;
    TNoFileLocks& operator=(const TNoFileLocks&) = delete;

private:
    TFileCalls saved_ = FileCalls();
};

} // namespace

// ------------------------------------------------------------ the folder

TEST(RecoveryFolderChecks, MakesWhatIsMissingForTheUserAloneAndNarrowsItsOwn) {
    TScratchFolder scratch;
    const std::string state = scratch.File("state/deeper");
    const std::string own = state + "/halvane-character-sheet", recovery = own + "/recovery";

    EXPECT_EQ(TRecoveryFolder::Open(state, RecoveryBelowState, false), nullptr);
    EXPECT_FALSE(fs::exists(scratch.File("state"))) << "looking made something";

    const auto folder = TRecoveryFolder::Open(state, RecoveryBelowState, true);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Path(), recovery);
    for (const std::string& made : {scratch.File("state"), state, own, recovery}) {
        EXPECT_EQ(ModeOf(made), 0700u) << made;
        EXPECT_EQ(OwnerOf(made), ::geteuid()) << made;
    }

    // An old version's folders, or a umask of 000: the user's own, narrowed.
    ASSERT_EQ(::chmod(own.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(recovery.c_str(), 0755), 0);
    ASSERT_NE(TRecoveryFolder::Open(state, RecoveryBelowState, false), nullptr);
    EXPECT_EQ(ModeOf(own), 0755u) << "others may no longer put anything in it";
    EXPECT_EQ(ModeOf(recovery), 0700u);
    // What the user took away from the owner stays taken.
    ASSERT_EQ(::chmod(recovery.c_str(), 0500), 0);
    ASSERT_NE(TRecoveryFolder::Open(state, RecoveryBelowState, false), nullptr);
    EXPECT_EQ(ModeOf(recovery), 0500u);
    ASSERT_EQ(::chmod(recovery.c_str(), 0700), 0);
}

// A folder swapped for a link after the check changes nothing: the store's
// calls reach the folder that was checked, wherever it went, and messages
// name that folder by its path.
TEST(RecoveryFolderChecks, UsesTheFolderItCheckedWhateverStandsAtItsNameLater) {
    TScratchFolder scratch;
    const auto folder = TRecoveryFolder::Open(scratch.File("state"), RecoveryBelowState, true);
    ASSERT_NE(folder, nullptr);
    const std::string recovery = folder->Path(), moved = scratch.File("state/halvane-character-sheet/moved");
    const std::string elsewhere = scratch.File("elsewhere");
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0777), 0);
    ASSERT_EQ(::rename(recovery.c_str(), moved.c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), recovery.c_str()), 0);

    ReplaceFileSafely(folder->PathOf("a.info"), "kept", TReplaceOptions{.FollowLinks = false});
    EXPECT_EQ(ReadFile(moved + "/a.info"), "kept");
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_EQ(folder->Names(), std::vector<std::string>{"a.info"});
    EXPECT_EQ(folder->ForMessage("cannot write \"" + folder->PathOf("a.info") + "\": full"),
              "cannot write \"" + recovery + "/a.info\": full");

    // Removing a link removes the link; what it leads to stays.
    const std::string precious = scratch.File("precious.hcs");
    WriteFile(precious, "mine");
    ASSERT_EQ(::symlinkat(precious.c_str(), folder->Descriptor(), "b.hcs"), 0);
    folder->Remove("b.hcs");
    folder->Remove("a.info");
    EXPECT_TRUE(folder->Names().empty());
    EXPECT_EQ(ReadFile(precious), "mine");
}

// What another user controls is refused, as the player meets it: run as one
// unprivileged user while another owns the folder both may write.
struct TUnsafeCase {
    std::string What;
    // Plants it; answers the folder the message must name.
    std::function<std::string(const std::string& state, const std::string& shared)> Plant;
    std::string Words;  // what the message says is wrong
};

class RecoveryFolderRefuses : public ::testing::TestWithParam<TUnsafeCase> {};

TEST_P(RecoveryFolderRefuses, WhatAnotherUserControls) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    TScratchFolder scratch;
    ASSERT_EQ(::chmod(scratch.File("").c_str(), 0755), 0);
    const std::string state = scratch.File("state"), shared = scratch.File("shared");
    MakeFolder(shared, Other, 0777);
    const std::string named = GetParam().Plant(state, shared);
    if (HasFatalFailure()) return;

    const std::string answer = RunAs(Player, [&] { return OpenAnswer(state); });
    EXPECT_EQ(answer.rfind("refused: ", 0), 0u) << answer;
    EXPECT_NE(answer.find("\"" + PathForMessage(named) + "\""), std::string::npos) << answer;
    EXPECT_NE(answer.find(GetParam().Words), std::string::npos) << answer;
    EXPECT_TRUE(fs::is_empty(shared)) << "the player wrote into the other user's folder";
    // The player's own unsaved work stays out of the other user's reach.
    EXPECT_EQ(RunAs(Player, [&] { return std::string(fs::exists(shared + "/recovery") ? "made" : "none"); }), "none");
}

INSTANTIATE_TEST_SUITE_P(
    Planted, RecoveryFolderRefuses,
    ::testing::Values(
        TUnsafeCase{"the recovery folder is a link into another user's folder",
                    [](const std::string& state, const std::string& shared) {
                        MakeFolder(state, Player, 0700);
                        MakeFolder(state + "/halvane-character-sheet", Player, 0700);
                        const std::string link = state + "/halvane-character-sheet/recovery";
                        EXPECT_EQ(::symlink(shared.c_str(), link.c_str()), 0);
                        EXPECT_EQ(::lchown(link.c_str(), Player, Player), 0);
                        return link;
                    },
                    "is a symbolic link"},
        TUnsafeCase{"its parent is a link into another user's folder",
                    [](const std::string& state, const std::string& shared) {
                        MakeFolder(state, Player, 0700);
                        const std::string link = state + "/halvane-character-sheet";
                        EXPECT_EQ(::symlink(shared.c_str(), link.c_str()), 0);
                        EXPECT_EQ(::lchown(link.c_str(), Player, Player), 0);
                        return link;
                    },
                    "is a symbolic link"},
        TUnsafeCase{"another user made its parent in a shared state folder",
                    [](const std::string& state, const std::string&) {
                        MakeFolder(state, 0, 01777);
                        MakeFolder(state + "/halvane-character-sheet", Other, 0777);
                        return state + "/halvane-character-sheet";
                    },
                    "belongs to another user"},
        TUnsafeCase{"another user made the recovery folder in the player's open folder",
                    [](const std::string& state, const std::string&) {
                        MakeFolder(state, Player, 0700);
                        MakeFolder(state + "/halvane-character-sheet", Player, 0777);
                        MakeFolder(state + "/halvane-character-sheet/recovery", Other, 0777);
                        return state + "/halvane-character-sheet/recovery";
                    },
                    "belongs to another user"},
        TUnsafeCase{"a file stands where the recovery folder belongs",
                    [](const std::string& state, const std::string&) {
                        MakeFolder(state, Player, 0700);
                        MakeFolder(state + "/halvane-character-sheet", Player, 0700);
                        const std::string file = state + "/halvane-character-sheet/recovery";
                        WriteFile(file, "");
                        EXPECT_EQ(::chown(file.c_str(), Player, Player), 0);
                        return file;
                    },
                    "is not a folder"}),
    NameCasesBy(&TUnsafeCase::What));

// ------------------------------------------------------------ processes

TEST(ProcessMark, KeepsEveryPartThroughItsText) {
    const TProcessMark mark{4242, "HalvaneCharacterSheet", "table", "3d1219c7c4c5404aaa1f6d2a48adfda4",
                            "0c1b8ccf-5429-4b62-96d5-a8287d1ca4d5", 987654321};
    EXPECT_EQ(ParseProcessMark(FormatProcessMark(mark)), mark);
    for (const char* text : {"", "x\n", "0\nHalvaneCharacterSheet\n", "-3\n", "1\n\n\n\n\n-2\n", "1\n\n\n\n\nsoon\n"})
        EXPECT_FALSE(ParseProcessMark(text).has_value()) << text;
    // An earlier version's lock, as QLockFile wrote it: everything but the start.
    const auto earlier = ParseProcessMark("1234\nHalvaneCharacterSheet\ntable\nmachine\nboot\n");
    ASSERT_TRUE(earlier.has_value());
    EXPECT_EQ(*earlier, (TProcessMark{1234, "HalvaneCharacterSheet", "table", "machine", "boot", 0}));
    EXPECT_EQ(FormatProcessMark(mark).substr(0, 5), "4242\n") << "QLockFile's readers take the first line for the pid";
}

namespace {

// The mark of a child process that has ended: reaped, or (reap false) dead
// and waiting for its parent, a zombie, whose pid the caller reaps.
std::pair<TProcessMark, pid_t> MarkOfAnEndedChild(bool reap) {
    int ready[2];
    if (::pipe(ready) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string mark = FormatProcessMark(MarkOfThisProcess());
        (void)!::write(ready[1], mark.data(), mark.size());
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char buffer[512];
    const ssize_t got = ::read(ready[0], buffer, sizeof buffer);
    ::close(ready[0]);
    const auto mark = ParseProcessMark(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0));
    EXPECT_TRUE(mark.has_value());
    EXPECT_EQ(mark ? StateOf(*mark) : TProcessState::Unknown, TProcessState::Running);
    ::kill(child, SIGKILL);
    if (reap) {
        int status = 0;
        ::waitpid(child, &status, 0);
    } else {
        siginfo_t info{};
        ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
    }
    return {mark.value_or(TProcessMark{}), child};
}

} // namespace

TEST(ProcessMark, TellsARunningProcessFromOneGoneOrReplaced) {
    const TProcessMark self = MarkOfThisProcess();
    ASSERT_FALSE(self.Machine.empty() && self.Host.empty());
    ASSERT_FALSE(self.Boot.empty()) << "no boot id: the system does not tell processes apart";
    ASSERT_GT(self.Start, 0u);
    EXPECT_EQ(StateOf(self), TProcessState::Running);

    const TProcessMark reaped = MarkOfAnEndedChild(true).first;
    const auto zombie = MarkOfAnEndedChild(false);
    struct Case {
        const char* what;
        TProcessMark mark;
        TProcessState expected;
    };
    TProcessMark reused = self, rebooted = self, elsewhere = self, otherHost = self, earlierVersion = self,
                 earlierGone = reaped;
    ++reused.Start;
    rebooted.Boot = "00000000-0000-0000-0000-000000000000";
    elsewhere.Machine = "another machine";
    otherHost.Machine.clear();
    otherHost.Host = "another host";
    earlierVersion.Start = 0;
    earlierGone.Start = 0;
    for (const Case& c : {Case{"ended and reaped", reaped, TProcessState::Gone},
                          Case{"ended, a zombie", zombie.first, TProcessState::Gone},
                          Case{"its pid taken by a later process", reused, TProcessState::Gone},
                          Case{"of an earlier boot", rebooted, TProcessState::Gone},
                          Case{"of another machine", elsewhere, TProcessState::Unknown},
                          Case{"of another host, without machine ids", otherHost, TProcessState::Unknown},
                          Case{"without its start, its pid running", earlierVersion, TProcessState::Unknown},
                          Case{"without its start, its pid gone", earlierGone, TProcessState::Gone}})
        EXPECT_EQ(StateOf(c.mark), c.expected) << c.what;
    int status = 0;
    ::waitpid(zombie.second, &status, 0);
}

// ------------------------------------------------------------ locks

struct TLockingCase {
    std::string What;
    bool FileLocks;
};

class RecoveryLockTaking : public ::testing::TestWithParam<TLockingCase> {};

// A window's lock keeps its copy from every other program while the window
// runs, and frees it when the window is killed: by the lock itself, or by
// the record where the file system cannot lock.
TEST_P(RecoveryLockTaking, FreeOnlyOnceItsWindowIsGone) {
    std::optional<TNoFileLocks> noLocks;
    if (!GetParam().FileLocks) noLocks.emplace();
    TScratchFolder scratch;
    const auto folder = TRecoveryFolder::Open(scratch.File("state"), RecoveryBelowState, true);
    ASSERT_NE(folder, nullptr);
    const std::string lockFile = folder->Path() + "/copy.lock";

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t window = ::fork();
    if (window == 0) {
        const auto lock = TRecoveryLock::Create(folder, "copy");
        (void)!::write(ready[1], lock->Native() ? "n" : "r", 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char native = 0;
    ASSERT_EQ(::read(ready[0], &native, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(native == 'n', GetParam().FileLocks);
    EXPECT_EQ(ModeOf(lockFile), 0600u);

    EXPECT_EQ(TRecoveryLock::TakeOrphaned(folder, "copy"), nullptr) << "taken from a window that runs";
    ::kill(window, SIGKILL);
    int status = 0;
    ::waitpid(window, &status, 0);
    {
        const auto taken = TRecoveryLock::TakeOrphaned(folder, "copy");
        ASSERT_NE(taken, nullptr) << "the killed window's copy stays locked";
        const auto owner = ParseProcessMark(ReadFile(lockFile));
        ASSERT_TRUE(owner.has_value());
        EXPECT_EQ(owner->Pid, ::getpid());
        // Now this process's: no other program takes it.
        const pid_t other = ::fork();
        if (other == 0) ::_exit(TRecoveryLock::TakeOrphaned(folder, "copy") == nullptr ? 0 : 1);
        ::waitpid(other, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "taken twice";
    }
    EXPECT_FALSE(fs::exists(lockFile)) << "freeing the lock leaves its file";
    EXPECT_EQ(folder->Names(), std::vector<std::string>{}) << "a temporary name was left";
}

INSTANTIATE_TEST_SUITE_P(Filesystems, RecoveryLockTaking,
                         ::testing::Values(TLockingCase{"with file locks", true},
                                           TLockingCase{"without file locks", false}),
                         NameCasesBy(&TLockingCase::What));

// Where nothing can be locked, the record alone decides: a pid a later
// process took frees the copy; a record that cannot be read keeps it, as a
// running window's might be.
TEST(RecoveryLockTaking, WithoutFileLocksTheRecordDecides) {
    TNoFileLocks noLocks;
    TScratchFolder scratch;
    const auto folder = TRecoveryFolder::Open(scratch.File("state"), RecoveryBelowState, true);
    ASSERT_NE(folder, nullptr);
    struct Case {
        const char* what;
        std::string record;
        bool free;
    };
    const TProcessMark self = MarkOfThisProcess();
    TProcessMark reused = self, earlierRunning = self, earlierGone = MarkOfAnEndedChild(true).first, elsewhere = self;
    ++reused.Start;
    earlierRunning.Start = earlierGone.Start = 0;
    elsewhere.Machine = "another machine";
    for (const Case& c : {Case{"this very process", FormatProcessMark(self), false},
                          Case{"its pid now another process's", FormatProcessMark(reused), true},
                          Case{"an earlier version's, its process gone", FormatProcessMark(earlierGone), true},
                          Case{"an earlier version's, its pid running", FormatProcessMark(earlierRunning), false},
                          Case{"of another machine", FormatProcessMark(elsewhere), false},
                          Case{"a record that cannot be read", "not a record\n", false},
                          Case{"an empty record", "", false}}) {
        const std::string lockFile = folder->Path() + "/copy.lock";
        WriteFile(lockFile, c.record);
        {
            const auto taken = TRecoveryLock::TakeOrphaned(folder, "copy");
            EXPECT_EQ(taken != nullptr, c.free) << c.what;
            if (!taken) {
                EXPECT_EQ(ReadFile(lockFile), c.record) << c.what;
            } else {
                EXPECT_EQ(ParseProcessMark(ReadFile(lockFile)), self) << c.what;
            }
        }
        fs::remove(lockFile);
    }
}

// A copy without a lock belongs to no one; a link where its lock belongs
// is never a lock the program made: it goes, and what it leads to is never
// opened.
TEST(RecoveryLockTaking, NoLockOrALinkInItsPlaceFreesTheCopy) {
    TScratchFolder scratch;
    const auto folder = TRecoveryFolder::Open(scratch.File("state"), RecoveryBelowState, true);
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(TRecoveryLock::TakeOrphaned(folder, "unlocked"), nullptr);

    const std::string precious = scratch.File("precious");
    const std::string held = FormatProcessMark(MarkOfThisProcess());
    WriteFile(precious, held);
    const int fd = ::open(precious.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as if it were a lock held right now
    const std::string lockFile = folder->Path() + "/linked.lock";
    ASSERT_EQ(::symlink(precious.c_str(), lockFile.c_str()), 0);
    {
        const auto taken = TRecoveryLock::TakeOrphaned(folder, "linked");
        EXPECT_NE(taken, nullptr);
        EXPECT_FALSE(fs::is_symlink(lockFile));
        EXPECT_TRUE(fs::is_regular_file(lockFile));
    }
    ::close(fd);
    EXPECT_EQ(ReadFile(precious), held);
}
