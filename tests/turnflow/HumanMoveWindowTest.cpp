// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The human's move through the main window's keys and mouse.
#include "GameWindowFixture.h"
#include "engine/CaseLog.h"

namespace {

class HumanMove : public GameWindow {
protected:
    // Starts the game and rolls from `from` with the fixture's dice.
    void RollFrom(Square from, int16_t d0 = 3, int16_t d1 = 4) {
        Command(CMD_START_GAME);
        Place(0, from);
        nextDice[0] = d0;
        nextDice[1] = d1;
        Command(CMD_ROLL_DICE);
    }
    // The human stands in `room` as if it had walked in last turn.
    void StandInRoom(int16_t room) {
        Command(CMD_START_GAME);
        Place(0, HumanRoomPlace(room));
        Game.Players[0].room = room;
        Game.Players[0].lastRoom = room;
        Command(CMD_ROLL_DICE);
    }
};

TEST_F(HumanMove, UpFromRoomZerosLowerApproachEntersAndPlacesThePiece) {
    RollFrom({19, 17});
    Key(VK_UP);
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_EQ(Where(0), (Square{17, 8}));
    EXPECT_TRUE(Enabled(SuspectButton));
}

TEST_F(HumanMove, AKeyThatMakesNoStepOnTheExitDoorEndsTheMoveBackInTheRoom) {
    StandInRoom(2);
    EXPECT_EQ(Where(0), ExitDoor(2));
    Key(VK_DOWN);  // into the room: refused
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_EQ(Where(0), HumanRoomPlace(2));
    EXPECT_FALSE(Enabled(SuspectButton));  // the same room as last turn
}

// Undo Move puts the move back to its start without ending it: rolled in a
// room, the piece is on the exit door again and the next arrow walks out.
TEST_F(HumanMove, UndoFromARoomGoesBackToTheExitDoorAndTheNextKeyWalksOut) {
    nextDice[0] = 4;
    nextDice[1] = 5;
    StandInRoom(0);  // room 0 is left downward from its exit door
    Key(VK_DOWN);
    ASSERT_EQ(Game.StepsTaken, 1);
    Command(CMD_UNDO_MOVE);
    EXPECT_EQ(Where(0), ExitDoor(0));
    EXPECT_EQ(Game.StepsTaken, 0);
    EXPECT_TRUE(MenuOn(CMD_UNDO_MOVE));
    Key(VK_DOWN);
    EXPECT_EQ(Game.Moving, 1);
    EXPECT_EQ(Game.StepsTaken, 1);
    EXPECT_EQ(Where(0), (Square{ExitDoor(0).col, static_cast<int16_t>(ExitDoor(0).row + 1)}));
    char news[64];
    GetWindowText(MessageLine, news, sizeof news);
    EXPECT_STREQ(news, "Steps left: 8 of 9");
    PumpMessages();
    EXPECT_EQ(Game.Phase, GamePhase::HumanMoving);  // no end was posted
    for (const CaseEvent& e : CaseLogEvents())
        EXPECT_FALSE(e.player == 0 && e.kind == CaseEventKind::Rolled) << "the move was ended";
}

TEST_F(HumanMove, DoubleClicksWalkLinesAndEnterRooms) {
    RollFrom({19, 6}, 2, 3);
    DoubleClickSquare({26, 6});  // toward room 3's wall, five steps allowed
    EXPECT_EQ(Where(0), (Square{23, 6}));
    EXPECT_EQ(Game.Moving, 1);
    DoubleClickSquare({19, 6});  // back again: one step left
    EXPECT_EQ(Where(0), (Square{22, 6}));
    EXPECT_EQ(Game.Moving, 0);

    Command(CMD_NEW_GAME);
    RollFrom({19, 6}, 2, 3);
    DoubleClickSquare({20, 12});  // room 0 from its top approach
    EXPECT_EQ(Where(0), (Square{17, 8}));
}

TEST_F(HumanMove, TwelveGoesIntoAnyRoomElevenDoesNot) {
    RollFrom({15, 11}, 5, 6);
    DoubleClickSquare({36, 20});
    EXPECT_EQ(Where(0), (Square{15, 11}));
    EXPECT_EQ(Game.Moving, 1);
    Command(CMD_NEW_GAME);
    RollFrom({15, 11}, 6, 6);
    DoubleClickSquare({36, 20});
    EXPECT_EQ(Where(0), HumanRoomPlace(8));
    EXPECT_EQ(Game.Moving, 0);
}

TEST_F(HumanMove, ClicksOnTwoSquaresOrOffTheBoardMoveNothingOutside) {
    RollFrom({15, 11});
    SendMessage(MainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8 + 16 * 12, 16 * 11));
    SendMessage(MainWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(8 + 16 * 13, 16 * 11));
    PumpMessages();
    EXPECT_EQ(Where(0), (Square{15, 11}));
    DoubleClickAt(620, 410);  // below the board, between the buttons
    EXPECT_EQ(Where(0), (Square{15, 11}));
}

TEST_F(HumanMove, ALineTowardAPointRightOfTheBoardStopsAtTheEdge) {
    RollFrom({33, 11});
    DoubleClickAt(631 + 20, 16 * 11 + 4);
    EXPECT_EQ(Where(0), (Square{38, 11}));
    EXPECT_EQ(Game.StepsTaken, 5);
    EXPECT_EQ(Game.Moving, 1);
}

TEST_F(HumanMove, KeysWithoutAnOpenMoveMoveNothing) {
    Command(CMD_START_GAME);
    Key(VK_RIGHT);
    DoubleClickSquare({12, 0});
    EXPECT_EQ(Where(0), StartSquares[0]);
}

TEST_F(HumanMove, AnotherPieceStopsTheLine) {
    RollFrom({10, 0}, 6, 6);
    Place(1, {14, 0});
    DoubleClickSquare({20, 0});
    EXPECT_EQ(Where(0), (Square{13, 0}));
}

}  // namespace
