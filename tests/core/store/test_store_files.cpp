// The store against the file system: what a save does to the file it
// replaces, and loads that must not wait or take long.

#include "CaseNames.h"
#include "StoreTestSupport.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace halvane;
using halvane::test::ReadFile;
using halvane::test::TScratchFolder;
using halvane::test::WriteFile;
using namespace halvane::test::acl;

namespace {

constexpr uid_t Nobody = 65534;

// A mortal is the smallest record that saves.
std::unique_ptr<THalvaneCharacter> Mortal(const std::string& name) {
    // Concept 5, the given name and one granted vessel.
    auto c = std::make_unique<THalvaneCharacter>();
    c->Concept = 5;
    c->Name = name;
    auto& body = c->Resources.Append(std::make_unique<TVessel>());
    body.Name = "Body";
    body.Granted = true;
    return c;
}

// The exact bytes that a save of Mortal(name) must leave in the file.
std::string Saved(const std::string& name) { return THalvaneXMLDAO().SaveToString(*Mortal(name)); }

// The message of a save, or empty text when it succeeded.
std::string TrySave(const std::string& fileName, const std::string& name) {
    // A fresh store is made per call. Only ECharacterFileError is caught, so any other exception
    // fails the test that called it.
    THalvaneXMLDAO store;
    store.FileName = fileName;
    try {
        store.Save(*Mortal(name));
        return "";
    } catch (const ECharacterFileError& e) {
        return e.what();
    }
}

// Throws when the path cannot be stat'ed, so a missing file fails a check loudly instead of
// comparing zeros. With followLinks false it looks at a link itself.
struct stat StatusOf(const std::string& path, bool followLinks = true) {
    struct stat status {};
    const int result = followLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    if (result != 0) throw std::runtime_error("no status of " + path);
    return status;
}

// Sets the process umask for a scope and puts the previous one back on destruction. It is not
// copyable, so the old mask is restored exactly once.
class TUmask {
public:
    explicit TUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~TUmask() { ::umask(previous_); }
    TUmask(const TUmask&) = delete;
    TUmask& operator=(const TUmask&) = delete;

private:
    mode_t previous_;
};

// 0 when the user uid, in the group gid alone, may open path with flags;
// otherwise the open's errno. Only root can take another user's place.
int OpenAs(uid_t uid, gid_t gid, const std::string& path, int flags) {
    // The child drops its groups, group id and user id in that order, tries the open, and exits
    // with 0 or the open's errno; 255 means it could not drop its rights. The parent returns -1
    // when fork or waitpid fails or the child did not exit normally.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
            ::_exit(255);
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
        ::_exit(fd >= 0 ? 0 : errno);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}


// Why the scratch folder's file system cannot run a test of extended
// attributes and access lists, or empty text when it can.
std::string WithoutAttributes(const TScratchFolder& folder) {
    // Writes an empty probe, sets a user.* attribute and then an access list on it, and reports
    // the first of these that fails, with the system's reason.
    const std::string probe = folder.File("probe");
    WriteFile(probe, "");
    std::string why;
    // strerror reads errno right after the failed call, before anything else can change it.
    if (!SetAttribute(probe, "user.probe", "1"))
        why = std::string("user.* attributes: ") + std::strerror(errno);
    else if (!SetAttribute(probe, AccessList, Acl({{AclOwner, 6}, {AclGroup, 4}, {AclOther, 4}})))
        why = std::string("access lists: ") + std::strerror(errno);
    // The probe is removed so that folder listings in the tests do not show it.
    std::filesystem::remove(probe);
    return why.empty() ? why : "the test folder's file system has no " + why;
}

// ------------------------------------------------------------ save targets

struct TTargetCase {
    // What names the case; Make, Refused and Check are used in that order by the test below.
    const char* What;
    // Makes the target in the folder and returns the name to save to.
    std::function<std::string(TScratchFolder&)> Make;
    // Empty when the save must succeed; otherwise a part of its message.
    std::string Refused;
    // Checks after the save.
    std::function<void(TScratchFolder&)> Check;
};

class StoreSaveTarget : public ::testing::TestWithParam<TTargetCase> {};

// Under umask 027, a file made with 0666 gets 0666 & ~027 = 0640, which the first case expects.
TEST_P(StoreSaveTarget, RespectsTheFileItReplaces) {
    const TTargetCase& k = GetParam();
    const TUmask mask(027);
    TScratchFolder folder;
    const std::string target = k.Make(folder);
    // Every case saves Mortal("New") to the name Make returned.
    const std::string message = TrySave(target, "New");
    if (k.Refused.empty()) {
        EXPECT_EQ(message, "");
    } else {
        // The message must begin with the target's name as given, with any link or trailing slash
        // included.
        EXPECT_EQ(message.rfind("Cannot save character file \"" + target + "\": ", 0), 0u) << message;
        EXPECT_NE(message.find(k.Refused), std::string::npos) << message;
    }
    // Check runs whatever happened, so it also confirms that a refused save changed nothing.
    k.Check(folder);
}

// What every pre-existing target holds before the save.
const std::string Old = "old contents";

INSTANTIATE_TEST_SUITE_P(
    Targets, StoreSaveTarget,
    ::testing::Values(
        TTargetCase{"NewFileGetsTheUmasksMode", [](TScratchFolder& f) { return f.File("new.hcs"); }, "",
                    [](TScratchFolder& f) {
                        // A new file takes its mode from the umask: 0640 under 027.
                        EXPECT_EQ(StatusOf(f.File("new.hcs")).st_mode & 07777, 0640u);
                        EXPECT_EQ(ReadFile(f.File("new.hcs")), Saved("New"));
                        EXPECT_EQ(f.Listing(), "new.hcs;");
                    }},
        TTargetCase{"ModeIsKept",
                    [](TScratchFolder& f) {
                        // Mode 0604 is not what umask 027 would give, so keeping it shows that the
                        // old file's mode is carried over.
                        WriteFile(f.File("a.hcs"), Old);
                        ::chmod(f.File("a.hcs").c_str(), 0604);
                        return f.File("a.hcs");
                    },
                    "",
                    [](TScratchFolder& f) {
                        EXPECT_EQ(StatusOf(f.File("a.hcs")).st_mode & 07777, 0604u);
                        EXPECT_EQ(ReadFile(f.File("a.hcs")), Saved("New"));
                    }},
        TTargetCase{"SetIdBitsAreDropped",
                    [](TScratchFolder& f) {
                        // Setuid and setgid are set on the old file; the new file keeps only the
                        // permission bits, so 06755 becomes 0755.
                        WriteFile(f.File("a.hcs"), Old);
                        ::chmod(f.File("a.hcs").c_str(), 06755);
                        return f.File("a.hcs");
                    },
                    "", [](TScratchFolder& f) { EXPECT_EQ(StatusOf(f.File("a.hcs")).st_mode & 07777, 0755u); }},
        TTargetCase{"OwnerAndGroupAreKeptWherePermitted",
                    [](TScratchFolder& f) {
                        WriteFile(f.File("a.hcs"), Old);
                        // Only root may give a file away; anyone keeps their own.
                        if (::geteuid() == 0) {
                            // As root, the old file belongs to another user and group, which the
                            // new file must get too.
                            EXPECT_EQ(::chown(f.File("a.hcs").c_str(), 1234, 5678), 0);
                        }
                        return f.File("a.hcs");
                    },
                    "",
                    [](TScratchFolder& f) {
                        const struct stat s = StatusOf(f.File("a.hcs"));
                        // When not root, the file stays this process's own, with its effective
                        // group.
                        EXPECT_EQ(s.st_uid, ::geteuid() == 0 ? 1234u : ::geteuid());
                        EXPECT_EQ(s.st_gid, ::geteuid() == 0 ? 5678u : ::getegid());
                        EXPECT_EQ(ReadFile(f.File("a.hcs")), Saved("New"));
                    }},
        TTargetCase{"ALinkStaysALinkAndItsFileIsReplaced",
                    [](TScratchFolder& f) {
                        // An absolute link to a file with mode 0600.
                        WriteFile(f.File("real.hcs"), Old);
                        ::chmod(f.File("real.hcs").c_str(), 0600);
                        std::filesystem::create_symlink(f.File("real.hcs"), f.File("link.hcs"));
                        return f.File("link.hcs");
                    },
                    "",
                    [](TScratchFolder& f) {
                        // lstat, through followLinks false, sees the link itself, which must still
                        // be a link.
                        EXPECT_TRUE(S_ISLNK(StatusOf(f.File("link.hcs"), false).st_mode));
                        EXPECT_EQ(ReadFile(f.File("real.hcs")), Saved("New"));
                        EXPECT_EQ(StatusOf(f.File("real.hcs")).st_mode & 07777, 0600u);
                        // No file was made under the link's name, and no temporary file remains.
                        EXPECT_EQ(f.Listing(), "link.hcs;real.hcs;");
                    }},
        TTargetCase{"ARelativeLinkToAFileNotYetMadeMakesIt",
                    [](TScratchFolder& f) {
                        std::filesystem::create_directory(f.File("sub"));
                        // link.hcs leads to sub/other-link, which leads to real.hcs relative to
                        // sub. The file to make is therefore sub/real.hcs, found by following both
                        // links although the last target does not exist.
                        std::filesystem::create_symlink("sub/other-link", f.File("link.hcs"));
                        std::filesystem::create_symlink("real.hcs", f.File("sub/other-link"));
                        return f.File("link.hcs");
                    },
                    "",
                    [](TScratchFolder& f) {
                        EXPECT_TRUE(S_ISLNK(StatusOf(f.File("link.hcs"), false).st_mode));
                        EXPECT_TRUE(S_ISLNK(StatusOf(f.File("sub/other-link"), false).st_mode));
                        EXPECT_EQ(ReadFile(f.File("sub/real.hcs")), Saved("New"));
                        // Nothing was made at the top level: the new file went where the chain of
                        // links pointed.
                        EXPECT_EQ(f.Listing(), "link.hcs;sub;");
                    }},
        TTargetCase{"ANameOf255Bytes", [](TScratchFolder& f) { return f.File(std::string(251, 'n') + ".hcs"); },
                    "",
                    [](TScratchFolder& f) {
                        EXPECT_EQ(ReadFile(f.File(std::string(251, 'n') + ".hcs")), Saved("New"));
                        EXPECT_EQ(f.Listing(), std::string(251, 'n') + ".hcs;");
                    }},
        TTargetCase{"AFolderIsRefused",
                    [](TScratchFolder& f) {
                        // A folder with a file inside; the save must leave both alone.
                        std::filesystem::create_directory(f.File("taken"));
                        WriteFile(f.File("taken/inside"), Old);
                        return f.File("taken");
                    },
                    "it is a folder, not a regular file, so it was not replaced",
                    [](TScratchFolder& f) {
                        EXPECT_EQ(ReadFile(f.File("taken/inside")), Old);
                        EXPECT_EQ(f.Listing(), "taken;");
                    }},
        TTargetCase{"ANameEndingInASlashIsAFolder",
                    [](TScratchFolder& f) {
                        std::filesystem::create_directory(f.File("adir"));
                        // A trailing slash on an existing folder gives the same refusal as naming
                        // the folder plainly.
                        return f.File("adir/");
                    },
                    "it is a folder, not a regular file, so it was not replaced",
                    [](TScratchFolder& f) { EXPECT_EQ(f.Listing(), "adir;"); }},
        TTargetCase{"ANameEndingInASlashNamesAFolderEvenWithoutOne",
                    [](TScratchFolder& f) { return f.File("nodir/"); },
                    "the name ends in a slash, so it names a folder, not a file",
                    [](TScratchFolder& f) { EXPECT_EQ(f.Listing(), ""); }},
        TTargetCase{"APipeIsRefused",
                    [](TScratchFolder& f) {
                        // A named pipe is refused by its type.
                        EXPECT_EQ(::mkfifo(f.File("pipe").c_str(), 0600), 0);
                        return f.File("pipe");
                    },
                    "it is a pipe, not a regular file, so it was not replaced",
                    [](TScratchFolder& f) {
                        EXPECT_TRUE(S_ISFIFO(StatusOf(f.File("pipe")).st_mode));
                        EXPECT_EQ(f.Listing(), "pipe;");
                    }},
        TTargetCase{"ASocketIsRefused",
                    [](TScratchFolder& f) {
                        // Binding a Unix socket leaves an entry of socket type in the folder. copy
                        // stops one byte short of sun_path, leaving the zero-initialised
                        // terminator.
                        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                        sockaddr_un address{};
                        address.sun_family = AF_UNIX;
                        const std::string path = f.File("socket");
                        path.copy(address.sun_path, sizeof address.sun_path - 1);
                        EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
                        ::close(s);
                        return path;
                    },
                    "it is a socket, not a regular file, so it was not replaced",
                    [](TScratchFolder& f) {
                        EXPECT_TRUE(S_ISSOCK(StatusOf(f.File("socket")).st_mode));
                        EXPECT_EQ(f.Listing(), "socket;");
                    }},
        TTargetCase{"ALinkToADeviceIsRefused",
                    [](TScratchFolder& f) {
                        // The link is followed to a character device, which is refused; neither
                        // the link nor the device changes.
                        std::filesystem::create_symlink("/dev/null", f.File("null.hcs"));
                        return f.File("null.hcs");
                    },
                    "it is a device, not a regular file, so it was not replaced",
                    [](TScratchFolder& f) {
                        // The device is still a character device, so no file was put in its place.
                        EXPECT_TRUE(S_ISCHR(StatusOf("/dev/null").st_mode));
                        EXPECT_EQ(f.Listing(), "null.hcs;");
                    }}),
    test::NameCasesBy(&TTargetCase::What));

// ------------------------------------------------------------ write protection

// Runs the save in a child that has given up root, as an ordinary user would
// run it: root may write any file, so only then does the protection show.
// Returns the save's message; skips when root cannot drop its rights.
// The cause a failed save gives for a window to word its message by, as
// "problem|detail", or empty text when the save succeeded.
std::string TrySaveForCause(const std::string& fileName, const std::string& name) {
    // Returns the cause that the error carries, its problem as a number and its detail, instead of
    // the message text.
    THalvaneXMLDAO store;
    store.FileName = fileName;
    try {
        store.Save(*Mortal(name));
        return "";
    } catch (const ECharacterFileError& e) {
        return std::to_string(static_cast<int>(e.Info().Problem)) + "|" + e.Info().Detail;
    }
}

// attempt (TrySave) as user Nobody when running as root: "skip" when the
// user cannot be changed.
std::string SaveAsOrdinaryUser(const std::string& fileName,
                               std::string (*attempt)(const std::string&, const std::string&) = TrySave) {
    // When not root, permissions already apply, so attempt runs in this process with the name New.
    if (::geteuid() != 0) return attempt(fileName, "New");
    int channel[2];
    // The pipe carries the child's answer back, since after fork the child's memory is its own.
    if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Groups first, then the group id, and the user id last, because a process that is already
        // Nobody may no longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(77);
        const std::string message = attempt(fileName, "New");
        // A partial write exits with 1, which the status check below reports.
        const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string message;
    char chunk[512];
    // Reads until the child's write end closes at its exit; the parent's own write end is already
    // closed, or this would never end.
    for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;) message.append(chunk, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 77 from the child means it could not become Nobody.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return "skip";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return message;
}

TEST(StoreSaveFile, AWriteProtectedFileIsNotReplaced) {
    // For each case, the file must stay as it was and the message must say the user may not write
    // it. The listing at the end shows that no temporary file was left.
    TScratchFolder folder;
    const bool root = ::geteuid() == 0;
    // The folder is the user's own and writable: renaming over the file would
    // succeed, which is exactly what must not happen.
    const std::string base = folder.File("");
    if (root) {
        // As root, the folder goes to Nobody, who may then create and rename in it.
        ASSERT_EQ(::chown(base.c_str(), Nobody, Nobody), 0);
    }
    struct TCase {
        const char* Name;
        bool OwnedByAnother;  // only root can make such a file
        bool ReadOnlyByItsAcl;  // writable by its mode, but not by the user's entry in its ACL
    };
    std::string listing;
    for (const TCase k : {TCase{"another-users.hcs", true, false}, TCase{"by-acl.hcs", true, true},
                          TCase{"own-read-only.hcs", false, false}}) {
        // Without root no file can belong to another user, so those cases are left out.
        if (k.OwnedByAnother && !root) continue;
        const std::string file = folder.File(k.Name);
        WriteFile(file, Old);
        if (root && !k.OwnedByAnother) {
            // In the own read-only case as root, the file goes to Nobody, who then owns it, with
            // mode 0444.
            ASSERT_EQ(::chown(file.c_str(), Nobody, Nobody), 0);
        }
        // Another user's file is 0644, readable but not writable by Nobody. The ACL case is 0666,
        // which would let others write by the bits alone, so the list's read-only entry for Nobody
        // must be what stops the save.
        ASSERT_EQ(::chmod(file.c_str(), k.OwnedByAnother ? (k.ReadOnlyByItsAcl ? 0666 : 0644) : 0444), 0);
        if (k.ReadOnlyByItsAcl &&
            !SetAttribute(file, AccessList,
                          Acl({{AclOwner, 6}, {AclUser, 4, Nobody}, {AclGroup, 6}, {AclMask, 6}, {AclOther, 6}}))) {
            // The file is removed so that it stays out of the listing checked at the end.
            std::filesystem::remove(file);  // no access lists on this file system
            continue;
        }
        listing += std::string(k.Name) + ";";
        // Runs as Nobody when root, and otherwise as this user, who then owns only the read-only
        // file.
        const std::string message = SaveAsOrdinaryUser(file);
        if (message == "skip") GTEST_SKIP() << "running as root, and cannot drop to user " << Nobody;
        EXPECT_EQ(message, "Cannot save character file \"" + file +
                               "\": you may not write to this file (Permission denied), so it was not replaced.")
            << k.Name;
        EXPECT_EQ(ReadFile(file), Old) << k.Name;
    }
    // Only the case files remain: no refused save left a temporary file.
    EXPECT_EQ(folder.Listing(), listing);
}

// A failed save names a cause the user can act on, beside its message: a
// folder they may not write in, one that does not exist, or a name that is
// not a file. Other failures name none.
TEST(StoreSaveFile, NamesACauseTheUserCanActOn) {
    TScratchFolder folder;
    // The scratch folder is opened to others so that Nobody can reach locked inside it.
    ASSERT_EQ(::chmod(folder.File("").c_str(), 0755), 0);
    const std::string locked = folder.File("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);  // root's own when root: closed to Nobody either way
    // A folder stands where a file is expected.
    ASSERT_EQ(::mkdir(folder.File("taken.hcs").c_str(), 0755), 0);
    const auto cause = [](TFileProblem problem, const std::string& detail) {
        return std::to_string(static_cast<int>(problem)) + "|" + detail;
    };
    const std::string notWritable = SaveAsOrdinaryUser(locked + "/new.hcs", TrySaveForCause);
    if (notWritable == "skip") GTEST_SKIP() << "running as root, and cannot drop to user " << Nobody;
    // The detail is the folder that may not be written in.
    EXPECT_EQ(notWritable, cause(TFileProblem::FolderNotWritable, locked));
    EXPECT_EQ(TrySaveForCause(folder.File("no/such/new.hcs"), "New"),
              cause(TFileProblem::FolderMissing, folder.File("no/such")));
    // For something that is not a file, the detail is its kind, as in "a folder".
    EXPECT_EQ(TrySaveForCause(folder.File("taken.hcs"), "New"), cause(TFileProblem::NotARegularFile, "a folder"));
    // A save that succeeds gives empty text.
    EXPECT_EQ(TrySaveForCause(folder.File("fine.hcs"), "New"), "");
}

// A failed load names its cause too, with the place in the file where the
// reader stopped.
TEST(StoreLoadFile, NamesACauseTheUserCanActOn) {
    TScratchFolder folder;
    // A folder named like a character file.
    ASSERT_EQ(::mkdir(folder.File("folder.hcs").c_str(), 0755), 0);
    // Text after the root element, so the file is not well-formed XML.
    WriteFile(folder.File("outside.hcs"), "<?xml version=\"1.0\"?>\n<Character/>\ntext");
    // A Character element without the concept attribute.
    WriteFile(folder.File("no-concept.hcs"), "<?xml version=\"1.0\"?>\n<Character name=\"A\"/>");
    struct TCase {
        const char* File;
        TFileProblem Problem;
        const char* Where;
        const char* Detail;
    };
    for (const TCase& k :
         {TCase{"folder.hcs", TFileProblem::NotARegularFile, "", "a folder"},
          TCase{"outside.hcs", TFileProblem::NotACharacterFile, "line 2, column 13",
                "the file is not well-formed XML: text stands outside the root element"},
          TCase{"no-concept.hcs", TFileProblem::NotACharacterFile, "line 2, column 2",
                "element Character: attribute \"concept\" is missing"},
          TCase{"missing.hcs", TFileProblem::Other, "", ""}}) {
        THalvaneXMLDAO store;
        store.FileName = folder.File(k.File);
        try {
            store.Load();
            ADD_FAILURE() << k.File << " loaded";
        } catch (const ECharacterFileError& e) {
            EXPECT_EQ(e.Info().Problem, k.Problem) << k.File;
            EXPECT_EQ(e.Info().Where, k.Where) << k.File;
            EXPECT_EQ(e.Info().Detail, k.Detail) << k.File;
        }
    }
}

// ------------------------------------------------------------ the temporary file

TEST(StoreSaveFile, ATemporaryFileLeftByAKilledSaveIsRemovedByTheNextSave) {
    TScratchFolder folder;
    const std::string file = folder.File("demon.hcs");
    WriteFile(file, Old);
    // The child is killed part way through writing, as by a file-size limit
    // with the signal at its default.
    const pid_t child = ::fork();
    if (child == 0) {
        // The default action is set because an ignored SIGXFSZ would make the write fail with
        // EFBIG instead, and the save would then clean up like any failed save.
        std::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limits of 100 bytes. A name of 1000 characters makes the saved text far
        // longer, so the limit is hit while the temporary file is written.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        (void)TrySave(file, std::string(1000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have been killed by the signal, not have returned from the save.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(ReadFile(file), Old);
    // The old file is untouched, and the temporary file, the name with a dot before it and .saving
    // after it, is still there.
    EXPECT_EQ(folder.Listing(), ".demon.hcs.saving;demon.hcs;");

    // The next save removes the leftover temporary file, which no running save holds locked any
    // more.
    EXPECT_EQ(TrySave(file, "New"), "");
    EXPECT_EQ(ReadFile(file), Saved("New"));
    EXPECT_EQ(folder.Listing(), "demon.hcs;");
}

TEST(StoreSaveFile, ASaveRunningAtTheSameTimeIsNotDisturbed) {
    TScratchFolder folder;
    const std::string file = folder.File("demon.hcs");
    WriteFile(file, Old);
    // The other save holds the lock on its temporary file.
    const std::string temporary = folder.File(TemporaryNameFor("demon.hcs"));
    // O_EXCL makes sure that this test creates the temporary file rather than finding one.
    const int other = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(other, 0);
    // An exclusive lock, as a save in progress holds on its temporary file.
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(TrySave(file, "New"), "Cannot save character file \"" + file +
                                        "\": another save of this file is running right now; try again.");
    EXPECT_EQ(ReadFile(file), Old);
    // The other save's temporary file is left where it is.
    EXPECT_EQ(folder.Listing(), ".demon.hcs.saving;demon.hcs;");
    ::close(other);
    // Once closing has released the lock, the same save goes through and the temporary file goes
    // with it.
    EXPECT_EQ(TrySave(file, "New"), "");
    EXPECT_EQ(folder.Listing(), "demon.hcs;");
}

TEST(StoreSaveFile, TemporaryNamesStayWithinTheLongestNameAndApart) {
    // A dot before the name and .saving after it add 8 bytes, so a 255-byte name has to be
    // shortened.
    EXPECT_EQ(TemporaryNameFor("a.hcs"), ".a.hcs.saving");
    const std::string longest(255, 'n');
    // Differs from longest only in its last byte, which shortening must not lose.
    const std::string other = std::string(254, 'n') + "m";
    EXPECT_LE(TemporaryNameFor(longest).size(), 255u);
    EXPECT_NE(TemporaryNameFor(longest), TemporaryNameFor(other));
    // The same name always gives the same temporary name, which is how a later save finds one left
    // behind.
    EXPECT_EQ(TemporaryNameFor(longest), TemporaryNameFor(longest));
    // A character of several bytes is never cut in two.
    std::string accents;
    while (accents.size() < 255) accents += "\xC3\xA9";
    // The loop stops at 256 bytes. Cutting to 254 keeps 127 whole two-byte characters, and the
    // temporary name made from them must still end on a whole character.
    accents.resize(254);
    const std::string name = TemporaryNameFor(accents);
    EXPECT_LE(name.size(), 255u);
    // XmlSafeText must leave the temporary name unchanged.
    EXPECT_EQ(XmlSafeText(name), name);
}

// ------------------------------------------------------------ who may read the new file

mode_t ModeOf(int fd) {
    // Returns 07777 when fstat fails, a mode no expectation here accepts.
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? status.st_mode & 07777 : 07777;
}

TEST(StoreSaveFile, TheTemporaryFileIsPrivateUntilItIsComplete) {
    // Under umask 022, a file made with 0666 would be 0644, readable by others.
    const TUmask mask(022);
    TScratchFolder folder;
    ASSERT_EQ(::chmod(folder.File("").c_str(), 0755), 0);  // others may look in
    const std::string file = folder.File("open.hcs");
    WriteFile(file, Old);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);

    // What the file looked like when created (it is locked at once) and
    // while written, and whether another user could open it then.
    static mode_t created = 0;
    // The hooks below capture nothing, so what they record lives in statics. These are reset
    // before each run because a static keeps its value.
    static std::vector<mode_t> written;
    static std::string temporary;
    // -2 marks that no open as another user has been tried yet.
    static int otherUserOpens = -2;
    created = 0;
    written.clear();
    temporary = folder.File(TemporaryNameFor("open.hcs"));
    otherUserOpens = -2;
    const TFileCalls saved = FileCalls();
    // The first lock comes right after the temporary file is created, so the mode seen then is the
    // mode it was created with.
    FileCalls().Flock = [](int fd, int operation) {
        if (created == 0) created = ModeOf(fd);
        return SystemFileCalls().Flock(fd, operation);
    };
    // Records the mode at every write and, as root, tries once to open the temporary file as
    // Nobody while it is being written.
    FileCalls().Write = [](int fd, const void* data, std::size_t size) {
        written.push_back(ModeOf(fd));
        if (::geteuid() == 0 && otherUserOpens == -2) otherUserOpens = OpenAs(Nobody, Nobody, temporary, O_RDONLY);
        return SystemFileCalls().Write(fd, data, size);
    };
    const std::string message = TrySave(file, "New");
    // The real calls are put back before any check.
    FileCalls() = saved;

    EXPECT_EQ(message, "");
    // The temporary file is created 0600 and stays so through every write; the old file's 0644 is
    // given only to the finished file.
    EXPECT_EQ(created, 0600u);
    ASSERT_FALSE(written.empty());
    for (const mode_t mode : written) EXPECT_EQ(mode, 0600u);
    if (::geteuid() == 0) {
        // EACCES shows that Nobody was refused while the data was going in.
        EXPECT_EQ(otherUserOpens, EACCES) << "another user opened the temporary file while it was written";
    }
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0644u);
    EXPECT_EQ(ReadFile(file), Saved("New"));
}

struct TAccessCase {
    // Umask is set for the whole case; Check gets the folder and the name that was saved.
    const char* What;
    mode_t Umask;
    // Makes the folder and the file in it, and returns the name to save to.
    std::function<std::string(TScratchFolder&)> Make;
    std::function<void(TScratchFolder&, const std::string& file)> Check;
};

// gtest calls this to print a parameter, so a failure names the case.
void PrintTo(const TAccessCase& k, std::ostream* out) { *out << k.What; }

class StoreSaveAccess : public ::testing::TestWithParam<TAccessCase> {};

// Other users' access is checked by opening the file as them, which only
// root can do; the attributes themselves are compared for everyone.
TEST_P(StoreSaveAccess, NeitherWidensNorNarrowsWhoMayReadTheFile) {
    const TAccessCase& k = GetParam();
    const TUmask mask(k.Umask);
    TScratchFolder folder;
    // Every case uses attributes or access lists, so a file system without them skips the case.
    if (const std::string why = WithoutAttributes(folder); !why.empty()) GTEST_SKIP() << why;
    ASSERT_EQ(::chmod(folder.File("").c_str(), 0755), 0);  // others may look in
    const std::string file = k.Make(folder);
    EXPECT_EQ(TrySave(file, "New"), "");
    EXPECT_EQ(ReadFile(file), Saved("New"));
    k.Check(folder, file);
}

// Owner and Nobody may read and write; the owning group and others may not. The mask of 6 keeps
// Nobody's entry in effect.
const std::string KeepsGroupOut =
    Acl({{AclOwner, 6}, {AclUser, 6, Nobody}, {AclGroup, 0}, {AclMask, 6}, {AclOther, 0}});
// Owner everything, Nobody read and write, group and others read and enter. It is used as a
// folder's default list, which new files in that folder inherit.
const std::string LetsNobodyIn =
    Acl({{AclOwner, 7}, {AclUser, 6, Nobody}, {AclGroup, 5}, {AclMask, 7}, {AclOther, 5}});
// Players is a group and APlayer a user in it; they are used only as root, to show that a list's
// group entry applies.
constexpr gid_t Players = 4242;
constexpr uid_t APlayer = 4343;

INSTANTIATE_TEST_SUITE_P(
    Lists, StoreSaveAccess,
    ::testing::Values(
        TAccessCase{"TheFilesAttributesAndAccessListAreKept", 022,
                    [](TScratchFolder& f) {
                        const std::string file = f.File("a.hcs");
                        WriteFile(file, Old);
                        EXPECT_TRUE(SetAttribute(file, "user.note", "kept"));
                        EXPECT_TRUE(SetAttribute(file, AccessList, KeepsGroupOut));
                        if (::geteuid() == 0) {
                            // As root, the file's group becomes Players, whose entry in
                            // KeepsGroupOut grants nothing.
                            EXPECT_EQ(::chown(file.c_str(), 0, Players), 0);
                        }
                        return file;
                    },
                    [](TScratchFolder&, const std::string& file) {
                        EXPECT_EQ(AttributeOf(file, "user.note"), "kept");
                        EXPECT_EQ(AttributeOf(file, AccessList), KeepsGroupOut);
                        // With an access list, the group bits of the mode show the mask: owner 6,
                        // mask 6 and others 0 give 0660.
                        EXPECT_EQ(StatusOf(file).st_mode & 07777, 0660u);
                        if (::geteuid() != 0) return;
                        // Nobody gets in through its own entry, though it is neither the owner nor
                        // in the group.
                        EXPECT_EQ(OpenAs(Nobody, Nobody, file, O_RDWR), 0) << "the user the list lets in";
                        // APlayer, in Players, is kept out by the group entry.
                        EXPECT_EQ(OpenAs(APlayer, Players, file, O_RDONLY), EACCES) << "the group it keeps out";
                    }},
        TAccessCase{"AFileWithoutAListGetsNoneFromTheFolder", 022,
                    [](TScratchFolder& f) {
                        const std::string file = f.File("a.hcs");
                        WriteFile(file, Old);
                        EXPECT_EQ(::chmod(file.c_str(), 0600), 0);
                        // The folder's default list would let Nobody in: a file made in the folder
                        // inherits it, yet the saved file must not.
                        EXPECT_TRUE(SetAttribute(f.File(""), DefaultAccessList, LetsNobodyIn));
                        return file;
                    },
                    [](TScratchFolder&, const std::string& file) {
                        // "(none)" is what AttributeOf gives for a file without the attribute: the
                        // saved file must have no list, like the old one.
                        EXPECT_EQ(AttributeOf(file, AccessList), "(none)");
                        EXPECT_EQ(StatusOf(file).st_mode & 07777, 0600u);
                        if (::geteuid() != 0) return;
                        EXPECT_EQ(OpenAs(Nobody, Nobody, file, O_RDONLY), EACCES);
                    }},
        // The umask does not count where the folder has a default list.
        TAccessCase{"ANewFileGetsWhatTheFoldersDefaultListGives", 077,
                    [](TScratchFolder& f) {
                        // With a default list the umask is not applied. made-by-open is made the
                        // plain way, with 0666, to show what the folder gives.
                        EXPECT_TRUE(SetAttribute(f.File(""), DefaultAccessList, LetsNobodyIn));
                        const int made = ::open(f.File("made-by-open").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
                        EXPECT_GE(made, 0);
                        ::close(made);
                        return f.File("new.hcs");
                    },
                    [](TScratchFolder& f, const std::string& file) {
                        const std::string madeByOpen = f.File("made-by-open");
                        EXPECT_NE(AttributeOf(file, AccessList), "(none)");
                        // The saved file must get the same list and mode as a file opened fresh in
                        // that folder.
                        EXPECT_EQ(AttributeOf(file, AccessList), AttributeOf(madeByOpen, AccessList));
                        EXPECT_EQ(StatusOf(file).st_mode & 07777, StatusOf(madeByOpen).st_mode & 07777);
                        // Requested 0666 meets the default list: owner 7&6=6, mask 7&6=6 shown as
                        // the group bits, others 5&6=4, giving 0664.
                        EXPECT_EQ(StatusOf(file).st_mode & 07777, 0664u);
                        if (::geteuid() != 0) return;
                        EXPECT_EQ(OpenAs(Nobody, Nobody, file, O_RDWR), 0);
                    }}),
    test::NameCasesBy(&TAccessCase::What));

// Renaming a new file over the name cannot keep a hard link; the user learns
// that the other names still hold the old character.
TEST(StoreSaveFile, OtherNamesOfTheFileKeepTheOldCharacterAndTheUserIsTold) {
    // Runs with one other name and with two, for the singular and the plural wording.
    for (const int others : {1, 2}) {
        TScratchFolder folder;
        const std::string file = folder.File("a.hcs");
        WriteFile(file, Old);
        for (int i = 0; i < others; ++i) std::filesystem::create_hard_link(file, folder.File("other" + std::to_string(i)));
        THalvaneXMLDAO store;
        store.FileName = file;
        store.Save(*Mortal("New"));
        EXPECT_EQ(ReadFile(file), Saved("New"));
        // The other names still show the old contents: the save made a new file and renamed it
        // over this name only.
        for (int i = 0; i < others; ++i) EXPECT_EQ(ReadFile(folder.File("other" + std::to_string(i))), Old);
        const std::string subject = "The character file \"" + file + "\" had ";
        // SaveWarnings holds exactly one text after this save, which itself succeeded.
        EXPECT_EQ(store.SaveWarnings(),
                  std::vector<std::string>{
                      others == 1
                          ? subject + "another name (a hard link), which still holds the character as it was before "
                                      "this save: saving writes a new file under this name only."
                          : subject + "2 other names (hard links), which still hold the character as it was before "
                                      "this save: saving writes a new file under this name only."});
        // After the first save the name points to the new file, which has no other names, so no
        // warning remains.
        store.Save(*Mortal("Again"));
        EXPECT_TRUE(store.SaveWarnings().empty()) << "the name is the file's only one now";
    }
}

// Opening the file for writing, only to learn whether it may be written,
// looks like a write to file watchers and sync clients.
TEST(StoreSaveFile, TheFileIsNotOpenedToLearnWhetherItMayBeWritten) {
    TScratchFolder folder;
    const std::string file = folder.File("watched.hcs");
    WriteFile(file, Old);
    // Non-blocking, so the read below returns -1 once every queued event is consumed instead of
    // waiting.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch is on the old file itself, not on the folder. Opening, changing or closing it
    // after writing would show up here, and IN_ATTRIB also reports the drop in its link count at
    // the rename.
    ASSERT_GE(::inotify_add_watch(watch, file.c_str(), IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB), 0);
    EXPECT_EQ(TrySave(file, "New"), "");
    std::vector<std::uint32_t> seen;
    // Aligned like an event, though each event header is still copied out before its fields are
    // read.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            inotify_event event {};
            // Each record is a fixed header followed by len bytes of name. Copying the header
            // avoids reading a misaligned struct, and the step below moves past both parts.
            std::memcpy(&event, buffer + at, sizeof event);
            seen.push_back(event.mask);
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    ::close(watch);
    // The rename takes the old file's name away, which the watch does see.
    ASSERT_FALSE(seen.empty()) << "the watch saw nothing at all";
    // Only the open, modify and close-after-write bits are forbidden; the events that the rename
    // causes pass.
    for (const std::uint32_t mask : seen) EXPECT_EQ(mask & (IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE), 0u) << std::hex << mask;
    EXPECT_EQ(ReadFile(file), Saved("New"));
}

// ------------------------------------------------------------ disks that lack something

// What the injected call fails with.
int Injected = 0;

// True only when fstat succeeds and fd is a folder; it lets a flush hook tell the folder's flush
// from the file's.
bool IsFolder(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

// Each injector replaces one call in the table with one that sets errno to Injected and returns
// -1; the comma expression yields -1 after setting errno.
void ChmodFails(TFileCalls& c) {
    c.Fchmod = [](int, mode_t) { return errno = Injected, -1; };
}
void ChownFails(TFileCalls& c) {
    c.Fchown = [](int, uid_t, gid_t) { return errno = Injected, -1; };
}
void LockFails(TFileCalls& c) {
    c.Flock = [](int, int) { return errno = Injected, -1; };
}
void SettingAttributesFails(TFileCalls& c) {
    c.Fsetxattr = [](int, const char*, const void*, std::size_t, int) { return errno = Injected, -1; };
}
void RenameFails(TFileCalls& c) {
    c.Rename = [](const char*, const char*) { return errno = Injected, -1; };
}
void FlushingTheFileFails(TFileCalls& c) {
    // Fails only the flush of the file; the folder's flush goes to the real call.
    c.Fsync = [](int fd) { return IsFolder(fd) ? SystemFileCalls().Fsync(fd) : (errno = Injected, -1); };
}
void FlushingTheFolderFails(TFileCalls& c) {
    // Fails only the flush of the folder, which comes after the rename; the file's flush goes to
    // the real call.
    c.Fsync = [](int fd) { return IsFolder(fd) ? (errno = Injected, -1) : SystemFileCalls().Fsync(fd); };
}

// Saved: no exception. Refused: the old file, if any, is untouched. SavedUnsafely: the new
// contents are in place, yet ECharacterFileSavedUnsafely is thrown.
enum class TEnd { Saved, Refused, SavedUnsafely };

// The cases below follow one rule. Failures of chmod where the mode already matches pass, as do
// lock failures with ENOLCK or EOPNOTSUPP, any chown failure and EINVAL from the folder's flush. A
// mode that would change, a lost attribute, a failed file flush, another lock error or a busy
// rename refuses; EIO from the folder's flush saves unsafely.
struct TDiskCase {
    const char* What;
    void (*Inject)(TFileCalls&);
    int Error;
    mode_t OldMode;  // 0: there is no file yet
    TEnd End;
    // The reason the message gives; "{temporary}" stands for the temporary file.
    std::string Reason;
    // The mode the saved file must have. With no old file and no chmod it stays 0600, the mode the
    // temporary file was created with, though the umask would allow 0644.
    mode_t NewMode = 0;             // when saved
    const char* Attribute = nullptr;  // on the old file, when the case needs one
};

void PrintTo(const TDiskCase& k, std::ostream* out) { *out << k.What; }

class StoreSaveOnADisk : public ::testing::TestWithParam<TDiskCase> {};

// Injects one failing call, saves, and then checks the message, what remains in the folder and the
// saved mode.
TEST_P(StoreSaveOnADisk, GoesOnOnlyWhereNothingIsLost) {
    const TDiskCase& k = GetParam();
    const TUmask mask(022);
    TScratchFolder folder;
    const std::string file = folder.File("a.hcs");
    if (k.OldMode != 0) {
        WriteFile(file, Old);
        ASSERT_EQ(::chmod(file.c_str(), k.OldMode), 0);
    }
    if (k.Attribute != nullptr) {
        if (const std::string why = WithoutAttributes(folder); !why.empty()) GTEST_SKIP() << why;
        const bool list = std::string(k.Attribute) == AccessList;
        ASSERT_TRUE(SetAttribute(file, k.Attribute, list ? KeepsGroupOut : "kept"));
    }
    std::string reason = k.Reason;
    // 11 is the length of {temporary}, which is replaced by the full name of the temporary file
    // for a.hcs.
    if (const auto at = reason.find("{temporary}"); at != std::string::npos)
        reason.replace(at, 11, folder.File(TemporaryNameFor("a.hcs")));

    const TFileCalls saved = FileCalls();
    // Injected is read by the captureless replacement calls, so it is set before they run.
    Injected = k.Error;
    k.Inject(FileCalls());
    THalvaneXMLDAO store;
    store.FileName = file;
    std::string message;
    bool unsafely = false;
    try {
        store.Save(*Mortal("New"));
    } catch (const ECharacterFileSavedUnsafely& e) {
        message = e.what();
        unsafely = true;
    } catch (const ECharacterFileError& e) {
        message = e.what();
    }
    FileCalls() = saved;

    const std::string quoted = "character file \"" + file + "\"";
    switch (k.End) {
    case TEnd::Saved: EXPECT_EQ(message, ""); break;
    case TEnd::SavedUnsafely:
        EXPECT_TRUE(unsafely);
        EXPECT_EQ(message, "Saved " + quoted + ", but " + reason + ".");
        break;
    case TEnd::Refused:
        EXPECT_FALSE(unsafely);
        EXPECT_EQ(message, "Cannot save " + quoted + ": " + reason + ".");
        break;
    }
    // No temporary file is left behind, whatever happened.
    if (k.End == TEnd::Refused) {
        // A refused save leaves the old file alone, or nothing at all when there was none, and no
        // temporary file remains.
        EXPECT_EQ(folder.Listing(), k.OldMode != 0 ? "a.hcs;" : "");
        if (k.OldMode != 0) {
            EXPECT_EQ(ReadFile(file), Old);
        }
    } else {
        // Whether saved or saved unsafely, the new contents are in place under the name, with
        // nothing beside them.
        EXPECT_EQ(folder.Listing(), "a.hcs;");
        EXPECT_EQ(ReadFile(file), Saved("New"));
        EXPECT_EQ(StatusOf(file).st_mode & 07777, k.NewMode);
    }
}

// FAT refuses chmod (ENOSYS through FUSE, EPERM in the kernel's driver) and
// shows every file the same mode; a FUSE file system may say EOPNOTSUPP.
// NFS without its lock daemon says ENOLCK to flock.
INSTANTIATE_TEST_SUITE_P(
    Failures, StoreSaveOnADisk,
    ::testing::Values(
        TDiskCase{"NoChmodAndTheModeIsTheOldOnesAlready", ChmodFails, ENOSYS, 0600, TEnd::Saved, "", 0600},
        TDiskCase{"ChmodNotSupportedAndTheModeIsTheOldOnes", ChmodFails, EOPNOTSUPP, 0600, TEnd::Saved, "", 0600},
        TDiskCase{"ChmodRefusedAndTheModeIsTheOldOnes", ChmodFails, EPERM, 0600, TEnd::Saved, "", 0600},
        TDiskCase{"NoChmodWhereTheModeWouldChange", ChmodFails, ENOSYS, 0644, TEnd::Refused,
                  "cannot give the new file the permissions of the old one: Function not implemented"},
        TDiskCase{"ChmodFailingForAnotherReason", ChmodFails, EIO, 0600, TEnd::Refused,
                  "cannot give the new file the permissions of the old one: Input/output error"},
        TDiskCase{"NoChmodForANewFile", ChmodFails, ENOSYS, 0, TEnd::Saved, "", 0600},
        TDiskCase{"NoChown", ChownFails, ENOSYS, 0640, TEnd::Saved, "", 0640},
        TDiskCase{"ChownRefused", ChownFails, EPERM, 0640, TEnd::Saved, "", 0640},
        TDiskCase{"NoLockDaemon", LockFails, ENOLCK, 0644, TEnd::Saved, "", 0644},
        TDiskCase{"LocksNotSupported", LockFails, EOPNOTSUPP, 0644, TEnd::Saved, "", 0644},
        TDiskCase{"LockFailingForAnotherReason", LockFails, EINVAL, 0644, TEnd::Refused,
                  "cannot lock the temporary file {temporary}: Invalid argument"},
        TDiskCase{"LockFailingOnANewFile", LockFails, EINVAL, 0, TEnd::Refused,
                  "cannot lock the temporary file {temporary}: Invalid argument"},
        TDiskCase{"MountedInPlace", RenameFails, EBUSY, 0644, TEnd::Refused,
                  "the file is mounted in place or in use by the system (Device or resource busy), so it cannot be "
                  "replaced; save under another name"},
        TDiskCase{"FlushingTheFileFails", FlushingTheFileFails, EIO, 0644, TEnd::Refused,
                  "cannot flush the temporary file to disk: Input/output error"},
        TDiskCase{"FlushingTheFolderFailsAfterTheRename", FlushingTheFolderFails, EIO, 0644, TEnd::SavedUnsafely,
                  "its folder could not be flushed to disk (Input/output error), so it may not be safe on disk yet",
                  0644},
        TDiskCase{"AFolderThatCannotBeFlushed", FlushingTheFolderFails, EINVAL, 0644, TEnd::Saved, "", 0644},
        TDiskCase{"AnAttributeCannotBeCarriedOver", SettingAttributesFails, EPERM, 0644, TEnd::Refused,
                  "cannot give the new file the extended attribute user.note of the old one (Operation not "
                  "permitted), so it was not replaced",
                  0, "user.note"},
        TDiskCase{"TheAccessListCannotBeCarriedOver", SettingAttributesFails, EOPNOTSUPP, 0640, TEnd::Refused,
                  "cannot give the new file the access list (ACL) of the old one (Operation not supported), so it "
                  "was not replaced",
                  0, AccessList}),
    test::NameCasesBy(&TDiskCase::What));

// Without locks a running save's temporary file cannot be told from one a
// killed save left: the one in the way is left alone, and each save takes a
// name of its own, stamped with its process, which a later save removes once
// that process is gone.
TEST(StoreSaveFile, WithoutLocksATemporaryFileInTheWayIsLeftAlone) {
    TScratchFolder folder;
    const std::string file = folder.File("a.hcs");
    WriteFile(file, Old);
    const std::string temporary = folder.File(TemporaryNameFor("a.hcs"));
    // The unstamped temporary name holds data. Without a lock the save cannot tell whether the
    // file's writer is alive, so the file must stay.
    WriteFile(temporary, "part");
    // Left by saves of processes that are gone (no process has id 1 but
    // init, which started long before any of these stamps), and by one that
    // runs now (this one).
    std::ifstream self("/proc/self/stat");
    std::string line;
    std::getline(self, line);
    // The fields after the command name, which is in parentheses and may itself hold spaces or
    // ')', start two characters past the last ')', with the state as field 3.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string start;
    // Twenty reads cover fields 3 to 22; the last one read, field 22, is kept in start and stamps
    // this process's names.
    for (int number = 3; number <= 22; ++number) fields >> start;
    // Stamped with process 1 and a start that is not init's, so the save that made it is gone.
    const std::string gone = folder.File(".a.hcs.1-999999999-0.saving");
    // Stamped with this process's id and start, like a save still running.
    const std::string running = folder.File(".a.hcs." + std::to_string(::getpid()) + "-" + start + "-7.saving");
    // A stamp for b.hcs, which a save of a.hcs must not touch.
    const std::string otherFile = folder.File(".b.hcs.1-999999999-0.saving");
    for (const std::string& left : {gone, running, otherFile}) WriteFile(left, "part");

    const TFileCalls saved = FileCalls();
    // ENOLCK is a lock failure after which the save goes on.
    Injected = ENOLCK;
    LockFails(FileCalls());
    const std::string message = TrySave(file, "New");
    FileCalls() = saved;
    EXPECT_EQ(message, "");
    EXPECT_EQ(ReadFile(file), Saved("New"));
    // The unstamped file keeps its contents.
    EXPECT_EQ(ReadFile(temporary), "part");
    EXPECT_FALSE(std::filesystem::exists(gone)) << "a killed save's file goes";
    EXPECT_TRUE(std::filesystem::exists(running)) << "a running save's file stays";
    EXPECT_TRUE(std::filesystem::exists(otherFile)) << "another file's stays";
    // The save's own stamped file is gone too: only the three kept files and a.hcs remain.
    EXPECT_EQ(folder.Listing(), ".a.hcs." + std::to_string(::getpid()) + "-" + start + "-7.saving;.a.hcs.saving;" +
                                    ".b.hcs.1-999999999-0.saving;a.hcs;");
}

// ------------------------------------------------------------ real disks

// Runs a shell command; true when it exits 0.
bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// Wraps s in single quotes for the shell, writing each ' as '\'' (close the quote, an escaped
// quote, reopen), so a'b becomes 'a'\''b'.
std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (const char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A FAT image mounted through FUSE (fusefat), as a USB stick is.
TEST(StoreSaveFile, SavesAgainAndAgainOnAFatDisk) {
    // Makes an 8 MiB image, formats it FAT, mounts it through FUSE and saves three times, loading
    // each save back. It skips where a tool or /dev/fuse is not available.
    TScratchFolder folder;
    const std::string image = folder.File("stick.img");
    const std::string stick = folder.File("stick");
    std::filesystem::create_directory(stick);
    if (!Shell("command -v fusefat >/dev/null && command -v fusermount >/dev/null"))
        GTEST_SKIP() << "fusefat or fusermount is not installed";
    std::string makeFat;
    for (const char* where : {"/usr/sbin/mkfs.fat", "/sbin/mkfs.fat"})
        if (::access(where, X_OK) == 0) makeFat = where;
    if (makeFat.empty()) GTEST_SKIP() << "mkfs.fat (dosfstools) is not installed";
    { std::ofstream(image).close(); }
    // 8 MiB of zeros for mkfs.fat to format.
    std::filesystem::resize_file(image, 8 * 1024 * 1024);
    ASSERT_TRUE(Shell(makeFat + " " + Quoted(image) + " >/dev/null"));
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "FUSE cannot mount the FAT image: no access to /dev/fuse (" << std::strerror(errno) << ")";
    // fusefat may exit 0 without mounting, so the mount is looked at.
    const std::string said = folder.File("fusefat-said");
    const bool ran = Shell("fusefat -o rw+ " + Quoted(image) + " " + Quoted(stick) + " >" + Quoted(said) + " 2>&1");
    // A mount point on the same device as its parent means that nothing was mounted there.
    if (!ran || StatusOf(stick).st_dev == StatusOf(folder.File("")).st_dev)
        GTEST_SKIP() << "fusefat did not mount the FAT image; it said:\n" << ReadFile(said);
    // Unmounts in its destructor, so a failed assertion below still leaves no mount behind.
    struct TUnmount {
        std::string Where;
        ~TUnmount() { (void)Shell("fusermount -u " + Quoted(Where)); }
    } unmount{stick};

    const std::string file = stick + "/uriel.hcs";
    for (const char* name : {"First", "Second", "Third"}) {
        EXPECT_EQ(TrySave(file, name), "") << name;
        THalvaneXMLDAO store;
        store.FileName = file;
        EXPECT_EQ(store.Load()->Name, name);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(stick)) names.push_back(entry.path().filename());
    // Only the character file remains on the disk: no temporary file was left by any of the saves.
    EXPECT_EQ(names, std::vector<std::string>{"uriel.hcs"});
}

// A single file bind-mounted over another name cannot be renamed over.
TEST(StoreSaveFile, AFileMountedInPlaceIsRefusedInPlainWords) {
    TScratchFolder folder;
    const std::string file = folder.File("a.hcs");
    const std::string mounted = folder.File("mounted");
    WriteFile(file, Old);
    WriteFile(mounted, "mounted");
    // Bind-mounting needs rights the test may lack, in which case it skips.
    if (::mount(mounted.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount a file here (" << std::strerror(errno) << ")";
    const std::string message = TrySave(file, "New");
    // Read while still mounted: the mounted file must not have been changed either.
    const std::string contents = ReadFile(file);
    // Unmounted before any check, so that the scratch folder can be removed whatever the outcome.
    ASSERT_EQ(::umount(file.c_str()), 0);
    EXPECT_EQ(message, "Cannot save character file \"" + file +
                           "\": the file is mounted in place or in use by the system (Device or resource busy), so "
                           "it cannot be replaced; save under another name.");
    EXPECT_EQ(contents, "mounted");
    // Under the mount, the old file kept its contents.
    EXPECT_EQ(ReadFile(file), Old);
    EXPECT_EQ(folder.Listing(), "a.hcs;mounted;");
}

// ------------------------------------------------------------ loads

struct TNotRegularCase {
    // Kind is the words the message uses for what stands at the path.
    const char* What;
    std::function<std::string(TScratchFolder&)> Make;
    const char* Kind;
};

class StoreLoadNotRegular : public ::testing::TestWithParam<TNotRegularCase> {};

// A pipe with no writer would make a plain open wait for ever; /dev/zero
// would be read without end. A socket cannot be opened at all. Each says
// what it is.
TEST_P(StoreLoadNotRegular, ReturnsAtOnceWithoutReading) {
    TScratchFolder folder;
    const std::string path = GetParam().Make(folder);
    THalvaneXMLDAO store;
    store.FileName = path;
    // Load runs on another thread, so that a wait can be noticed instead of hanging the test.
    auto load = std::async(std::launch::async, [&store] {
        try {
            store.Load();
            return std::string("loaded");
        } catch (const ECharacterFileError& e) {
            return std::string(e.what());
        }
    });
    // A deadline only a load that waits misses, however busy the machine.
    if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Release the waiting open so that the test can end.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "the load waited";
    }
    // get waits for the load, which the writer above has released if it was waiting.
    EXPECT_EQ(load.get(),
              "Cannot load character file \"" + path + "\": it is " + GetParam().Kind + ", not a regular file.");
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreLoadNotRegular,
    ::testing::Values(TNotRegularCase{"Pipe",
                                      [](TScratchFolder& f) {
                                          EXPECT_EQ(::mkfifo(f.File("pipe.hcs").c_str(), 0600), 0);
                                          return f.File("pipe.hcs");
                                      },
                                      "a pipe"},
                      TNotRegularCase{"Device", [](TScratchFolder&) { return std::string("/dev/zero"); }, "a device"},
                      TNotRegularCase{"Folder", [](TScratchFolder& f) { return f.File(""); }, "a folder"},
                      TNotRegularCase{"Socket",
                                      [](TScratchFolder& f) {
                                          const std::string path = f.File("socket.hcs");
                                          const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                          EXPECT_GE(fd, 0);
                                          sockaddr_un address{};
                                          address.sun_family = AF_UNIX;
                                          // The path and its terminating zero must fit in
                                          // sun_path, or the bind would name another file.
                                          EXPECT_LT(path.size(), sizeof address.sun_path);
                                          path.copy(address.sun_path, sizeof address.sun_path - 1);
                                          // The name stays after the socket is closed.
                                          EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address),
                                                           sizeof address),
                                                    0);
                                          ::close(fd);
                                          return path;
                                      },
                                      "a socket"}),
    test::NameCasesBy(&TNotRegularCase::What));

} // namespace

namespace {

// Files the program keeps for itself follow no link, and files it makes
// afresh replace nothing: what stands at the name, a dangling link included,
// is left as it was.
TEST(StoreSaveFile, OptionsForOwnFilesAndNewFiles) {
    TScratchFolder folder;
    const std::string victim = folder.File("victim.txt"), link = folder.File("link.hcs");
    WriteFile(victim, "notes");
    // A link to an ordinary file that the save must never write through.
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    const std::string dangling = folder.File("dangling.hcs");
    // A link to a name that does not exist; following it would create nowhere.
    ASSERT_EQ(::symlink(folder.File("nowhere").c_str(), dangling.c_str()), 0);

    THalvaneXMLDAO own;
    // FollowLinks false refuses a name that is a symbolic link, whether dangling or not.
    own.FileOptions.FollowLinks = false;
    for (const std::string& name : {link, dangling}) {
        own.FileName = name;
        try {
            own.Save(*Mortal("Ada"));
            ADD_FAILURE() << "saved through the link " << name;
        } catch (const ECharacterFileError& e) {
            EXPECT_NE(std::string(e.what()).find("it is a symbolic link, which is not followed here"), std::string::npos)
                << e.what();
            // ProblemOf gives the cause of the error: a link counts as not a regular file.
            EXPECT_EQ(ProblemOf(e).Problem, TFileProblem::NotARegularFile);
        }
    }
    // FileName is still the dangling link from the last pass, so loading it is refused too.
    EXPECT_THROW(own.Load(), ECharacterFileError);
    EXPECT_EQ(ReadFile(victim), "notes");

    THalvaneXMLDAO fresh;
    // NeverReplace refuses any name where something already stands: a file, a link to one, or a
    // dangling link.
    fresh.FileOptions.NeverReplace = true;
    for (const std::string& name : {victim, link, dangling}) {
        fresh.FileName = name;
        try {
            fresh.Save(*Mortal("Ada"));
            ADD_FAILURE() << "replaced " << name;
        } catch (const ECharacterFileError& e) {
            EXPECT_EQ(ProblemOf(e).Problem, TFileProblem::AlreadyExists) << e.what();
        }
    }
    EXPECT_EQ(ReadFile(victim), "notes");
    // The dangling link was not followed to make its target.
    EXPECT_FALSE(std::filesystem::exists(folder.File("nowhere")));
    fresh.FileName = folder.File("new.hcs");
    fresh.Save(*Mortal("Ada"));
    EXPECT_EQ(ReadFile(fresh.FileName), Saved("Ada"));
    // Only the new file was added.
    EXPECT_EQ(folder.Listing(), "dangling.hcs;link.hcs;new.hcs;victim.txt;");
}

} // namespace
