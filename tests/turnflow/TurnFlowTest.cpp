// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn flow through the real main window: commands, buttons and menus.
#include "GameWindowFixture.h"

namespace {

class TurnFlow : public GameWindow {
protected:
    HWND Buttons[5]{};
    void SetUp() override {
        GameWindow::SetUp();
        HWND buttons[5] = {RollDiceButton, SuspectButton, AccuseButton, NotesButton, DoneButton};
        std::copy(buttons, buttons + 5, Buttons);
    }
    // Roll Dice, Suspect, Accuse, Notes, Done, then Undo Move, See Hand, Start Game, Options.
    std::string Controls() const {
        std::string s;
        for (HWND b : Buttons) s += Enabled(b) ? '1' : '0';
        s += ' ';
        for (UINT id : {CMD_UNDO_MOVE, CMD_SEE_HAND, CMD_START_GAME, CMD_OPTIONS}) s += MenuOn(id) ? '1' : '0';
        return s;
    }
    // Passes the turn until it comes back to the human.
    void PlayRound() {
        for (int i = 0; i < 4 && !boxes.size(); ++i) Command(CMD_DONE);
    }
    // Makes computer c certain of the envelope (or of a wrong one).
    void Convince(int16_t c, bool rightly) {
        KnowledgeNode* holder = Game.KnowledgeHeads[c];
        const CardQuad& s = Game.Solution;
        const int16_t suspect = rightly ? s.suspect : static_cast<int16_t>((s.suspect + 1) % 6);
        for (int16_t card : {suspect, int16_t(6 + s.weapon), int16_t(18 + s.room)}) holder->cell[card] = IN_ENVELOPE;
    }
};

TEST_F(TurnFlow, ControlsFollowTheGameFromStartToTheComputersTurns) {
    EXPECT_EQ(Controls(), "00000 0011");
    Command(CMD_START_GAME);
    EXPECT_EQ(Controls(), "10111 0100");  // the human's turn began: no room, no suggestion
    Command(CMD_ROLL_DICE);
    EXPECT_EQ(Controls(), "00111 1100");
    EXPECT_EQ(Game.MoveAllowance, 7);
    for (int i = 0; i < 7; ++i) Key(VK_RIGHT);
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_EQ(Controls(), "00111 0100");
    EXPECT_EQ(Where(0), (Square{16, 0}));
    EXPECT_EQ(Game.Board.cell[16][0], OCCUPIED);

    Command(CMD_DONE);  // player 1 plays at once and waits for Done
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_EQ(Status(), " 2 Inspector Rook     ");
    EXPECT_EQ(Controls(), "00011 0100");
    EXPECT_FALSE(Where(1) == StartSquares[1]);
    Command(CMD_DONE);
    Command(CMD_DONE);
    EXPECT_EQ(Status(), " 4 Agent Kestrel     ");
    Command(CMD_DONE);  // after player 3 the human plays again
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Status(), " 1 Human     ");
    EXPECT_EQ(Controls(), "10111 0100");
}

TEST_F(TurnFlow, WalkingIntoRoomFourEnablesSuspectOnlyForThatTurn) {
    Command(CMD_START_GAME);
    Place(0, {23, 10});
    Command(CMD_ROLL_DICE);  // a 7
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_DOWN}) Key(key);
    EXPECT_EQ(Where(0), (Square{25, 14}));
    EXPECT_TRUE(Enabled(SuspectButton));
    EXPECT_FALSE(MenuOn(CMD_UNDO_MOVE));
    EXPECT_TRUE(Game.Board.cell[25][14] & OCCUPIED);
    EXPECT_EQ(Game.Players[0].room, 4);

    PlayRound();
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_FALSE(Enabled(SuspectButton));  // still in room 4 from the last turn
}

TEST_F(TurnFlow, SummonedPlayersSuggestWithoutMoving) {
    Command(CMD_START_GAME);
    Command(CMD_DONE);  // player 1's turn
    // A suggestion has brought the human into room 2 and player 2 into room 5.
    Place(0, PlayerRoomPlace(2, 0));
    Game.Players[0].room = 2;
    Place(2, PlayerRoomPlace(5, 2));
    Game.Players[2].room = 5;
    Command(CMD_DONE);  // player 2 plays
    EXPECT_EQ(Where(2), PlayerRoomPlace(5, 2));
    EXPECT_EQ(Game.Players[2].lastRoom, 5);
    Command(CMD_DONE);
    Command(CMD_DONE);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_TRUE(Enabled(SuspectButton));  // before any dice
    Command(CMD_DONE);
    Command(CMD_DONE);  // player 2 again: it stands where it ended its last turn, so it moves
    EXPECT_FALSE(Where(2) == PlayerRoomPlace(5, 2));
}

TEST_F(TurnFlow, CancelledAccusationChangesNothing) {
    Command(CMD_START_GAME);
    const std::string before = Controls();
    bool opened = false;
    onDialog = [&](const OpenedWindow& w) {
        if (w.resourceName != std::to_string(SUSPICION_TEMPLATE)) return false;
        opened = true;
        PressDialogButton(w.hwnd, 3001);  // a suspect, a weapon and a room chosen, then Cancel
        PressDialogButton(w.hwnd, 3007);
        PressDialogButton(w.hwnd, 3019);
        PressDialogButton(w.hwnd, IDCANCEL);
        return true;
    };
    ASSERT_TRUE(Command(CMD_ACCUSE));
    EXPECT_TRUE(opened);
    EXPECT_EQ(Controls(), before);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_TRUE(boxes.empty());
}

// The human accuses with the envelope's own cards while its dice move is open.
TEST_F(TurnFlow, AnAccusationDuringAnOpenMoveClosesTheMove) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    Key(VK_RIGHT);
    onDialog = [&](const OpenedWindow& w) {
        if (w.resourceName != std::to_string(SUSPICION_TEMPLATE)) return false;
        PressDialogButton(w.hwnd, 3001 + Game.Solution.suspect);
        PressDialogButton(w.hwnd, 3007 + Game.Solution.weapon);
        PressDialogButton(w.hwnd, 3019 + Game.Solution.room);
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    ASSERT_TRUE(Command(CMD_ACCUSE));
    EXPECT_EQ(Game.AccusationCorrect, 1);
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_FALSE(MenuOn(CMD_UNDO_MOVE));
    EXPECT_TRUE(Game.Board.cell[10][0] & OCCUPIED);
    Key(VK_RIGHT);  // the game is over: the piece stays
    EXPECT_EQ(Where(0), (Square{10, 0}));
    EXPECT_EQ(Controls(), "00010 0101");
}

TEST_F(TurnFlow, AMoveEndingInACorridorLeavesTheRoomSoASummonBackAllowsASuggestion) {
    Command(CMD_START_GAME);
    Place(0, HumanRoomPlace(2));
    Game.Players[0].room = Game.Players[0].lastRoom = 2;
    nextDice[0] = 1;
    nextDice[1] = 1;
    Command(CMD_ROLL_DICE);  // onto room 2's exit door (9, 13), then two steps up
    Key(VK_UP);
    Key(VK_UP);
    ASSERT_EQ(Game.Moving, 0);
    EXPECT_EQ(Game.Players[0].room, -1);
    EXPECT_EQ(Game.Players[0].lastRoom, -1);
    PlayRound();
    // A computer's suggestion summons the human back into room 2.
    Place(0, PlayerRoomPlace(2, 0));
    Game.Players[0].room = 2;
    PlayRound();
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_TRUE(Enabled(SuspectButton));
}

// Presses delivered in one batch, before the posted turn commands run.
TEST_F(TurnFlow, TwoQuickPressesOfDonePassOnlyOneTurn) {
    Command(CMD_START_GAME);
    SendMessage(DoneButton, BM_CLICK, 0, 0);
    SendMessage(DoneButton, BM_CLICK, 0, 0);
    SendMessage(MainWindow, WM_RBUTTONDBLCLK, 0, MAKELPARAM(100, 100));
    PumpMessages();
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_EQ(Status(), " 2 Inspector Rook     ");
    EXPECT_TRUE(Enabled(DoneButton));  // player 1 has played and waits
}

TEST_F(TurnFlow, ATurnPostedBeforeNewGameIsNotPlayedInTheNewGame) {
    Command(CMD_START_GAME);
    SendMessage(DoneButton, BM_CLICK, 0, 0);  // player 1's turn is posted...
    SendMessage(MainWindow, WM_COMMAND, CMD_NEW_GAME, 0);  // ...and a new game dealt first
    PumpMessages();
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Where(1), StartSquares[1]);
    EXPECT_EQ(Controls(), "00000 0111");
    SendMessage(MainWindow, WM_COMMAND, CMD_START_GAME, 0);
    SendMessage(MainWindow, WM_COMMAND, CMD_NEW_GAME, 0);  // the human's first turn is posted, then dropped
    PumpMessages();
    EXPECT_EQ(Controls(), "00000 0111");
}

TEST_F(TurnFlow, DoneBeforeThePostedEndOfTheMoveRunsEndsTheMoveOnce) {
    Command(CMD_START_GAME);
    Place(0, {19, 18});
    nextDice[0] = 1;
    nextDice[1] = 1;
    Command(CMD_ROLL_DICE);
    SendMessage(MainWindow, WM_KEYDOWN, VK_UP, 0);  // onto room 0's approach...
    SendMessage(MainWindow, WM_KEYDOWN, VK_UP, 0);  // ...and through its door: the end is posted
    SendMessage(DoneButton, BM_CLICK, 0, 0);
    PumpMessages();
    EXPECT_EQ(Where(0), HumanRoomPlace(0));
    EXPECT_EQ(Game.Players[0].lastRoom, 0);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    EXPECT_FALSE(Enabled(SuspectButton));  // the chance to suggest passed with the turn
    EXPECT_FALSE(MenuOn(CMD_UNDO_MOVE));
}

TEST_F(TurnFlow, ComputersRightAccusationEndsTheGame) {
    Command(CMD_START_GAME);
    Convince(1, true);
    std::string result;
    onDialog = [&](const OpenedWindow& w) {
        if (w.resourceName != std::to_string(ACCUSATIONSHOW_TEMPLATE)) return false;
        result = DialogItemText(w.hwnd, 3044);
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    Command(CMD_DONE);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(result.rfind("Inspector Rook accuses ", 0), 0u) << result;
    EXPECT_EQ(Game.AccusationCorrect, 1);
    EXPECT_EQ(Controls(), "00010 0101");  // Notes stays, Options back, Start Game gray
}

TEST_F(TurnFlow, ComputersWrongAccusationPutsItOutAndItsTurnsAreSkipped) {
    Command(CMD_START_GAME);
    Command(CMD_DONE);
    Convince(2, false);
    const Square before = Where(2);
    Command(CMD_DONE);  // player 2 accuses wrongly; its turn passes on at once to player 3
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "ACCUSATION RESULT|Sergeant Wren is INCORRECT");
    EXPECT_EQ(Game.Players[2].inGame, 0);
    EXPECT_EQ(Game.CurrentPlayer, 3);
    EXPECT_EQ(Where(2), before);
    Command(CMD_DONE);  // the human
    Command(CMD_DONE);  // player 1
    Command(CMD_DONE);  // player 2 is skipped: player 3 plays
    EXPECT_EQ(Game.CurrentPlayer, 3);
    EXPECT_EQ(Where(2), before);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(TurnFlow, NewGameSetsUpAFreshGameAndCancelsAnOpenMove) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    Key(VK_RIGHT);
    const CardQuad oldSolution = Game.Solution;
    const Hand oldHand = Game.Hands[0];
    Command(CMD_NEW_GAME);
    EXPECT_EQ(Controls(), "00000 0111");  // See Hand stays as it was
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_EQ(Where(0), StartSquares[0]);
    EXPECT_EQ(Status(), " 1 Human     ");
    EXPECT_TRUE(memcmp(&oldSolution, &Game.Solution, sizeof oldSolution) != 0 ||
                memcmp(&oldHand, &Game.Hands[0], sizeof oldHand) != 0);
}

TEST_F(TurnFlow, RightDoubleClickIsDoneOnlyWhileDoneIsEnabled) {
    SendMessage(MainWindow, WM_RBUTTONDBLCLK, 0, MAKELPARAM(100, 100));
    PumpMessages();
    EXPECT_EQ(Game.CurrentPlayer, 0);  // before Start Game
    Command(CMD_START_GAME);
    SendMessage(MainWindow, WM_RBUTTONDBLCLK, 0, MAKELPARAM(100, 100));
    PumpMessages();
    EXPECT_EQ(Game.CurrentPlayer, 1);
}

TEST_F(TurnFlow, DoneDuringAnOpenMoveEndsItWhereThePieceStands) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Command(CMD_DONE);
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_FALSE(MenuOn(CMD_UNDO_MOVE));
    EXPECT_TRUE(Game.Board.cell[11][0] & OCCUPIED);
    Key(VK_RIGHT);  // no move is open any more
    EXPECT_EQ(Where(0), (Square{11, 0}));
}

TEST_F(TurnFlow, DiceTotalOfZeroEndsTheMoveAtOnce) {
    ticks = 0;
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    EXPECT_EQ(Game.MoveAllowance, 0);
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_FALSE(MenuOn(CMD_UNDO_MOVE));
    EXPECT_EQ(Where(0), StartSquares[0]);
    EXPECT_TRUE(Enabled(DoneButton));
}

// After a game has ended, a change of motives in Options deals a fresh game
// that is set up and ready to start, as after "&New Game"; a change of
// anything else deals nothing and leaves the ended game as it was.
TEST_F(TurnFlow, OptionsDealingAfterAGameCanBeStarted) {
    struct Case {
        bool changeMotives;
        bool startable;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        Command(CMD_NEW_GAME);
        Command(CMD_START_GAME);
        Convince(1, true);
        Command(CMD_DONE);  // computer 1 accuses rightly: the game is over
        ASSERT_TRUE(MenuOn(CMD_OPTIONS));
        ASSERT_FALSE(MenuOn(CMD_START_GAME));
        onDialog = [&](const OpenedWindow& w) {
            if (w.resourceName != "2001") return false;
            if (c.changeMotives) PressDialogButton(w.hwnd, 3067);
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
        ASSERT_TRUE(Command(CMD_OPTIONS));
        onDialog = nullptr;
        EXPECT_EQ(MenuOn(CMD_START_GAME), c.startable) << "motives changed " << c.changeMotives;
        if (!c.startable) continue;
        EXPECT_TRUE(Command(CMD_START_GAME));
        EXPECT_TRUE(Enabled(RollDiceButton)) << "the fresh deal is played";
    }
}

}  // namespace
