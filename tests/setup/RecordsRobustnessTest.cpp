// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players records file under trouble: two game windows counting at the
// same time, writes that fail, names that are not UTF-8.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "ScoresListClicks.h"
#include "setup/RecordsFile.h"
#include "setup/Scores.h"
#include "services/Paths.h"

namespace {

class RecordsRobustness : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path = (dir.path() + "/vtl_name.dat").toStdString();

    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<ScoreRecord> Records() const {
        std::vector<ScoreRecord> records;
        ReadPlayerRecords(path.c_str(), &records);
        return records;
    }
};

// Runs each job in a process of its own, all at once; true when every one
// ended well.
bool RunInProcesses(const std::vector<std::function<bool()>>& jobs) {
    std::vector<pid_t> children;
    for (const auto& job : jobs) {
        const pid_t child = fork();
        if (child == 0) _exit(job() ? 0 : 1);
        children.push_back(child);
    }
    bool ok = true;
    for (pid_t child : children) {
        int status = 0;
        ok = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}

TEST_F(RecordsRobustness, TwoWindowsCountingAtOnceLoseNothing) {
    constexpr int Games = 60;
    auto window = [this](const char* own, ScoreAction action) {
        return [this, own, action] {
            bool ok = AddRecord(path.c_str(), own);
            AddRecord(path.c_str(), "Shared");  // both windows add the same new name
            for (int game = 0; game < Games; ++game) {
                ok = ApplyScoreAction(path.c_str(), own, action, game % SCORE_LEVELS) && ok;
                ok = ApplyScoreAction(path.c_str(), "Shared", RecordWrong, 2) && ok;
            }
            return ok;
        };
    };
    ASSERT_TRUE(RunInProcesses({window("Ann", RecordWin), window("Bob", RecordLoss)}));
    EXPECT_EQ(Bytes().size(), 3u * SCORE_RECORD_SIZE) << "one record each, the shared name once";
    int counted = 0;
    for (const ScoreRecord& r : Records()) {
        const std::string name = r.name;
        for (int level = 0; level < SCORE_LEVELS; ++level) {
            if (name == "Ann") counted += r.wins[level];
            if (name == "Bob") counted += r.losses[level];
        }
        if (name == "Shared") {
            EXPECT_EQ(r.wrongs[2], 2 * Games);
        }
    }
    EXPECT_EQ(counted, 2 * Games);
}

TEST_F(RecordsRobustness, AWriteThatFailsLeavesTheFileAsItWas) {
    ASSERT_TRUE(AddRecord(path.c_str(), "Ann"));
    ASSERT_TRUE(ApplyScoreAction(path.c_str(), "Ann", RecordWin, 1));
    const std::string before = Bytes();

    // A full disk: no byte can be added past the file's end.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = before.size();
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool added = AddRecord(path.c_str(), "Bob");
    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(added);
    EXPECT_EQ(Bytes(), before);

    // A directory where the file should be: nothing is read, nothing written.
    const std::string elsewhere = (dir.path() + "/dir.dat").toStdString();
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    std::vector<ScoreRecord> records;
    EXPECT_FALSE(ReadPlayerRecords(elsewhere.c_str(), &records));
    EXPECT_FALSE(AddRecord(elsewhere.c_str(), "Bob"));
    EXPECT_FALSE(ApplyScoreAction(elsewhere.c_str(), "Bob", RecordWin, 0));

    // Afterwards the file works as before.
    EXPECT_TRUE(AddRecord(path.c_str(), "Bob"));
    EXPECT_EQ(Records().size(), 2u);
}

// A fuzz finding: a name that is not UTF-8 was added, then never found again
// (its record reads back with U+FFFD). Such a name is not added.
TEST_F(RecordsRobustness, ANameThatIsNotUtf8IsNotAdded) {
    const std::string bad = std::string("A") + std::string(14, '\xFF');
    EXPECT_FALSE(AddRecord(path.c_str(), bad.c_str()));
    EXPECT_EQ(Bytes(), "");
    EXPECT_TRUE(AddRecord(path.c_str(), "A\xEF\xBF\xBD"));
    EXPECT_TRUE(HasRecordNamed(path.c_str(), "A\xEF\xBF\xBD"));
}

using ScoresOfForeignNames = GameWindow;

// A name that is not UTF-8 shows with U+FFFD in the Scores dialog, and its
// record is still the one that "Delete This Player" takes away.
TEST_F(ScoresOfForeignNames, ARecordWhoseNameIsNotUtf8CanBeDeleted) {
    std::string record = std::string("Bad\xFFname", 8);
    record.resize(SCORE_RECORD_SIZE, '\0');
    std::ofstream(RecordsPath, std::ios::binary) << record;
    std::string line;
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog || w.resourceName != "2002") return false;
        char text[SCORE_LINE_WIDTH * 4] = "";
        SendDlgItemMessage(w.hwnd, SCORES_LIST, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        line = text;
        EXPECT_TRUE(ClickScoresLine(w.hwnd, 0));
        PressDialogButton(w.hwnd, SCORES_DELETE);
        PressDialogButton(w.hwnd, IDCANCEL);
        return true;
    };
    ASSERT_TRUE(Command(CMD_SCORES));
    EXPECT_EQ(line.substr(0, line.find('\t')), "Bad\xEF\xBF\xBDname");
    std::ifstream in(RecordsPath, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(after.substr(0, 6), std::string("xxxxx\0", 6)) << "the record is a free slot now";
}

}  // namespace
