// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasoning/ComputerMove.h"

#include <cstdlib>

#include "MoveTestSupport.h"

namespace {

using ComputerMoveTest = MoveTest;

TEST_F(ComputerMoveTest, RollOfTwelveGoesStraightToTheLowestOtherOpenRoom) {
    struct Case {
        Square start;
        std::vector<int16_t> open;
        int16_t envelopeRoom;  // -1 none
        Square expected;
    };
    const Case cases[] = {
        {{20, 0}, {2, 3, 8}, -1, ExitDoor(2)},
        {{20, 0}, {1, 2, 3}, 1, ExitDoor(2)},    // a room known in the envelope is not chosen
        {ExitDoor(2), {2, 3}, -1, ExitDoor(3)},  // never the room it stands in
        {{30, 23}, {0}, -1, ExitDoor(0)},        // any distance, past any piece
    };
    for (const Case& c : cases) {
        Put(c.start);
        OpenRooms(c.open);
        if (c.envelopeRoom >= 0) Holder(P)->cell[ROOM_FIRST + c.envelopeRoom] = IN_ENVELOPE;
        Block({{19, 17}, {29, 23}});
        const std::vector<Square> path = Move(12);
        EXPECT_EQ(Where(), c.expected);
        EXPECT_EQ(path, std::vector<Square>{c.expected});
        ClearPieceFlags();
    }
}

TEST_F(ComputerMoveTest, RollOfTwelveWithNoOtherOpenRoomIsWalked) {
    Put(ExitDoor(3));
    OpenRooms({3});
    const uint32_t seed = SeedForRoll(12);
    SeedGameRandom(seed);
    std::vector<Square> path;
    ComputerMove(P, [&path](Square s) { path.push_back(s); });
    EXPECT_EQ(DrawsMadeSince(seed), 2) << "the move draws only its two dice";
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), DoorApproach[4]);
    EXPECT_EQ(path.size(), 12u);  // leaving took one square of the 12, eleven steps walked
}

TEST_F(ComputerMoveTest, LeavingRoomZeroUsesTheBottomDoorThenTheTopOne) {
    struct Case {
        std::vector<Square> blocked;
        Square firstSquare;
    };
    const Case cases[] = {
        {{}, {19, 17}},
        {{{19, 17}}, {19, 6}},
        {{{19, 17}, {19, 6}}, {19, 16}},  // both taken: the piece stays on its exit door
    };
    for (const Case& c : cases) {
        ClearPieceFlags();
        Put(ExitDoor(0));
        OpenRooms({1});
        Block(c.blocked);
        const std::vector<Square> path = Move(5);
        if (c.blocked.size() == 2) {
            EXPECT_TRUE(path.empty());
            EXPECT_EQ(Where(), ExitDoor(0));
        } else {
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front(), c.firstSquare);
        }
    }
}

TEST_F(ComputerMoveTest, LeavingAnyOtherRoomNeedsItsApproachSquareFree) {
    Put(ExitDoor(5));
    OpenRooms({1});
    Block({DoorApproach[6]});
    EXPECT_TRUE(Move(9).empty());
    EXPECT_EQ(Where(), ExitDoor(5));
}

TEST_F(ComputerMoveTest, PieceLeftOnTheTopDoorOfRoomZeroStepsBackIn) {
    Put(ExitDoor(0));
    OpenRooms({2});  // its approach (9,12) lies lower on the board
    Block({{19, 17}});
    const std::vector<Square> path = Move(6);
    EXPECT_EQ(path, (std::vector<Square>{{19, 6}, {19, 7}}));
    EXPECT_EQ(RoomAt(Where().col, Where().row), 0);
}

TEST_F(ComputerMoveTest, LeavingCostsOneSquareOfTheRoll) {
    Put(ExitDoor(5));
    OpenRooms({1});
    const std::vector<Square> path = Move(2);
    EXPECT_EQ(path.size(), 2u);  // the square outside, then one step
    EXPECT_EQ(path.front(), DoorApproach[6]);
}

TEST_F(ComputerMoveTest, EntersOnlyWithASquareOfAllowanceLeftAtTheApproach) {
    struct Case {
        int roll;
        Square end;
    };
    for (const Case& c : {Case{2, {13, 11}}, Case{3, {13, 10}}, Case{8, {13, 10}}}) {
        Put({15, 11});
        OpenRooms({1});
        Move(c.roll);
        EXPECT_EQ(Where(), c.end) << "roll " << c.roll;
    }
}

TEST_F(ComputerMoveTest, NearestDoorTiesGoToTheLowerDoorAndSkipTheStartRoom) {
    struct Case {
        Square piece;
        int16_t startRoom;
        std::vector<int16_t> open;
        int16_t door;
    };
    const Case cases[] = {
        {{21, 5}, -1, {1, 3}, 2},                            // doors 2 and 4 both 14 away
        {{23, 12}, -1, {0}, 1},                              // room 0's two doors compete
        {{23, 10}, -1, {0}, 0},   {{29, 11}, 3, {3, 4}, 5},  // the start room is never the target
        {{29, 11}, 3, {3}, 0},                               // nothing qualifies: door 0
        {{20, 0}, -1, {}, 0},
    };
    for (const Case& c : cases) {
        Put(c.piece);
        OpenRooms(c.open);
        EXPECT_EQ(NearestOpenRoomDoor(P, c.startRoom), c.door) << c.piece;
    }
    // Own rooms: a room card P holds itself, not one held by another player.
    Put({21, 5});
    OpenRooms({});
    KnowHeld(P, ROOM_FIRST + 7, P);
    KnowHeld(P, ROOM_FIRST + 3, 0);
    EXPECT_EQ(NearestOwnRoomDoor(P, -1), 8);
    EXPECT_EQ(NearestOwnRoomDoor(P, 7), 0);
}

TEST_F(ComputerMoveTest, DoorPassedOnTheWayEndsTheMoveInsideThatRoom) {
    Put({9, 11});
    OpenRooms({6});  // the target is room 6; room 2's door lies on the way down
    const std::vector<Square> path = Move(8);
    EXPECT_EQ(path, (std::vector<Square>{{9, 12}, {9, 13}}));
    EXPECT_EQ(RoomAt(Where().col, Where().row), 2);
}

TEST_F(ComputerMoveTest, NoOpenRoomFromRoomZeroHeadsForTheTopDoorButNeverEntersIt) {
    for (int roll = 2; roll <= 12; ++roll) {
        ClearPieceFlags();
        Put(ExitDoor(0));
        OpenRooms({});
        Block({{19, 17}});
        const std::vector<Square> path = Move(roll);
        for (Square s : path) EXPECT_FALSE(IsRoom(s.col, s.row)) << "roll " << roll << " at " << s;
    }
}

TEST_F(ComputerMoveTest, StuckPieceSwitchesOnceToItsOwnRoomThenStops) {
    // Boxed in towards the open room 5 (down and left); open to the right.
    for (bool ownRoom : {true, false}) {
        ClearPieceFlags();
        Put({20, 0});
        OpenRooms({5});
        if (ownRoom) KnowHeld(P, ROOM_FIRST + 7, P);
        Block({{20, 1}, {19, 0}});
        const uint32_t seed = SeedForRoll(7);
        SeedGameRandom(seed);
        ComputerMove(P);
        EXPECT_EQ(Where(), (ownRoom ? Square{27, 0} : Square{20, 0}));
        EXPECT_EQ(DrawsMadeSince(seed), 2);
    }
}

TEST_F(ComputerMoveTest, WalkNeverGoesBeyondTheRoll) {
    for (int roll = 2; roll <= 11; ++roll) {
        Put({20, 23});
        OpenRooms({5});
        const std::vector<Square> path = Move(roll);
        ASSERT_FALSE(path.empty());
        EXPECT_LE(path.size(), static_cast<size_t>(roll) + 1);  // steps plus the uncounted door
        for (size_t i = 1; i < path.size(); ++i)
            EXPECT_EQ(std::abs(path[i].col - path[i - 1].col) + std::abs(path[i].row - path[i - 1].row), 1);
    }
}

}  // namespace
