// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one-square-at-a-time routines a computer's walk is made of. Each moves
// the piece while the next square is free and its own rule holds, adds one
// step per square and stops as soon as the steps reach the allowance. Used by
// ComputerMove; open here so each rule can be checked on its own.
//
// A square beyond the board's edge is blocked for steps and counts as no
// room for the wall tests, so every walk and scan ends at the edge.
#include <cstdint>

#include "ComputerMove.h"

// One move in progress; nothing of it outlives the move.
struct Walk {
    int16_t player;
    int16_t startRoom;             // room the move began in, -1 in a corridor
    int16_t allowance;             // squares the piece may move
    int16_t steps;                 // squares moved so far
    const MoveObserver* observer;  // may be null
};

// A piece may step here: on the board, not OCCUPIED, and a corridor square or a door.
bool IsFreeSquare(int col, int row);
// A room square (doors included); false beyond the edge.
bool IsRoomSquare(int col, int row);

// Puts the piece on a square without counting a step (the roll of 12, leaving a
// room, stepping onto the target door).
void PlacePiece(Walk& walk, Square square);

// Straight along the row towards the column of door's approach square; every
// room square, doors included, blocks.
void StepTowardColumn(Walk& walk, int16_t door);
// Straight along the column towards the row of door's approach square; may
// step onto a door, but never back onto the exit door of the room just left.
void StepTowardRow(Walk& walk, int16_t door);
// Along a room wall above or below the piece, towards the nearer end of the wall.
void SlideAlongHorizontalWall(Walk& walk);
// Along a room wall beside the piece, towards the row of door's approach square.
void SlideAlongVerticalWall(Walk& walk, int16_t door);
// Towards row 12 while a room lies beside on the centre side, then towards
// column 20 while a room lies above or below on the centre side.
void DetourTowardCentre(Walk& walk);
