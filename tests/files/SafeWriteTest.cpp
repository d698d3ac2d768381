// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "files/SafeWrite.h"

namespace {

// Lists the folder's entries, skipping every name that starts with a dot (which also skips "." and
// ".."), so a test can check that no temporary was left behind.
class SafeWriteTest : public ScratchFolder {
protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        DIR* dir = opendir(folder.c_str());
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(dir);
        return names;
    }
};

TEST_F(SafeWriteTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
    const std::string file = At("vestrel.ini");
    Put(file, "old");
    // The 0600 mode set here must survive the replacement; masking st_mode with 0777 below
    // compares only the permission bits.
    chmod(file.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(file, "new text"));
    EXPECT_EQ(Read(file), "new text");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Names(), std::vector<std::string>{"vestrel.ini"});  // no temporary left
}

TEST_F(SafeWriteTest, RefusesALinkInTheFilesPlaceAndLeavesItsTargetAlone) {
    const std::string target = At("precious.txt");
    Put(target, "keep me");
    const std::string file = At("vtl_name.dat");
    // The file's own name is a symbolic link. The write must fail with Link and a reason
    // mentioning "link", the target must keep its text, and lstat must still find a link.
    ASSERT_EQ(symlink(target.c_str(), file.c_str()), 0);
    const SafeWriteResult result = WriteFileAtomically(file, "overwritten");
    EXPECT_EQ(result.error, SafeWriteError::Link);
    EXPECT_NE(SafeWriteReason(result).find("link"), std::string::npos);
    EXPECT_EQ(Read(target), "keep me");
    struct stat info {};
    ASSERT_EQ(lstat(file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(SafeWriteTest, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    // Whatever temporary name a planter guesses, the routine makes a new file
    // of its own (O_EXCL) and never opens an existing one.
    const std::string target = At("precious.txt");
    Put(target, "keep me");
    const std::string file = At("vestrel.sav");
    // Links are planted at three names: the routine's temporary prefix with this pid and a
    // counter, and two ".new" names. The write must still succeed while the target keeps its text.
    for (const std::string& guess : {TemporaryPrefix(file) + std::to_string(getpid()) + "-1-00000000",
                                     std::string("vestrel.sav.new"), "vestrel.sav.new" + std::to_string(getpid())})
        ASSERT_EQ(symlink(target.c_str(), At(guess).c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(file, "game"));
    EXPECT_EQ(Read(file), "game");
    EXPECT_EQ(Read(target), "keep me");
}

// The write as an unprivileged user (root may write a read-only folder):
// the child's error, or -1 when the child could not run.
int ErrorAsNobody(const std::string& file, const std::string& text) {
    const pid_t child = fork();
    if (child == 0) {
        // As root, the child drops its rights first, and exit code 100 marks a failure to drop
        // them. Otherwise the child exits with the write's error value as its status.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        _exit(static_cast<int>(WriteFileAtomically(file, text).error));
    }
    int status = 0;
    // A failed fork, a failed wait, a child ended by a signal, or status 100 all give -1, which no
    // exit status can equal.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100)
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(SafeWriteTest, TellsWhyAWriteFailedAndKeepsTheOldFile) {
    const std::string file = At("vestrel.sav");
    Put(file, "old game");
    chmod(file.c_str(), 0644);
    // A read-only folder lets no new file be made in it; ScratchFolder's TearDown makes it
    // writable again before removing it.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    EXPECT_EQ(ErrorAsNobody(file, "new game"), static_cast<int>(SafeWriteError::NoRights));
    EXPECT_EQ(Read(file), "old game");
    EXPECT_EQ(SafeWriteReason({SafeWriteError::NoRights, EACCES}), "the folder or the file may not be written");
}

TEST_F(SafeWriteTest, AFullDiskIsToldAndTheOldFileStays) {
    if (geteuid() != 0) GTEST_SKIP() << "a small disk of its own needs root to mount";
    const std::string disk = At("disk");
    ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
    if (std::system(("mount -t tmpfs -o size=16k tmpfs '" + disk + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs may be mounted here";
    const std::string file = disk + "/vestrel.sav";
    Put(file, "old game");
    // The disk holds 16k and the filler is 64 KiB, so the filler takes whatever is left (Put does
    // not report a short write), and the 8192-byte write that follows finds no room.
    Put(disk + "/filler", std::string(64 * 1024, 'x'));  // fills what is left
    const SafeWriteResult result = WriteFileAtomically(file, std::string(8192, 'g'));
    // The file is read before unmounting, since its contents go with the tmpfs.
    const std::string kept = Read(file);
    EXPECT_EQ(std::system(("umount '" + disk + "'").c_str()), 0);
    EXPECT_EQ(result.error, SafeWriteError::DiskFull);
    EXPECT_EQ(SafeWriteReason(result), "the disk is full");
    EXPECT_EQ(kept, "old game");
}

TEST_F(SafeWriteTest, AFolderInTheFilesPlaceIsRefused) {
    const std::string file = At("vestrel.sav");
    ASSERT_EQ(mkdir(file.c_str(), 0755), 0);
    // A directory at the file's path is refused as NotPlain.
    EXPECT_EQ(WriteFileAtomically(file, "x").error, SafeWriteError::NotPlain);
}

TEST_F(SafeWriteTest, LeftoversOfDeadWritersGoAndThoseOfLiveOnesStay) {
    const std::string file = At("vestrel.ini");
    // A process that has ended: its pid is free (as far as this test can tell).
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    const std::string dead = TemporaryPrefix(file) + std::to_string(child) + "-1-0badf00d";
    // getppid names the parent of the test process, which is still running, so that temporary must
    // stay.
    const std::string live = TemporaryPrefix(file) + std::to_string(getppid()) + "-1-0badf00d";
    Put(At(dead), "half");
    Put(At(live), "half");
    // This name does not begin with the file's temporary prefix, so it must stay whatever its
    // shape.
    Put(At("unrelated.new-1-1-x"), "other");
    RemoveStaleTemporaries(file);
    struct stat info {};
    // lstat failing means the dead writer's leftover was removed; lstat succeeding means the other
    // two are still there.
    EXPECT_NE(lstat(At(dead).c_str(), &info), 0);
    EXPECT_EQ(lstat(At(live).c_str(), &info), 0);
    EXPECT_EQ(lstat(At("unrelated.new-1-1-x").c_str(), &info), 0);
}

}  // namespace
