// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file on disk: appended line by line, a line cut by a crash
// skipped, never written through a link, read whole and cleared.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "../files/ScratchFolder.h"
#include "history/HistoryFile.h"

namespace {

using HistoryFile = ScratchFolder;

// Fills only the fields these tests need; winner is the player only when the outcome is Won.
GameHistoryEntry Game(const std::string& player, GameOutcome outcome, int rounds) {
    GameHistoryEntry e;
    e.when = "2026-12-17T14:03:05+01:00";
    e.player = player;
    e.level = 1;
    e.cardSet = "starship.vtl";
    e.outcome = outcome;
    e.rounds = rounds;
    e.winner = outcome == GameOutcome::Won ? player : "";
    return e;
}

TEST_F(HistoryFile, ANewFileGetsItsHeaderThenOneLinePerGame) {
    const std::string path = At("vestrel-history.csv");
    // why starts with a stale value, so the check below shows that a successful append empties it.
    std::string why = "stale";
    ASSERT_TRUE(AppendHistoryEntry(path.c_str(), Game("Ann", GameOutcome::Won, 7), &why)) << why;
    EXPECT_EQ(why, "");
    ASSERT_TRUE(AppendHistoryEntry(path.c_str(), Game("Bo", GameOutcome::Abandoned, 2), &why)) << why;
    EXPECT_EQ(Read(path), HistoryFileHeader() + FormatHistoryLine(Game("Ann", GameOutcome::Won, 7)) +
                              FormatHistoryLine(Game("Bo", GameOutcome::Abandoned, 2)));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // umask can only be read by setting it, so the old mask is put back at once. The new file's
    // mode must be 0644 less the mask; for example, a mask of 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);
}

TEST_F(HistoryFile, AnEmptyFileGetsTheHeaderFirst) {
    const std::string path = At("h.csv");
    // An existing empty file also gets the header before its first line, as a missing one does.
    Put(path, "");
    ASSERT_TRUE(AppendHistoryEntry(path.c_str(), Game("Ann", GameOutcome::Won, 7), nullptr));
    EXPECT_EQ(Read(path), HistoryFileHeader() + FormatHistoryLine(Game("Ann", GameOutcome::Won, 7)));
}

// A crash cut the last line short: the next game starts on a line of its
// own, and reading skips only the cut line.
TEST_F(HistoryFile, ALineCutByACrashCostsOnlyThatLine) {
    const std::string path = At("h.csv");
    const std::string first = FormatHistoryLine(Game("Ann", GameOutcome::Won, 7));
    const std::string cut = FormatHistoryLine(Game("Bo", GameOutcome::LostToComputer, 9));
    // The file ends in half a line with no newline after it.
    Put(path, HistoryFileHeader() + first + cut.substr(0, cut.size() / 2));
    ASSERT_TRUE(AppendHistoryEntry(path.c_str(), Game("Cy", GameOutcome::WrongAccusation, 3), nullptr));
    HistoryReading reading;
    std::string why;
    ASSERT_TRUE(ReadHistoryFile(path.c_str(), &reading, &why)) << why;
    EXPECT_EQ(reading.damagedLines, 1);
    EXPECT_EQ(reading.firstDamagedLine, 4);
    ASSERT_EQ(reading.entries.size(), 2u);
    EXPECT_EQ(reading.entries[0].player, "Ann");
    EXPECT_EQ(reading.entries[1].player, "Cy");
    EXPECT_EQ(reading.entries[1].outcome, GameOutcome::WrongAccusation);
}

TEST_F(HistoryFile, ALinkInTheFilesPlaceIsRefusedAndItsTargetUntouched) {
    const std::string target = At("elsewhere.txt");
    const std::string path = At("h.csv");
    Put(target, "keep me\n");
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    std::string why;
    EXPECT_FALSE(AppendHistoryEntry(path.c_str(), Game("Ann", GameOutcome::Won, 7), &why));
    // Append and clear must both refuse with a reason naming a symbolic link, reading through the
    // link must fail too, and the target must keep its text.
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
    EXPECT_FALSE(ClearHistoryFile(path.c_str(), &why));
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
    HistoryReading reading;
    EXPECT_FALSE(ReadHistoryFile(path.c_str(), &reading, &why));
    EXPECT_EQ(Read(target), "keep me\n");
    // A dangling link is refused too, and makes no file at its target.
    const std::string dangling = At("dangling.csv");
    ASSERT_EQ(symlink(At("nowhere.csv").c_str(), dangling.c_str()), 0);
    EXPECT_FALSE(AppendHistoryEntry(dangling.c_str(), Game("Ann", GameOutcome::Won, 7), &why));
    // access failing shows that no file was made where the dangling link points.
    EXPECT_NE(access(At("nowhere.csv").c_str(), F_OK), 0);
}

TEST_F(HistoryFile, ReadingTellsWhatItCannotRead) {
    HistoryReading reading;
    // The reading and the reason start with stale values, so the checks show that a missing file
    // resets both.
    reading.damagedLines = 5;
    std::string why = "stale";
    // No file yet is an empty history, not a fault.
    ASSERT_TRUE(ReadHistoryFile(At("missing.csv").c_str(), &reading, &why));
    EXPECT_TRUE(reading.entries.empty());
    EXPECT_EQ(reading.damagedLines, 0);
    EXPECT_EQ(why, "");
    // A folder in its place, and a file beyond the limit (sparse, so cheap).
    EXPECT_FALSE(ReadHistoryFile(folder.c_str(), &reading, &why));
    EXPECT_NE(why, "");
    const std::string huge = At("huge.csv");
    Put(huge, HistoryFileHeader());
    // truncate makes the file one byte longer than MAX_HISTORY_FILE_BYTES without writing data;
    // reading it must fail with a reason saying "too large".
    ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(MAX_HISTORY_FILE_BYTES) + 1), 0);
    EXPECT_FALSE(ReadHistoryFile(huge.c_str(), &reading, &why));
    EXPECT_NE(why.find("too large"), std::string::npos) << why;
}

TEST_F(HistoryFile, ClearingLeavesTheHeaderAlone) {
    const std::string path = At("h.csv");
    ASSERT_TRUE(AppendHistoryEntry(path.c_str(), Game("Ann", GameOutcome::Won, 7), nullptr));
    std::string why;
    ASSERT_TRUE(ClearHistoryFile(path.c_str(), &why)) << why;
    // Clearing leaves exactly the header, and the entry appended afterwards is the only one read
    // back.
    EXPECT_EQ(Read(path), HistoryFileHeader());
    ASSERT_TRUE(AppendHistoryEntry(path.c_str(), Game("Bo", GameOutcome::Won, 4), nullptr));
    HistoryReading reading;
    ASSERT_TRUE(ReadHistoryFile(path.c_str(), &reading, &why));
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries[0].player, "Bo");
}

}  // namespace
