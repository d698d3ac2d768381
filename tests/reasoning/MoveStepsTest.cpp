// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasoning/MoveSteps.h"

#include "MoveTestSupport.h"

namespace {

class MoveStepsTest : public MoveTest {
protected:
    Walk StartWalk(Square at, int16_t allowance, int16_t startRoom = -1) {
        Put(at);
        path.clear();
        return Walk{P, startRoom, allowance, 0, &observer};
    }
    std::vector<Square> path;
    MoveObserver observer = [this](Square s) { path.push_back(s); };
};

TEST_F(MoveStepsTest, ColumnWalkStopsBeforeADoorThatARowWalkEnters) {
    // A door opening sideways onto the corridor, which the real board does not have.
    Game.Board.cell[10][11] = ROOM | DOOR;
    Walk across = StartWalk({13, 11}, 10);
    StepTowardColumn(across, 3);  // towards column 9
    EXPECT_EQ(Where(), (Square{11, 11}));
    EXPECT_EQ(across.steps, 2);

    Game.Board.cell[13][12] = ROOM | DOOR;
    Walk down = StartWalk({13, 11}, 10);
    StepTowardRow(down, 5);  // towards row 12
    EXPECT_EQ(Where(), (Square{13, 12}));
}

TEST_F(MoveStepsTest, RowWalkNeverStepsBackOntoTheExitDoorJustLeft) {
    for (int16_t startRoom : {0, -1}) {
        Walk walk = StartWalk({19, 17}, 10, startRoom);
        StepTowardRow(walk, 0);  // towards row 6, through room 0's bottom door
        EXPECT_EQ(Where(), (startRoom == 0 ? Square{19, 17} : Square{19, 16}));
    }
}

TEST_F(MoveStepsTest, StepsEndAtTheAllowance) {
    Walk walk = StartWalk({30, 11}, 3);
    StepTowardColumn(walk, 2);
    EXPECT_EQ(Where(), (Square{27, 11}));
    EXPECT_EQ(walk.steps, 3);
    StepTowardRow(walk, 0);
    SlideAlongHorizontalWall(walk);
    DetourTowardCentre(walk);
    EXPECT_EQ(path.size(), 3u);
}

TEST_F(MoveStepsTest, HorizontalSlideRunsToTheNearerEndOfTheWall) {
    struct Case {
        Square start;
        Square end;
    };
    const Case cases[] = {
        {{19, 6}, {15, 6}},                        // tie: left
        {{21, 6}, {23, 6}},                        // right end nearer
        {{1, 10}, {0, 10}},                        // the corner room's wall runs to the edge: stops there
        {{37, 13}, {38, 13}}, {{20, 3}, {20, 3}},  // no wall
    };
    for (const Case& c : cases) {
        Walk walk = StartWalk(c.start, 20);
        SlideAlongHorizontalWall(walk);
        EXPECT_EQ(Where(), c.end) << c.start;
    }
}

TEST_F(MoveStepsTest, VerticalSlideFollowsTheWallPastTheTargetRowUpToTheEdge) {
    struct Case {
        Square start;
        int16_t door;
        Square end;
    };
    const Case cases[] = {
        {{7, 8}, 0, {7, 0}},     // up past row 6, between rooms 5 and 1 to the top edge
        {{7, 20}, 3, {7, 12}},   // up beside rooms 6 and 2, one square past the wall's end
        {{23, 3}, 4, {23, 23}},  // down beside rooms 3, 0 and 4 to the bottom row
        {{23, 12}, 5, {23, 0}},  // already on the target row: row 12 counts as lower half, so up
    };
    for (const Case& c : cases) {
        Walk walk = StartWalk(c.start, 30);
        SlideAlongVerticalWall(walk, c.door);
        EXPECT_EQ(Where(), c.end) << c.start;
    }
}

TEST_F(MoveStepsTest, DetourHeadsForTheCentreAlongRoomWalls) {
    struct Case {
        Square start;
        Square end;
    };
    const Case cases[] = {
        {{15, 8}, {15, 12}},   // down beside room 0, then room 0 itself blocks the way across
        {{17, 6}, {20, 6}},    // across above room 0
        {{20, 3}, {20, 3}},    // no room beside: nowhere to go
        {{23, 16}, {23, 12}},  // up beside room 0 to row 12
    };
    for (const Case& c : cases) {
        Walk walk = StartWalk(c.start, 20);
        DetourTowardCentre(walk);
        EXPECT_EQ(Where(), c.end) << c.start;
    }
}

TEST_F(MoveStepsTest, OccupiedSquaresBlockEveryRoutine) {
    Block({{18, 6}, {16, 6}});
    Walk walk = StartWalk({17, 6}, 20);
    SlideAlongHorizontalWall(walk);
    DetourTowardCentre(walk);
    StepTowardColumn(walk, 6);
    EXPECT_EQ(Where(), (Square{17, 6}));
    EXPECT_TRUE(path.empty());
}

TEST_F(MoveStepsTest, SquareTestsTreatBeyondTheEdgeAsBlockedAndNoRoom) {
    for (auto [col, row] : {std::pair{-1, 5}, {39, 5}, {5, -1}, {5, 24}, {-1, -1}}) {
        EXPECT_FALSE(IsFreeSquare(col, row));
        EXPECT_FALSE(IsRoomSquare(col, row));
    }
    EXPECT_TRUE(IsFreeSquare(19, 7));   // a door
    EXPECT_FALSE(IsFreeSquare(19, 8));  // inside the room
    EXPECT_TRUE(IsRoomSquare(19, 7));
}

}  // namespace
