// The store against the file system: what a save does to the file it
// replaces, and loads that must not wait or take long.

#include "CaseNames.h"
#include "StoreTestSupport.h"
#include "uHalvaneFiles.h"
#include "uHalvaneCharacterSheetXMLInterface.h"
#include "uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace halvane;
using halvane::test::ReadFile;
using halvane::test::TScratchFolder;
using halvane::test::WriteFile;

namespace {

constexpr uid_t Nobody = 65534;

// A mortal is the smallest record that saves.
std::unique_ptr<THalvaneCharacter> Mortal(const std::string& name) {
    auto c = std::make_unique<THalvaneCharacter>();
    c->Concept = 5;
    c->Name = name;
    auto& body = c->Resources.Append(std::make_unique<TVessel>());
    body.Name = "Body";
    body.Granted = true;
    return c;
}

std::string Saved(const std::string& name) { return THalvaneXMLDAO().SaveToString(*Mortal(name)); }

// The message of a save, or empty text when it succeeded.
std::string TrySave(const std::string& fileName, const std::string& name) {
    THalvaneXMLDAO store;
    store.FileName = fileName;
    try {
        store.Save(*Mortal(name));
        return "";
    } catch (const ECharacterFileError& e) {
        return e.what();
    }
}

struct stat StatusOf(const std::string& path, bool followLinks = true) {
    struct stat status {};
    const int result = followLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    if (result != 0) throw std::runtime_error("no status of " + path);
    return status;
}

class TUmask {
public:
    explicit TUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~TUmask() { ::umask(previous_); }
    TUmask(const TUmask&) = delete;
    TUmask& operator=(const TUmask&) = delete;

private:
    mode_t previous_;
};

// ------------------------------------------------------------ save targets

struct TTargetCase {
    const char* What;
    // Makes the target in the folder and returns the name to save to.
    std::function<std::string(TScratchFolder&)> Make;
    // Empty when the save must succeed; otherwise a part of its message.
    std::string Refused;
    // Checks after the save.
    std::function<void(TScratchFolder&)> Check;
};

class StoreSaveTarget : public ::testing::TestWithParam<TTargetCase> {};

TEST_P(StoreSaveTarget, RespectsTheFileItReplaces) {
    const TTargetCase& k = GetParam();
    const TUmask mask(027);
    TScratchFolder folder;
    const std::string target = k.Make(folder);
    const std::string message = TrySave(target, "New");
    if (k.Refused.empty()) {
        EXPECT_EQ(message, "");
    } else {
        EXPECT_EQ(message.rfind("Cannot save character file \"" + target + "\": ", 0), 0u) << message;
        EXPECT_NE(message.find(k.Refused), std::string::npos) << message;
    }
    k.Check(folder);
}

const std::string Old = "old contents";

INSTANTIATE_TEST_SUITE_P(
    Targets, StoreSaveTarget,
    ::testing::Values(
        TTargetCase{"NewFileGetsTheUmasksMode", [](TScratchFolder& f) { return f.File("new.hcs"); }, "",
                    [](TScratchFolder& f) {
                        EXPECT_EQ(StatusOf(f.File("new.hcs")).st_mode & 07777, 0640u);
                        EXPECT_EQ(ReadFile(f.File("new.hcs")), Saved("New"));
                        EXPECT_EQ(f.Listing(), "new.hcs;");
                    }},
        TTargetCase{"ModeIsKept",
                    [](TScratchFolder& f) {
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
                            EXPECT_EQ(::chown(f.File("a.hcs").c_str(), 1234, 5678), 0);
                        }
                        return f.File("a.hcs");
                    },
                    "",
                    [](TScratchFolder& f) {
                        const struct stat s = StatusOf(f.File("a.hcs"));
                        EXPECT_EQ(s.st_uid, ::geteuid() == 0 ? 1234u : ::geteuid());
                        EXPECT_EQ(s.st_gid, ::geteuid() == 0 ? 5678u : ::getegid());
                        EXPECT_EQ(ReadFile(f.File("a.hcs")), Saved("New"));
                    }},
        TTargetCase{"ALinkStaysALinkAndItsFileIsReplaced",
                    [](TScratchFolder& f) {
                        WriteFile(f.File("real.hcs"), Old);
                        ::chmod(f.File("real.hcs").c_str(), 0600);
                        std::filesystem::create_symlink(f.File("real.hcs"), f.File("link.hcs"));
                        return f.File("link.hcs");
                    },
                    "",
                    [](TScratchFolder& f) {
                        EXPECT_TRUE(S_ISLNK(StatusOf(f.File("link.hcs"), false).st_mode));
                        EXPECT_EQ(ReadFile(f.File("real.hcs")), Saved("New"));
                        EXPECT_EQ(StatusOf(f.File("real.hcs")).st_mode & 07777, 0600u);
                        EXPECT_EQ(f.Listing(), "link.hcs;real.hcs;");
                    }},
        TTargetCase{"ARelativeLinkToAFileNotYetMadeMakesIt",
                    [](TScratchFolder& f) {
                        std::filesystem::create_directory(f.File("sub"));
                        std::filesystem::create_symlink("sub/other-link", f.File("link.hcs"));
                        std::filesystem::create_symlink("real.hcs", f.File("sub/other-link"));
                        return f.File("link.hcs");
                    },
                    "",
                    [](TScratchFolder& f) {
                        EXPECT_TRUE(S_ISLNK(StatusOf(f.File("link.hcs"), false).st_mode));
                        EXPECT_TRUE(S_ISLNK(StatusOf(f.File("sub/other-link"), false).st_mode));
                        EXPECT_EQ(ReadFile(f.File("sub/real.hcs")), Saved("New"));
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
                        std::filesystem::create_directory(f.File("taken"));
                        WriteFile(f.File("taken/inside"), Old);
                        return f.File("taken");
                    },
                    "it is a folder, not a regular file, so it was not replaced",
                    [](TScratchFolder& f) {
                        EXPECT_EQ(ReadFile(f.File("taken/inside")), Old);
                        EXPECT_EQ(f.Listing(), "taken;");
                    }},
        TTargetCase{"APipeIsRefused",
                    [](TScratchFolder& f) {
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
                        std::filesystem::create_symlink("/dev/null", f.File("null.hcs"));
                        return f.File("null.hcs");
                    },
                    "it is a device, not a regular file, so it was not replaced",
                    [](TScratchFolder& f) {
                        EXPECT_TRUE(S_ISCHR(StatusOf("/dev/null").st_mode));
                        EXPECT_EQ(f.Listing(), "null.hcs;");
                    }}),
    test::NameCasesBy(&TTargetCase::What));

// ------------------------------------------------------------ write protection

// Runs the save in a child that has given up root, as an ordinary user would
// run it: root may write any file, so only then does the protection show.
// Returns the save's message; skips when root cannot drop its rights.
std::string SaveAsOrdinaryUser(const std::string& fileName) {
    if (::geteuid() != 0) return TrySave(fileName, "New");
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(77);
        const std::string message = TrySave(fileName, "New");
        const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string message;
    char chunk[512];
    for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;) message.append(chunk, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return "skip";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return message;
}

TEST(StoreSaveFile, AWriteProtectedFileIsNotReplaced) {
    TScratchFolder folder;
    const bool root = ::geteuid() == 0;
    // The folder is the user's own and writable: renaming over the file would
    // succeed, which is exactly what must not happen.
    const std::string base = folder.File("");
    if (root) {
        ASSERT_EQ(::chown(base.c_str(), Nobody, Nobody), 0);
    }
    struct TCase {
        const char* Name;
        bool OwnedByAnother;  // only root can make such a file
    };
    for (const TCase k : {TCase{"own-read-only.hcs", false}, TCase{"another-users.hcs", true}}) {
        if (k.OwnedByAnother && !root) continue;
        const std::string file = folder.File(k.Name);
        WriteFile(file, Old);
        if (root && !k.OwnedByAnother) {
            ASSERT_EQ(::chown(file.c_str(), Nobody, Nobody), 0);
        }
        ASSERT_EQ(::chmod(file.c_str(), k.OwnedByAnother ? 0644 : 0444), 0);
        const std::string message = SaveAsOrdinaryUser(file);
        if (message == "skip") GTEST_SKIP() << "running as root, and cannot drop to user " << Nobody;
        EXPECT_EQ(message, "Cannot save character file \"" + file +
                               "\": you may not write to this file (Permission denied), so it was not replaced.")
            << k.Name;
        EXPECT_EQ(ReadFile(file), Old) << k.Name;
    }
    EXPECT_EQ(folder.Listing(), root ? "another-users.hcs;own-read-only.hcs;" : "own-read-only.hcs;");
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
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        (void)TrySave(file, std::string(1000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(ReadFile(file), Old);
    EXPECT_EQ(folder.Listing(), ".demon.hcs.saving;demon.hcs;");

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
    const int other = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(TrySave(file, "New"), "Cannot save character file \"" + file +
                                        "\": another save of this file is running right now; try again.");
    EXPECT_EQ(ReadFile(file), Old);
    EXPECT_EQ(folder.Listing(), ".demon.hcs.saving;demon.hcs;");
    ::close(other);
    EXPECT_EQ(TrySave(file, "New"), "");
    EXPECT_EQ(folder.Listing(), "demon.hcs;");
}

TEST(StoreSaveFile, TemporaryNamesStayWithinTheLongestNameAndApart) {
    EXPECT_EQ(TemporaryNameFor("a.hcs"), ".a.hcs.saving");
    const std::string longest(255, 'n');
    const std::string other = std::string(254, 'n') + "m";
    EXPECT_LE(TemporaryNameFor(longest).size(), 255u);
    EXPECT_NE(TemporaryNameFor(longest), TemporaryNameFor(other));
    EXPECT_EQ(TemporaryNameFor(longest), TemporaryNameFor(longest));
    // A character of several bytes is never cut in two.
    std::string accents;
    while (accents.size() < 255) accents += "\xC3\xA9";
    accents.resize(254);
    const std::string name = TemporaryNameFor(accents);
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ(XmlSafeText(name), name);
}

// ------------------------------------------------------------ loads

struct TNotRegularCase {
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
    auto load = std::async(std::launch::async, [&store] {
        try {
            store.Load();
            return std::string("loaded");
        } catch (const ECharacterFileError& e) {
            return std::string(e.what());
        }
    });
    if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Release the waiting open so that the test can end.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "the load waited";
    }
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
