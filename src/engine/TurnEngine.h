// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules of a turn, over the one game in Game: every change of phase goes
// through here. Where a turn needs the person or the screen, the engine calls
// the TurnScreen it is given.
#include <cstdint>

#include "TurnScreen.h"
#include "model/GamePhase.h"

// Who plays seat 0: the person (the real program) or the computers' own
// reasoning (self-play). Chosen once per run.
void SetHumanSeatPlayedByComputer(bool byComputer);
bool HumanSeatPlayedByComputer();

// A fresh board and deal, the human to play first; the game waits for
// "Start &Game". An open move of the game before is closed first. False when
// the deal could not be made.
bool NewGame(TurnScreen& screen);
// The same without a screen to tell: after a change of motives, or at start-up.
bool DealAfterOptions();

// "Start &Game": the hand is shown and the human's turn is due.
bool StartGame(TurnScreen& screen);

// The turn due now begins: the human's, or a computer's played at once.
// False when no turn is due (a command that arrives too late is dropped).
bool BeginHumanTurn();
bool PlayComputerTurn(TurnScreen& screen);

// The human's actions; each does nothing when the phase does not allow it.
void RollDice(TurnScreen& screen);
// After a key or a double-click of the open move: when its steps are used up
// or it entered a room, Moving goes to 0 and true says its end is now due.
bool MoveEndIsDue();
void EndHumanMove(TurnScreen& screen);
// "&Undo Move": the piece back where the move began, no step taken, the move still open.
void UndoMove(TurnScreen& screen);
bool HumanSuggests(TurnScreen& screen);
bool HumanAccuses(TurnScreen& screen);

// "Done!": the turn passes to the next player. False when it may not pass now.
bool PassTurn(TurnScreen& screen);

// The common end of a game: an open move closed, the phase Over.
void FinishGame(TurnScreen& screen);

// What the phase allows now.
bool CanStartGame();
bool CanChangeOptions();
bool CanRollDice();
bool CanSuggest();
bool CanAccuse();
bool CanPassTurn();
bool CanUndoMove();
bool IsGameOver();
