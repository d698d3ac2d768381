// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "model/Cards.h"
#include "model/GameState.h"
#include "model/HumanMoveRules.h"
#include "model/RoomWays.h"

namespace {

class RoomWaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        NewGameBoard();
    }
    // The person's piece on `at` with a move open, as after a roll.
    void StandAt(Square at) {
        SetPieceOccupied(0, false);
        Game.Players[0].col = at.col;
        Game.Players[0].row = at.row;
        Game.Moving = 1;
        Game.MoveAllowance = 99;
        Game.StepsTaken = 0;
    }
    Square Here() const { return {Game.Players[0].col, Game.Players[0].row}; }
};

const RoomWay* WayTo(const std::vector<RoomWay>& ways, int16_t room) {
    for (const RoomWay& w : ways)
        if (w.room == room) return &w;
    return nullptr;
}

// Pressing the first key each time the ways are asked again walks into the
// room in exactly the steps first named: the words lead where they say.
TEST_F(RoomWaysTest, FollowingTheFirstKeyReachesEveryRoomInItsSteps) {
    const Square starts[] = {StartSquares[0], StartSquares[2], {15, 11}, ExitDoor(4)};
    for (const Square start : starts) {
        StandAt(start);
        const std::vector<RoomWay> ways = WaysToRooms(start);
        ASSERT_FALSE(ways.empty());
        for (size_t i = 1; i < ways.size(); ++i) EXPECT_LE(ways[i - 1].steps, ways[i].steps);
        for (const RoomWay& way : ways) {
            StandAt(start);
            int taken = 0;
            while (!IsRoom(Here().col, Here().row) || Here() == start) {
                const std::vector<RoomWay> now = WaysToRooms(Here());
                const RoomWay* next = WayTo(now, way.room);
                ASSERT_NE(next, nullptr) << "room " << way.room << " lost on the way";
                HumanArrowKey(next->first);
                ASSERT_LT(++taken, 100);
            }
            EXPECT_EQ(RoomAt(Here().col, Here().row), way.room);
            EXPECT_EQ(taken, way.steps) << "room " << way.room << " from " << start.col << "," << start.row;
        }
    }
}

TEST_F(RoomWaysTest, TheRoomLeftIsNotAWayAndEveryRoomHasOne) {
    for (int16_t room = 0; room < ROOM_COUNT; ++room) {
        const std::vector<RoomWay> ways = WaysToRooms(ExitDoor(room));
        EXPECT_EQ(WayTo(ways, room), nullptr);
        EXPECT_EQ(ways.size(), static_cast<size_t>(ROOM_COUNT - 1)) << "from room " << room;
        // The exit key is the first step of every way out.
        for (const RoomWay& w : ways) EXPECT_EQ(w.first, ExitDirection(room));
    }
}

TEST_F(RoomWaysTest, APieceOnTheWayMakesItLonger) {
    const Square start{15, 11};
    const RoomWay before = WaysToRooms(start).front();
    // Block the door's approach of the nearest room with another piece.
    for (int16_t d = 0; d < DOOR_COUNT; ++d)
        if (RoomOfDoor(d) == before.room) SetOccupied(DoorApproach[d].col, DoorApproach[d].row, true);
    const std::vector<RoomWay> ways = WaysToRooms(start);
    const RoomWay* after = WayTo(ways, before.room);
    EXPECT_TRUE(after == nullptr || after->steps > before.steps);
}

TEST_F(RoomWaysTest, AWalkStartsAtTheExitDoorOfTheRoomItStandsIn) {
    EXPECT_EQ(WalkStart(HumanRoomPlace(3)), ExitDoor(3));
    EXPECT_EQ(WalkStart({15, 11}), (Square{15, 11}));
    EXPECT_TRUE(WaysToRooms({-1, 3}).empty());
}

}  // namespace
