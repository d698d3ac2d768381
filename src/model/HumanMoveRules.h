// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules of the human's dice move, apart from any window: which steps are
// allowed, where a mouse point lands, and what a key or a double-click does to
// the piece. The window procedure invalidates the piece around these calls and
// posts the end of the move when HumanMoveFinished says so.
// Plain game rules: no window, no platform.
#include <cstdint>

#include "model/Board.h"

// The highest roll of two dice: it takes a piece straight into any room.
inline constexpr int16_t ROLL_OF_TWELVE = 12;

// The four directions of the arrow keys; the window maps its keys onto them.
enum class StepDirection { Left, Up, Right, Down };

// The square one step from `from` in that direction (off the board too).
Square StepTarget(Square from, StepDirection direction);

// A move is open and has steps left: keys and double-clicks are the move's.
bool HumanMoveAcceptsInput();

// One step of the human's piece onto a neighbouring square.
bool HumanStepAllowed(Square to, bool vertical);

// An arrow key: one step in its direction when the rule allows it.
void HumanArrowKey(StepDirection direction);

// A roll of 12 with steps left: the piece may go straight into any room.
bool MayGoIntoAnyRoom();
// That move, chosen by name instead of by a double-click on the room.
void HumanGoIntoRoom(int16_t room);

// A double-click on square g (already known to be the square of the press):
// a 12 into any room, entering from an approach square, or a straight line.
void HumanDoubleClick(Square g);

// The move ends when the allowance is used up or the piece stands in a room.
bool HumanMoveFinished();
