// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "&Watch a Game" in the real window: the built-in player plays the human's
// seat at its own pace, a key hands the game back, and a watched game is not
// counted in the records.
#include <QFile>
#include <cstring>

#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "autoplay/Autoplay.h"
#include "autoplay/WatchGame.h"
#include "engine/CaseLog.h"
#include "engine/TurnEngine.h"
#include "platform/MessageWait.h"
#include "services/Paths.h"
#include "setup/RecordsFile.h"
#include "shell/PhaseControls.h"
#include "shell/Watching.h"

namespace {

class WatchAGame : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        onDialog = [](const OpenedWindow&) { return true; };  // the watcher answers
        SetGameWatcher(WatchGame);
        SetWatchPace({2, 2, 1});
        ShowPhase(MainWindow);
    }
    void TearDown() override {
        StopWatching();
        SetGameWatcher(nullptr);
        SetWatchPace({});
        GameWindow::TearDown();
    }
    // Lets the watched game run until `done` or about `most` ms have passed.
    template <typename Done>
    static void RunUntil(Done done, int most) {
        for (int waited = 0; !done() && waited < most; waited += 10) WaitMessages(10);
    }
    static std::string Records() {
        QFile file(RecordsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
    }
};

TEST_F(WatchAGame, ItPlaysTurnsUntilAKeyHandsTheGameBack) {
    ASSERT_TRUE(Command(CMD_WATCH_GAME));
    EXPECT_TRUE(WatchingOn());
    EXPECT_FALSE(MenuOn(CMD_WATCH_GAME)) << "once at a time";
    RunUntil([] { return Game.Round >= 3 && Game.CurrentPlayer == 0; }, 20000);
    ASSERT_GE(Game.Round, 3) << "the game was started and played round after round";
    EXPECT_TRUE(WatchingOn());

    TypeKey(Qt::Key_Space);
    EXPECT_FALSE(WatchingOn());
    const size_t events = CaseLogEvents().size();
    const GamePhase phase = Game.Phase;
    const Square human = Where(0);
    WaitMessages(100);
    EXPECT_EQ(CaseLogEvents().size(), events) << "nothing more is played for the person";
    EXPECT_EQ(Game.Phase, phase);
    EXPECT_EQ(Where(0), human);
    EXPECT_TRUE(MenuOn(CMD_WATCH_GAME)) << "the person may watch again";
    EXPECT_TRUE(GameWasWatched());
}

TEST_F(WatchAGame, AWatchedGameLeavesTheRecordsAsTheyWere) {
    // A player with a record: games as "Human" are never counted.
    std::strcpy(Game.PlayerName, "Watcher");
    ASSERT_TRUE(AddRecord(RecordsPath, Game.PlayerName));
    const std::string before = Records();
    ASSERT_TRUE(Command(CMD_WATCH_GAME));
    RunUntil([] { return IsGameOver(); }, 120000);
    ASSERT_TRUE(IsGameOver());
    EXPECT_FALSE(WatchingOn()) << "watching ends with the game";
    EXPECT_EQ(Records(), before);
    EXPECT_FALSE(MenuOn(CMD_WATCH_GAME));

    // The next game, dealt and played without watching, is counted.
    AutoplaySettings settings;
    ASSERT_EQ(RunAutoplay(settings), 0);
    EXPECT_FALSE(GameWasWatched());
    EXPECT_NE(Records(), before);
}

}  // namespace
