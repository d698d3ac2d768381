// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players records file without windows: its layout, free slots, damaged
// and hostile contents, and two game processes writing at once.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "setup/RecordsFile.h"
#include "setup/RecordsFileOpen.h"

namespace {

using Counters = std::array<int16_t, 9>;  // file order: wins, losses, wrongs, each by level

// A record as the file holds it: the name's bytes padded with zeros to 16.
std::string Rec(const std::string& name, Counters counters = {}) {
    std::string bytes = name.substr(0, RECORD_NAME_BYTES);
    bytes.resize(RECORD_NAME_BYTES, '\0');
    for (int16_t c : counters) {
        bytes += static_cast<char>(static_cast<uint16_t>(c) & 0xFF);
        bytes += static_cast<char>(static_cast<uint16_t>(c) >> 8);
    }
    return bytes;
}

Counters CountersOf(const ScoreRecord& r) {
    return {r.wins[0],   r.wins[1],   r.wins[2],   r.losses[0], r.losses[1],
            r.losses[2], r.wrongs[0], r.wrongs[1], r.wrongs[2]};
}

ScoreRecord Decode(const std::string& file, size_t slot) {
    unsigned char bytes[SCORE_RECORD_SIZE];
    std::memcpy(bytes, file.data() + slot * SCORE_RECORD_SIZE, sizeof bytes);
    return DecodeScoreRecord(bytes);
}

std::string Name(const ScoreRecord& r) {
    char name[RECORD_NAME_BYTES];
    RecordName(r, name);
    return name;
}

class RecordsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path = (dir.path() + "/vtl_name.dat").toStdString();

    void Write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    std::string Read() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists() const { return access(path.c_str(), F_OK) == 0; }
    std::vector<std::string> Names() const {
        std::vector<ScoreRecord> records;
        EXPECT_TRUE(ReadPlayerRecords(path.c_str(), &records));
        std::vector<std::string> names;
        for (const ScoreRecord& r : records) names.push_back(Name(r));
        return names;
    }
};

TEST_F(RecordsFileTest, MissingFileListsNothingCountsNothingAndIsCreatedByTheFirstPlayer) {
    std::vector<ScoreRecord> records;
    EXPECT_FALSE(ReadPlayerRecords(path.c_str(), &records));
    EXPECT_FALSE(HasRecordNamed(path.c_str(), "Ada"));
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0));
    EXPECT_FALSE(Exists());  // an update never creates the file

    EXPECT_TRUE(AddRecord(path.c_str(), "Ada"));
    EXPECT_EQ(Read(), Rec("Ada"));
}

TEST_F(RecordsFileTest, ADeletedMiddleRecordIsReusedInPlace) {
    Write(Rec("Ada", {1, 2, 3}) + Rec("xxxxx") + Rec("Cy", {4}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ada", "Cy"}));

    EXPECT_TRUE(AddRecord(path.c_str(), "Bo"));
    EXPECT_EQ(Read(), Rec("Ada", {1, 2, 3}) + Rec("Bo") + Rec("Cy", {4}));  // still 102 bytes
}

TEST_F(RecordsFileTest, ATrailingFragmentIsNeverReadAndTheNextRecordGoesOnItsPlace) {
    // A write cut short left 20 bytes that begin like a record of "Bo".
    Write(Rec("Ada") + Rec("Cy") + Rec("Bo").substr(0, 20));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ada", "Cy"}));
    EXPECT_FALSE(HasRecordNamed(path.c_str(), "Bo"));
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Bo", RecordWin, 0));

    EXPECT_TRUE(AddRecord(path.c_str(), "Di"));
    EXPECT_EQ(Read(), Rec("Ada") + Rec("Cy") + Rec("Di"));  // at byte 68, the fragment overwritten
    EXPECT_TRUE(AddRecord(path.c_str(), "Ed"));
    EXPECT_EQ(Read().size(), 4u * SCORE_RECORD_SIZE);
}

TEST_F(RecordsFileTest, EachActionChangesOnlyTheFirstRecordOfExactlyThatName) {
    struct Case {
        ScoreAction action;
        int level;
        std::string expected;
    } cases[] = {
        {RecordWin, 0, Rec("Ada", {2, 1, 1, 1, 1, 1, 1, 1, 1})},
        {RecordWin, 2, Rec("Ada", {1, 1, 2, 1, 1, 1, 1, 1, 1})},
        {RecordLoss, 1, Rec("Ada", {1, 1, 1, 1, 2, 1, 1, 1, 1})},
        {RecordWrong, 2, Rec("Ada", {1, 1, 1, 1, 1, 1, 1, 1, 2})},
        {ResetScore, 0, Rec("Ada")},
        {DeletePlayer, 0, Rec("xxxxx")},
    };
    const Counters ones = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Names that differ by letter case or are a prefix or an extension are other players.
    const std::string before = Rec("ada", ones) + Rec("Ad", ones) + Rec("Ada", ones) + Rec("Adam", ones);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " level " << c.level);
        Write(before + Rec("Ada", ones));
        EXPECT_TRUE(ApplyScoreAction(path.c_str(), "Ada", c.action, c.level));
        EXPECT_EQ(Read(), before.substr(0, 2 * SCORE_RECORD_SIZE) + c.expected +
                              before.substr(3 * SCORE_RECORD_SIZE) + Rec("Ada", ones));
    }
}

TEST_F(RecordsFileTest, NamesThatAreNoPlayersAreNeverListedAddedOrCounted) {
    // A hand-made or damaged file may hold them; none is a player.
    const std::string file = Rec("Human", {5}) + Rec("xxxxx", {6}) + Rec("", {7}) + Rec("Ada");
    for (const char* name : {"Human", "xxxxx", ""}) {
        SCOPED_TRACE(name);
        Write(file);
        EXPECT_EQ(Names(), std::vector<std::string>{"Ada"});
        EXPECT_FALSE(HasRecordNamed(path.c_str(), name));
        EXPECT_FALSE(AddRecord(path.c_str(), name));
        for (ScoreAction action : {RecordLoss, RecordWin, RecordWrong, ResetScore, DeletePlayer})
            EXPECT_FALSE(ApplyScoreAction(path.c_str(), name, action, 0));
        EXPECT_EQ(Read(), file);
    }
}

TEST_F(RecordsFileTest, AddingANameThatHasARecordOrIsTooLongWritesNothing) {
    Write(Rec("xxxxx") + Rec("Ada"));
    EXPECT_FALSE(AddRecord(path.c_str(), "Ada"));               // another window added it meanwhile
    EXPECT_FALSE(AddRecord(path.c_str(), "ABCDEFGHIJKLMNOP"));  // 16 bytes: no record could match it
    EXPECT_EQ(Read(), Rec("xxxxx") + Rec("Ada"));
    EXPECT_TRUE(AddRecord(path.c_str(), "ada"));  // letter case counts
    EXPECT_EQ(Read(), Rec("ada") + Rec("Ada"));
}

TEST_F(RecordsFileTest, ANameWithoutItsNulReadsAsItsFirstFifteenBytesAndStaysInTheFile) {
    const std::string damaged = "ABCDEFGHIJKLMNOP";  // 16 bytes, no NUL, then the counters
    Write(Rec(damaged, {3}) + Rec("Ada"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"ABCDEFGHIJKLMNO", "Ada"}));
    EXPECT_TRUE(HasRecordNamed(path.c_str(), "ABCDEFGHIJKLMNO"));
    EXPECT_FALSE(HasRecordNamed(path.c_str(), damaged.c_str()));

    EXPECT_TRUE(ApplyScoreAction(path.c_str(), "ABCDEFGHIJKLMNO", RecordWin, 1));
    EXPECT_EQ(Read(), Rec(damaged, {3, 1}) + Rec("Ada"));  // counted; the name bytes left as they were

    std::vector<ScoreRecord> records;
    ASSERT_TRUE(ReadPlayerRecords(path.c_str(), &records));
    char line[SCORE_LINE_WIDTH];
    FormatScoreLine(records[0], line);
    EXPECT_STREQ(line, "ABCDEFGHIJKLMNO\t3\t0\t0\t1\t0\t0\t0\t0\t0");
}

TEST_F(RecordsFileTest, ACutNameNeverEndsInsideACharacter) {
    // Fourteen letters and a two-byte letter fill the 16 bytes without a NUL.
    const std::string name = std::string(14, 'a') + "\xC3\xA9";
    Write(Rec(name));
    EXPECT_EQ(Names(), std::vector<std::string>{std::string(14, 'a')});
}

TEST_F(RecordsFileTest, ScoreLineHoldsItsLongestFormInLevelOrder) {
    ScoreRecord r = Decode(Rec("Ada", {1, 2, 3, 4, 5, 6, 7, 8, 9}), 0);
    char line[SCORE_LINE_WIDTH];
    FormatScoreLine(r, line);
    EXPECT_STREQ(line, "Ada\t1\t4\t7\t2\t5\t8\t3\t6\t9");  // level by level: win, loss, wrong

    const std::string longest =
        Rec("ABCDEFGHIJKLMNO", {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768});
    r = Decode(longest, 0);
    FormatScoreLine(r, line);
    std::string expected = "ABCDEFGHIJKLMNO";
    for (int i = 0; i < 9; ++i) expected += "\t-32768";
    EXPECT_EQ(line, expected);
    EXPECT_EQ(expected.size() + 1, sizeof line);
}

TEST_F(RecordsFileTest, CountersStopAtTheirLargestValue) {
    Write(Rec("Ada", {32766}));
    EXPECT_TRUE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0));
    EXPECT_TRUE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0));
    EXPECT_EQ(Read(), Rec("Ada", {32767}));
}

TEST_F(RecordsFileTest, ALevelOutOfRangeCountsNothing) {
    Write(Rec("Ada"));
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 3));
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Ada", RecordLoss, -1));
    EXPECT_EQ(Read(), Rec("Ada"));
}

TEST_F(RecordsFileTest, AFileOfTooManyRecordsIsReadUpToItsLimitAndGetsNoMore) {
    std::string file;
    for (int i = 0; i <= MAX_SCORE_RECORDS; ++i) file += Rec("P" + std::to_string(i));
    Write(file);
    EXPECT_EQ(Names().size(), static_cast<size_t>(MAX_SCORE_RECORDS));
    EXPECT_FALSE(HasRecordNamed(path.c_str(), ("P" + std::to_string(MAX_SCORE_RECORDS)).c_str()));
    EXPECT_FALSE(AddRecord(path.c_str(), "Ada"));
    EXPECT_EQ(Read(), file);
}

TEST_F(RecordsFileTest, APipeOrADirectoryInPlaceOfTheFileIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // opening it to read would wait for a writer
    std::vector<ScoreRecord> records;
    EXPECT_FALSE(ReadPlayerRecords(path.c_str(), &records));
    EXPECT_FALSE(AddRecord(path.c_str(), "Ada"));
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0));
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    EXPECT_FALSE(ReadPlayerRecords(path.c_str(), &records));
    EXPECT_FALSE(AddRecord(path.c_str(), "Ada"));
}

TEST_F(RecordsFileTest, AReadErrorEndsEveryScanAndNothingIsWrittenAfterIt) {
    // A plain file whose first read fails: the process's own memory at address 0.
    const char* failing = "/proc/self/mem";
    const int fd = open(failing, O_RDONLY);
    if (fd < 0) GTEST_SKIP() << "no " << failing;
    char byte;
    const bool fails = pread(fd, &byte, 1, 0) < 0;
    close(fd);
    if (!fails) GTEST_SKIP() << failing << " reads without an error here";

    std::vector<ScoreRecord> records;
    EXPECT_TRUE(ReadPlayerRecords(failing, &records));  // opened: the scan ends at the error, not never
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(HasRecordNamed(failing, "Ada"));
    EXPECT_FALSE(ApplyScoreAction(failing, "Ada", RecordWin, 0));
    EXPECT_FALSE(AddRecord(failing, "Ada"));  // where the records end is unknown
}

TEST_F(RecordsFileTest, ALockHeldForEverDelaysAnOperationButNeverHangsIt) {
    Write(Rec("Ada"));
    const int holder = open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(RECORDS_LOCK_WAIT_MS));
    EXPECT_LT(waited, std::chrono::milliseconds(RECORDS_LOCK_WAIT_MS + 2000));
    close(holder);
    EXPECT_TRUE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0));
    EXPECT_EQ(Read(), Rec("Ada", {1}));
}

// Random files, mostly of whole and broken records with names that collide,
// free slots and names without NUL, fed to every operation. Each change is
// checked against what it may touch: one record's 34 bytes, or the end.
TEST_F(RecordsFileTest, RandomFilesAreReadSafelyAndChangedOnlyWhereTheyMayBe) {
    std::mt19937 random(20240611);
    const std::vector<std::string> names = {"Ada", "ada", "xxxxx", "Human", "", "ABCDEFGHIJKLMNOP", "Bo"};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::string file;
        const int records = pick(6);
        for (int i = 0; i < records; ++i) {
            std::string bytes = Rec(names[static_cast<size_t>(pick(static_cast<int>(names.size())))]);
            for (char& b : bytes)
                if (pick(4) == 0) b = static_cast<char>(random());  // noise, also inside names
            file += bytes;
        }
        file += std::string(static_cast<size_t>(pick(SCORE_RECORD_SIZE)), static_cast<char>(random()));
        const size_t full = file.size() / SCORE_RECORD_SIZE;

        // What the game reads: every listed name bounded, every line within its buffer.
        Write(file);
        std::vector<ScoreRecord> listed;
        ASSERT_TRUE(ReadPlayerRecords(path.c_str(), &listed));
        EXPECT_LE(listed.size(), full);
        for (const ScoreRecord& r : listed) {
            const std::string name = Name(r);
            EXPECT_LE(name.size(), static_cast<size_t>(RECORD_NAME_LENGTH));
            EXPECT_TRUE(IsPlayerName(name.c_str()));
            EXPECT_TRUE(HasRecordNamed(path.c_str(), name.c_str()));
            char line[SCORE_LINE_WIDTH];
            FormatScoreLine(r, line);
            EXPECT_EQ(std::string(line).substr(0, name.size() + 1), name + "\t");
        }

        // An update touches the first record of the name and nothing else.
        const std::string target =
            pick(2) ? names[static_cast<size_t>(pick(2))] : (listed.empty() ? "Bo" : Name(listed[0]));
        const auto action = static_cast<ScoreAction>(pick(5));
        const bool had = HasRecordNamed(path.c_str(), target.c_str());
        EXPECT_EQ(ApplyScoreAction(path.c_str(), target.c_str(), action, pick(3)), had);
        const std::string updated = Read();
        ASSERT_EQ(updated.size(), file.size());
        size_t first = updated.size(), last = 0;
        for (size_t i = 0; i < updated.size(); ++i)
            if (updated[i] != file[i]) first = std::min(first, i), last = i;
        EXPECT_EQ(first <= last, had);
        if (first <= last) {  // within one full record
            EXPECT_EQ(first / SCORE_RECORD_SIZE, last / SCORE_RECORD_SIZE);
            EXPECT_LT(first / SCORE_RECORD_SIZE, full);
        }

        // An addition goes into the first free slot, else right after the last full record.
        size_t freeSlot = full;
        for (size_t i = 0; i < full && freeSlot == full; ++i) {
            if (Name(Decode(updated, i)) == "xxxxx") freeSlot = i;
        }
        const bool exists = HasRecordNamed(path.c_str(), "Newcomer");
        EXPECT_EQ(AddRecord(path.c_str(), "Newcomer"), !exists);
        std::string expected = updated;
        if (!exists) {
            expected.resize(std::max(expected.size(), (freeSlot + 1) * SCORE_RECORD_SIZE));
            expected.replace(freeSlot * SCORE_RECORD_SIZE, SCORE_RECORD_SIZE, Rec("Newcomer"));
            if (freeSlot == full) expected.resize((full + 1) * SCORE_RECORD_SIZE);
        }
        EXPECT_EQ(Read(), expected);
        EXPECT_TRUE(HasRecordNamed(path.c_str(), "Newcomer"));
    }
}

// Two game processes adding players at the same moment: every record lands
// on its own 34-byte place and none is lost.
TEST_F(RecordsFileTest, TwoProcessesAddingAtOnceKeepEveryRecord) {
    constexpr int perProcess = 400;
    Write(Rec("Ada") + Rec("xxxxx") + Rec("Bo") + Rec("xxxxx"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    std::vector<pid_t> children;
    for (char process : {'a', 'b'}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            char go;
            const bool started = read(ready[0], &go, 1) == 1;  // both start together
            bool all = started;
            for (int i = 0; i < perProcess; ++i) {
                const std::string name = std::string(1, process) + std::to_string(i);
                all = AddRecord(path.c_str(), name.c_str()) && all;
                all = ApplyScoreAction(path.c_str(), name.c_str(), RecordWin, i % 3) && all;
            }
            _exit(all ? 0 : 1);
        }
        children.push_back(pid);
    }
    ASSERT_EQ(write(ready[1], "gg", 2), 2);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    close(ready[0]);
    close(ready[1]);

    const std::string file = Read();
    EXPECT_EQ(file.size(), static_cast<size_t>(2 + 2 * perProcess) * SCORE_RECORD_SIZE);
    std::vector<ScoreRecord> records;
    ASSERT_TRUE(ReadPlayerRecords(path.c_str(), &records));
    std::set<std::string> seen;
    for (const ScoreRecord& r : records) {
        EXPECT_TRUE(seen.insert(Name(r)).second) << Name(r) << " twice";
        const Counters counters = CountersOf(r);
        int total = 0;
        for (int16_t c : counters) total += c;
        EXPECT_EQ(total, Name(r) == "Ada" || Name(r) == "Bo" ? 0 : 1) << Name(r);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(2 + 2 * perProcess));
}

}  // namespace

// A link planted in place of the records (in a folder others may write) is
// never followed: nothing is read through it, and what it points to, or
// would create, stays as it was.
TEST_F(RecordsFileTest, ALinkInPlaceOfTheFileIsNeverFollowed) {
    const std::string target = (dir.path() + "/elsewhere.dat").toStdString();
    std::ofstream(target, std::ios::binary) << Rec("Ada");
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    std::vector<ScoreRecord> records;
    std::string why;
    EXPECT_FALSE(ReadPlayerRecords(path.c_str(), &records, &why));
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
    EXPECT_FALSE(AddRecord(path.c_str(), "Bo"));
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0, &why));
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Rec("Ada"));

    // A link to nothing does not make its target.
    ASSERT_EQ(unlink(path.c_str()), 0);
    const std::string missing = (dir.path() + "/made.dat").toStdString();
    ASSERT_EQ(symlink(missing.c_str(), path.c_str()), 0);
    EXPECT_FALSE(AddRecord(path.c_str(), "Bo"));
    EXPECT_NE(access(missing.c_str(), F_OK), 0);
}

// The player made the file read-only: a result is not counted into it, and
// the reason reaches the player.
TEST_F(RecordsFileTest, AReadOnlyFileIsLeftAsItIsAndSaysWhy) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes every file";
    Write(Rec("Ada"));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    std::string why;
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 0, &why));
    EXPECT_EQ(why, "the file or its folder may not be written");
    EXPECT_EQ(Read(), Rec("Ada"));
    EXPECT_FALSE(ApplyScoreAction(path.c_str(), "Nobody", RecordWin, 0, &why));
    EXPECT_EQ(why, "the file or its folder may not be written");  // the file could not be looked at
}

// A change is written whole under a new name and renamed into place: the
// file there before is never changed in place.
TEST_F(RecordsFileTest, AChangeReplacesTheFileWhole) {
    Write(Rec("Ada") + "frag");
    const int before = open(path.c_str(), O_RDONLY);
    ASSERT_GE(before, 0);
    std::string why;
    EXPECT_TRUE(ApplyScoreAction(path.c_str(), "Ada", RecordWin, 2, &why));
    EXPECT_EQ(why, "");
    EXPECT_EQ(Read(), Rec("Ada", {0, 0, 1}) + "frag");
    char old[SCORE_RECORD_SIZE + 4];
    EXPECT_EQ(pread(before, old, sizeof old, 0), static_cast<ssize_t>(sizeof old));
    EXPECT_EQ(std::string(old, sizeof old), Rec("Ada") + "frag");  // the old file as it was
    close(before);
}
