// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The turn sequencer: the menu commands, the five buttons and the commands the
// main window posts to itself to begin the human's turn, play a computer's
// turn and end the human's move.
#include <cstdint>

#include "platform/Types.h"

// The buttons under the board send their ids (ButtonIds of MainWindow.h).
inline constexpr int CMD_ROLL_DICE = 3034;
inline constexpr int CMD_SUSPECT = 3035;
inline constexpr int CMD_ACCUSE = 3036;
inline constexpr int CMD_NOTES = 3037;
inline constexpr int CMD_DONE = 3038;

// WM_COMMAND of the main window. Any other id does nothing.
void TurnCommand(HWND hwnd, int id);

// A right double-click on the main window: "Done!" while that button is enabled.
void RightDoubleClick(HWND hwnd);

// A piece standing in a room goes onto the room's exit door; one in a corridor stays.
void SendPieceToExit(HWND hwnd, int16_t player);

// The human's move is over: 1012 is posted and awaited.
void PostHumanMoveEnd(HWND hwnd);

// The common end of a game: an open move closed, turn buttons off, Options
// back on, and no posted turn command of this game is run any more.
void FinishGame(HWND hwnd);
