// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "model/GameState.h"
#include "model/HumanMoveRules.h"

namespace {

// A fresh board with the human's move open from a chosen square.
class HumanMoveTest : public ::testing::Test {
protected:
    // Each test starts from a reset game state and a newly built board, so squares flagged
    // OCCUPIED by an earlier test do not carry over.
    void SetUp() override {
        ResetGameState();
        NewGameBoard();
    }
    void StartMove(Square from, int16_t allowance) {
        // The human's old square is unflagged before the piece moves. The new square is left
        // unflagged, as for a piece whose move is open, so the piece does not block its own steps.
        Game.Board.cell[Game.Players[0].col][Game.Players[0].row] &= ~OCCUPIED;
        Game.Players[0].col = from.col;
        Game.Players[0].row = from.row;
        // Opens a move with nothing spent yet. A test can raise StepsTaken afterwards to act as if
        // steps were already used.
        Game.Moving = 1;
        Game.MoveAllowance = allowance;
        Game.StepsTaken = 0;
    }
    Square Here() const { return {Game.Players[0].col, Game.Players[0].row}; }
};

// Each case stands on an outer square (column 38, row 23, column 0, row 0) and presses the key
// that points off the board.
TEST_F(HumanMoveTest, ArrowKeysStopAtTheEdges) {
    struct {
        Square from;
        StepDirection key;
    } const cases[] = {{{38, 11}, StepDirection::Right},
                       {{19, 23}, StepDirection::Down},
                       {{0, 11}, StepDirection::Left},
                       {{19, 0}, StepDirection::Up}};
    for (const auto& c : cases) {
        StartMove(c.from, 6);
        HumanArrowKey(c.key);
        // A refused key leaves the piece where it was, costs no step and keeps the move open.
        EXPECT_EQ(Here(), c.from);
        EXPECT_EQ(Game.StepsTaken, 0);
        EXPECT_FALSE(HumanMoveFinished());
    }
}

// One step up from (19, 17) reaches (19, 16). The move is then finished although 5 of the 6 steps
// are unused, so entering a room ends the move.
TEST_F(HumanMoveTest, UpFromTheApproachEntersRoomZerosDoor) {
    StartMove({19, 17}, 6);
    HumanArrowKey(StepDirection::Up);
    EXPECT_EQ(Here(), (Square{19, 16}));
    EXPECT_TRUE(HumanMoveFinished());
}

// Only Down leaves room 0's exit door. Up, Left and Right each leave the piece on the door.
TEST_F(HumanMoveTest, ExitDoorsLetOnlyTheWayOut) {
    StartMove(ExitDoor(0), 6);
    for (StepDirection key : {StepDirection::Up, StepDirection::Left, StepDirection::Right}) {
        HumanArrowKey(key);
        EXPECT_EQ(Here(), ExitDoor(0));
    }
    HumanArrowKey(StepDirection::Down);
    EXPECT_EQ(Here(), (Square{19, 17}));
    // StartMove clears the OCCUPIED flag of the current square first, so the piece can be moved to
    // a second door without setting the board up again.
    StartMove(ExitDoor(2), 6);  // room 2's door (9, 13) opens upward
    HumanArrowKey(StepDirection::Down);
    EXPECT_EQ(Here(), (Square{9, 13}));
    HumanArrowKey(StepDirection::Up);
    EXPECT_EQ(Here(), (Square{9, 12}));
}

TEST_F(HumanMoveTest, SidewaysOntoADoorIsRefused) {
    StartMove({18, 6}, 6);  // beside door 0's approach; the door square itself is below it
    StartMove({20, 7}, 6);
    // From (20, 7) the step left onto (19, 7) is refused when the flag is false and allowed when
    // it is true. The plain square (18, 7) stays refused even with true.
    EXPECT_FALSE(HumanStepAllowed({19, 7}, false));
    EXPECT_TRUE(HumanStepAllowed({19, 7}, true));
    EXPECT_FALSE(HumanStepAllowed({18, 7}, true));  // a plain room square
}

// A double click walks a straight line toward the target, one step at a time. It stops early when
// the allowance runs out, at a wall or at the edge. In the second case the allowance is 6 and the
// distance 15 → 12 is 3, so the piece reaches (12, 11).
TEST_F(HumanMoveTest, DoubleClickLines) {
    struct Case {
        Square from;
        int16_t allowance;
        Square target;
        Square end;
    } const cases[] = {
        {{15, 11}, 1, {12, 11}, {14, 11}},  // one step left of three
        {{15, 11}, 6, {12, 11}, {12, 11}},
        {{19, 6}, 6, {26, 6}, {23, 6}},     // stops at room 3's wall
        {{19, 3}, 6, {19, 9}, {19, 7}},     // runs onto door 0 vertically
        {{15, 11}, 6, {20, 14}, {15, 11}},  // neither row nor column
        {{30, 11}, 12, {39, 11}, {38, 11}}, // off the board to the right: the edge stops it
        {{15, 23}, 6, {15, 26}, {15, 23}},  // below the board
    };
    for (const Case& c : cases) {
        StartMove(c.from, c.allowance);
        HumanDoubleClick(c.target);
        // The target is streamed into the message so a failure shows which case it was.
        EXPECT_EQ(Here(), c.end) << c.target.col << "," << c.target.row;
    }
}

// The flagged cell (12, 11) halts the line one square short, at 13. That costs two steps, 15 → 14
// → 13.
TEST_F(HumanMoveTest, APieceInTheWayStopsTheLine) {
    Game.Board.cell[12][11] |= OCCUPIED;
    StartMove({15, 11}, 6);
    HumanDoubleClick({10, 11});
    EXPECT_EQ(Here(), (Square{13, 11}));
    EXPECT_EQ(Game.StepsTaken, 2);
}

// With an allowance of 12 and 3 steps already taken, the click on (36, 20) puts the piece on room
// 8's place and sets StepsTaken to the full 12. With 11 from (15, 11) the piece does not move.
// With 11 from room 8's approach it enters and StepsTaken becomes 11.
TEST_F(HumanMoveTest, TwelveEntersAnyRoomElevenOnlyFromTheApproach) {
    StartMove({15, 11}, 12);
    Game.StepsTaken = 3;
    HumanDoubleClick({36, 20});
    EXPECT_EQ(Here(), HumanRoomPlace(8));
    EXPECT_EQ(Game.StepsTaken, 12);
    EXPECT_TRUE(HumanMoveFinished());

    StartMove({15, 11}, 11);
    HumanDoubleClick({36, 20});
    EXPECT_EQ(Here(), (Square{15, 11}));

    StartMove({34, 13}, 11);  // room 8's approach
    HumanDoubleClick({36, 20});
    EXPECT_EQ(Here(), HumanRoomPlace(8));
    EXPECT_EQ(Game.StepsTaken, 11);
}

// From the top approach (19, 6) with 4 steps, the click on (20, 12) moves the piece to (17, 8).
// The click on (9, 5) leaves it in place.
TEST_F(HumanMoveTest, RoomZeroHasTwoApproaches) {
    StartMove({19, 6}, 4);
    HumanDoubleClick({20, 12});
    EXPECT_EQ(Here(), (Square{17, 8}));
    StartMove({19, 6}, 4);  // the top approach counts for room 0 only
    HumanDoubleClick({9, 5});
    EXPECT_EQ(Here(), (Square{19, 6}));
}

// With an allowance of 2, the first step keeps the move open. The second step uses it up, which
// finishes the move and closes it to further input.
TEST_F(HumanMoveTest, UsedUpAllowanceEndsTheMove) {
    StartMove({15, 11}, 2);
    HumanArrowKey(StepDirection::Down);
    EXPECT_FALSE(HumanMoveFinished());
    HumanArrowKey(StepDirection::Down);
    EXPECT_TRUE(HumanMoveFinished());
    EXPECT_FALSE(HumanMoveAcceptsInput());
}

}  // namespace
