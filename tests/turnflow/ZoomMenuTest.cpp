// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// View > Zoom through the real main window: the check mark, a new zoom kept
// with the game in progress saved for the new start, and a zoom that cannot
// be kept.
#include <sys/stat.h>

#include "GameWindowFixture.h"
#include "services/Paths.h"
#include "services/Zoom.h"
#include "shell/CaseLogWindow.h"
#include "shell/GameKeeping.h"
#include "shell/Relaunch.h"

namespace {

class ZoomMenu : public GameWindow {
protected:
    int State(int id) const { return GetMenuState(MainMenu, static_cast<UINT>(id), MF_BYCOMMAND); }
};

TEST_F(ZoomMenu, TheRunningZoomIsCheckedAndChoosingItAgainChangesNothing) {
    EXPECT_EQ(State(CMD_ZOOM_FIRST), static_cast<int>(MF_ENABLED | MF_CHECKED));
    for (int id = CMD_ZOOM_FIRST + 1; id <= CMD_ZOOM_LAST; ++id) EXPECT_EQ(State(id), MF_ENABLED) << id;
    EXPECT_TRUE(Command(CMD_ZOOM_FIRST));
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_EQ(State(CMD_ZOOM_FIRST), static_cast<int>(MF_ENABLED | MF_CHECKED));
    EXPECT_FALSE(TakeRelaunchRequest());
    EXPECT_EQ(ReadZoomSetting(IniPath), std::nullopt);
}

// A zoom change in a move keeps the squares walked and the steps left, and
// the Case Log open before it is open after it.
TEST_F(ZoomMenu, ANewZoomIsKeptAndTheNextStartTakesUpTheMoveAndTheCaseLog) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    ASSERT_TRUE(Game.Moving);
    const Square moveStart{Game.MoveStart.col, Game.MoveStart.row};
    const Square reached = Where(0);
    ASSERT_FALSE(reached == moveStart);
    const int16_t allowance = Game.MoveAllowance;
    const CardQuad solution = Game.Solution;
    Command(CMD_CASE_LOG);
    ASSERT_TRUE(CaseLogWindow());

    EXPECT_TRUE(Command(CMD_ZOOM_FIRST + 2));
    EXPECT_EQ(ReadZoomSetting(IniPath), 200);
    EXPECT_TRUE(TakeRelaunchRequest());
    WriteSavedGameNow();  // as the program does once its window has closed
    EXPECT_EQ(MainWindow, nullptr);  // closed, for the program to start again
    EXPECT_EQ(CaseLogWindow(), nullptr);
    EXPECT_TRUE(boxes.empty());

    // The new start (no fixed seed: that would set the game aside), with what
    // the relaunch hands over in the environment.
    HandOverWindowsToReopen();
    UnregisterClass(MAIN_CLASS_NAME, nullptr);
    TakeQuitRequest();
    SetFixedSeed(std::nullopt);
    ResetGameState();
    ASSERT_EQ(StartVestrel(GetProgramInstance(), nullptr, true), 0);
    PumpMessages();
    EXPECT_EQ(Where(0), reached);
    EXPECT_TRUE(Game.Moving);
    EXPECT_EQ(Game.MoveAllowance, allowance);
    EXPECT_EQ(Game.StepsTaken, 2);
    EXPECT_EQ(Game.Solution.suspect, solution.suspect);
    EXPECT_EQ(Game.Solution.room, solution.room);
    EXPECT_TRUE(CaseLogWindow());
    EXPECT_TRUE(TakeWindowsToReopen().empty()) << "taken once";
    Key(VK_RIGHT);  // the move goes on
    EXPECT_EQ(Where(0), (Square{static_cast<int16_t>(reached.col + 1), reached.row}));
    EXPECT_EQ(Game.StepsTaken, 3);
    CloseCaseLogWindow();
}

// Without the Case Log open, the new start opens none.
TEST_F(ZoomMenu, ANewZoomOpensNoWindowThatWasClosed) {
    Command(CMD_START_GAME);
    EXPECT_TRUE(Command(CMD_ZOOM_FIRST + 1));
    ASSERT_TRUE(TakeRelaunchRequest());
    HandOverWindowsToReopen();
    UnregisterClass(MAIN_CLASS_NAME, nullptr);
    TakeQuitRequest();
    SetFixedSeed(std::nullopt);
    ResetGameState();
    ASSERT_EQ(StartVestrel(GetProgramInstance(), nullptr, true), 0);
    PumpMessages();
    EXPECT_EQ(CaseLogWindow(), nullptr);
}

TEST_F(ZoomMenu, AZoomThatCannotBeKeptChangesNothingAndSaysSo) {
    ASSERT_TRUE(WriteZoomSetting(IniPath, 100));
    ASSERT_EQ(chmod(IniPath, 0444), 0);  // no one may write it
    EXPECT_TRUE(Command(CMD_ZOOM_LAST));
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_FALSE(TakeRelaunchRequest());
    EXPECT_EQ(ReadZoomSetting(IniPath), 100);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Zoom|The zoom cannot be kept in the settings file, so the game stays at 100 %.");
    EXPECT_EQ(State(CMD_ZOOM_FIRST), static_cast<int>(MF_ENABLED | MF_CHECKED));
    EXPECT_EQ(State(CMD_ZOOM_LAST), MF_ENABLED);
}

}  // namespace
