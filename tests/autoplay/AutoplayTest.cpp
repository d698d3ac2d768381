// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Automatic play: the walk it takes, and whole games in the real program.
#include "GameWindowFixture.h"
#include "autoplay/Autoplay.h"
#include "autoplay/PathToRoom.h"

namespace {

class Autoplay : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        onDialog = [](const OpenedWindow&) { return true; };  // the automatic player answers
    }
};

TEST_F(Autoplay, TheWalkEntersAWantedRoomByItsDoorUnderTheStepRule) {
    bool wanted[ROOM_COUNT] = {};
    wanted[0] = true;
    const std::vector<StepDirection> path = PathToRoom({19, 20}, wanted);
    ASSERT_EQ(path.size(), 4u);  // up to (19, 17), then onto the door (19, 16)
    for (StepDirection step : path) EXPECT_EQ(step, StepDirection::Up);

    Place(1, {19, 18});  // a piece in the way: round it
    EXPECT_GT(PathToRoom({19, 20}, wanted).size(), 4u);
    bool none[ROOM_COUNT] = {};
    EXPECT_TRUE(PathToRoom({19, 20}, none).empty());
}

TEST_F(Autoplay, WholeGamesAtEveryLevelKeepEveryRule) {
    for (int motives : {0, 1})
        for (int level : {0, 1, 2}) {
            AutoplaySettings settings;
            settings.games = 2;
            settings.level = level;
            settings.motives = motives;
            EXPECT_EQ(RunAutoplay(settings), 0) << "level " << level << ", motives " << motives;
        }
}

}  // namespace
