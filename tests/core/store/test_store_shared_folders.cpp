// Saves in folders other users share, tried as a hostile neighbour would:
// user B plants links and temporary files, or lets user A write one of B's
// files; A saves. Each case ends with B's and A's files as they should be,
// or with a refusal that says why. The test runs as root and drops to the
// two users in children, so it needs no accounts of the machine.

#include "StoreTestSupport.h"
#include "core/store/uHalvaneExportFiles.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace halvane;
using namespace halvane::test::acl;
using halvane::test::ReadFile;
using halvane::test::TScratchFolder;
using halvane::test::WriteFile;

namespace {

constexpr uid_t UserA = 3001;
constexpr uid_t UserB = 3002;
constexpr gid_t Party = 3100;  // a group A and B share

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

// Runs what as the user, in the groups given (the first its own), in a
// child process; returns what it returns, or the exception's text. Only root
// can take another user's place.
std::string As(uid_t uid, std::vector<gid_t> groups, const std::function<std::string()>& what) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string said;
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(groups[0], groups[0], groups[0]) != 0 ||
            ::setresuid(uid, uid, uid) != 0) {
            said = "cannot become the user";
        } else {
            try {
                said = what();
            } catch (const std::exception& e) {
                said = e.what();
            }
        }
        for (std::size_t at = 0; at < said.size();) {
            const ssize_t wrote = ::write(pipe[1], said.data() + at, said.size() - at);
            if (wrote <= 0) break;
            at += static_cast<std::size_t>(wrote);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

std::string AsA(const std::function<std::string()>& what) { return As(UserA, {UserA, Party}, what); }
std::string AsB(const std::function<std::string()>& what) { return As(UserB, {UserB, Party}, what); }

// The message of A's save of file, or empty text when it succeeded.
std::string SaveAsA(const std::string& file, const std::string& name) {
    return AsA([&] {
        THalvaneXMLDAO store;
        store.FileName = file;
        store.Save(*Mortal(name));
        return std::string();
    });
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) throw std::runtime_error("no status of " + path);
    return status;
}

// The folders of the cases: shared (sticky and writable by everyone, as
// /tmp), open (writable by everyone, not sticky), A's private home with
// A's notes, and B's file in open or shared.
class SharedFolders : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
        ASSERT_EQ(::chmod(scratch_.File("").c_str(), 0755), 0);
        shared_ = scratch_.File("shared");
        open_ = scratch_.File("open");
        home_ = scratch_.File("home-a");
        for (const auto& [folder, mode] : {std::pair{shared_, 01777}, std::pair{open_, 0777}, std::pair{home_, 0700}}) {
            ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
            ASSERT_EQ(::chmod(folder.c_str(), static_cast<mode_t>(mode)), 0);
        }
        ASSERT_EQ(::chown(home_.c_str(), UserA, UserA), 0);
        notes_ = home_ + "/notes.txt";
        ASSERT_EQ(AsA([&] {
                      WriteFile(notes_, "A's notes");
                      return std::string();
                  }),
                  "");
    }

    // B's character file at path, 0600 (B's group Party when group is set).
    void MakeBsFile(const std::string& path, mode_t mode, bool group) {
        ASSERT_EQ(AsB([&] {
                      WriteFile(path, Saved("B's own"));
                      if (::chmod(path.c_str(), mode) != 0) return std::string("chmod");
                      if (group && ::chown(path.c_str(), static_cast<uid_t>(-1), Party) != 0) return std::string("chgrp");
                      return std::string();
                  }),
                  "");
    }

    // Whether B can still read its file, as B.
    bool BReads(const std::string& path) {
        return AsB([&] { return ReadFile(path) == Saved("A's save") ? std::string("new") : std::string("other"); }) == "new";
    }

    TScratchFolder scratch_;
    std::string shared_, open_, home_, notes_;
};

TEST_F(SharedFolders, ALinkAnotherUserPlantedInASharedFolderIsNeverFollowed) {
    const std::string party = shared_ + "/party.hcs", sheet = shared_ + "/sheet.pdf";
    ASSERT_EQ(AsB([&] {
                  return ::symlink(notes_.c_str(), party.c_str()) == 0 && ::symlink(notes_.c_str(), sheet.c_str()) == 0
                             ? std::string()
                             : std::string("symlink");
              }),
              "");
    const std::string message = SaveAsA(party, "A's save");
    EXPECT_NE(message.find(party + " is a symbolic link that user 3002 made in the shared folder " + shared_), std::string::npos)
        << message;
    EXPECT_NE(message.find("nothing was written"), std::string::npos) << message;
    const std::string pdf = AsA([&] {
        WritePdfFile(sheet, "%PDF-1.4\n%%EOF\n", "");
        return std::string();
    });
    EXPECT_NE(pdf.find("is a symbolic link that user 3002 made"), std::string::npos) << pdf;
    EXPECT_EQ(ReadFile(notes_), "A's notes");
    EXPECT_TRUE(S_ISLNK(StatusOf(party).st_mode));
}

// The kernel's rule: a link the follower or the folder's owner made is followed.
TEST_F(SharedFolders, ALinkOfTheUserOrOfTheFoldersOwnerIsFollowed) {
    const std::string mine = shared_ + "/mine.hcs", owners = shared_ + "/owners.hcs";
    ASSERT_EQ(AsA([&] {
                  return ::symlink((home_ + "/mine.hcs").c_str(), mine.c_str()) == 0 ? std::string() : std::string("symlink");
              }),
              "");
    ASSERT_EQ(::symlink((home_ + "/owners.hcs").c_str(), owners.c_str()), 0);  // root owns the folder
    EXPECT_EQ(SaveAsA(mine, "A's save"), "");
    EXPECT_EQ(SaveAsA(owners, "A's save"), "");
    EXPECT_EQ(ReadFile(home_ + "/mine.hcs"), Saved("A's save"));
    EXPECT_EQ(ReadFile(home_ + "/owners.hcs"), Saved("A's save"));
    EXPECT_TRUE(S_ISLNK(StatusOf(mine).st_mode)) << "the link stays a link";
}

// B lets A write B's file (an access list, or their group): A's save writes
// it in place, so it stays B's, with everything B gave it.
TEST_F(SharedFolders, AnotherUsersFileWritableByTheUserStaysTheirs) {
    struct TCase {
        const char* What;
        std::string Folder;
        mode_t Mode;
        bool Group;
        bool AclForA;
    };
    for (const TCase& c : {TCase{"access list, open folder", open_, 0600, false, true},
                           TCase{"access list, shared folder", shared_, 0600, false, true},
                           TCase{"group, open folder", open_, 0660, true, false},
                           TCase{"group, shared folder", shared_, 0660, true, false}}) {
        SCOPED_TRACE(c.What);
        const std::string file = c.Folder + "/" + (c.Group ? "group" : "acl") + ".hcs";
        MakeBsFile(file, c.Mode, c.Group);
        const std::string list = Acl({{AclOwner, 6}, {AclUser, 6, UserA}, {AclGroup, 0}, {AclMask, 6}, {AclOther, 0}});
        if (c.AclForA) {
            ASSERT_TRUE(SetAttribute(file, AccessList, list));
        }
        const struct stat before = StatusOf(file);

        EXPECT_EQ(SaveAsA(file, "A's save"), "");
        const struct stat after = StatusOf(file);
        EXPECT_EQ(after.st_uid, UserB);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
        if (c.AclForA) {
            EXPECT_EQ(AttributeOf(file, AccessList), list);
        }
        EXPECT_TRUE(BReads(file)) << "B can still read its character, and it holds A's save";
        EXPECT_EQ(scratch_.Listing(), "home-a;open;shared;") << "no temporary file left";
    }
}

// Anyone who may write the folder can put a file or a link where a save
// makes its temporary file: it is left alone, blamed on nothing, and the
// save goes on under a name of its own.
TEST_F(SharedFolders, APlantedTemporaryFileIsLeftAloneAndTheSaveGoesOn) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "a file");
        const std::string file = shared_ + "/" + (link ? "linked" : "planted") + ".hcs";
        const std::string planted = shared_ + "/." + (link ? "linked" : "planted") + ".hcs.saving";
        ASSERT_EQ(AsB([&] {
                      if (link) return ::symlink(notes_.c_str(), planted.c_str()) == 0 ? std::string() : std::string("ln");
                      WriteFile(planted, "B's");
                      return std::string();
                  }),
                  "");
        EXPECT_EQ(SaveAsA(file, "A's save"), "");
        EXPECT_EQ(ReadFile(file), Saved("A's save"));
        EXPECT_EQ(StatusOf(file).st_uid, UserA);
        EXPECT_EQ(StatusOf(planted).st_uid, UserB);
        if (!link) {
            EXPECT_EQ(ReadFile(planted), "B's");
        }
        // A saves again: the planted file is still in the way and still left alone.
        EXPECT_EQ(SaveAsA(file, "A's save"), "");
    }
    EXPECT_EQ(ReadFile(notes_), "A's notes");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shared_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".linked.hcs.saving", ".planted.hcs.saving", "linked.hcs", "planted.hcs"}));
}

} // namespace

namespace {

ino_t FailingInode = 0;

// The first write to the file of FailingInode writes one byte and the next
// finds the disk full, as a disk that fills up part way does; space comes
// back after that (another program freed some).
ssize_t WriteFailsOnTheFile(int fd, const void* data, std::size_t size) {
    static int calls = 0;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_ino == FailingInode) {
        if (++calls == 1) return ::write(fd, data, 1);
        if (calls == 2) {
            errno = ENOSPC;
            return -1;
        }
    }
    return ::write(fd, data, size);
}

// Writing in place can fail part way: the old contents go back, and the
// file is B's character as it was.
TEST_F(SharedFolders, AnInPlaceWriteThatFailsPutsTheOldContentsBack) {
    const std::string file = open_ + "/group.hcs";
    MakeBsFile(file, 0660, true);
    FailingInode = StatusOf(file).st_ino;
    const TFileCalls saved = FileCalls();
    FileCalls().Write = WriteFailsOnTheFile;
    const std::string message = SaveAsA(file, "A's save");
    FileCalls() = saved;
    EXPECT_NE(message.find("cannot write to the file: No space left on device; its old contents were put back"),
              std::string::npos)
        << message;
    EXPECT_EQ(ReadFile(file), Saved("B's own"));
    EXPECT_EQ(StatusOf(file).st_uid, UserB);
    EXPECT_EQ(scratch_.Listing(), "home-a;open;shared;");
}

// The security module's attributes (security.*) are the system's to give a
// new file; a save that cannot carry them over says which it left.
TEST_F(SharedFolders, AttributesASaveCannotCarryOverAreTold) {
    const std::string file = open_ + "/labelled.hcs";
    WriteFile(file, Saved("Old"));
    if (::setxattr(file.c_str(), "security.halvane-test", "x", 1, 0) != 0)
        GTEST_SKIP() << "this file system keeps no security.* attribute set here: " << std::strerror(errno);
    THalvaneXMLDAO store;
    store.FileName = file;
    store.Save(*Mortal("New"));
    ASSERT_EQ(store.SaveWarnings().size(), 1u);
    EXPECT_EQ(store.SaveWarnings()[0], "The character file \"" + file +
                                           "\" had the extended attributes security.halvane-test, which a save cannot "
                                           "carry over: the system gives the new file its own, or keeps them for "
                                           "administrators.");
    EXPECT_EQ(AttributeOf(file, "security.halvane-test"), "(none)");
}

} // namespace
