// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A computer player's move: it rolls two dice and walks its piece towards the
// nearest room whose card it has not placed yet, entering it when the roll
// allows.
#include <cstdint>
#include <functional>

#include "model/Board.h"

// Told of every square the piece is put on during a move, in order: the door
// reached by a roll of 12, the square outside the room it leaves, each step,
// and the door it enters. The piece's record already holds the square. The
// turn flow may use it to repaint the squares the piece passes; pass nothing
// when only the final square matters.
using MoveObserver = std::function<void(Square)>;

// Plays computer player p's move: two dice drawn from the game generator, then
// p's col and row changed (and p's room refreshed at the start). Nothing else
// is written: the board's OCCUPIED flags are the turn flow's, which clears
// p's own square and puts a piece that stands in a room on the room's exit
// door before the call, and afterwards puts a piece that ended on a room
// square on its place in that room and flags the final square.
// Returns the roll, 2..12 (0 for no such player).
int16_t ComputerMove(int16_t player, const MoveObserver& observer = {});

// The door (index into DoorSquares / DoorApproach) whose approach square is
// nearest to p's piece, among the doors of rooms other than startRoom whose
// card is open in p's holder sheet; ties go to the lower door. Door 0 when
// no door qualifies.
int16_t NearestOpenRoomDoor(int16_t player, int16_t startRoom);

// The same among rooms whose card p holds itself.
int16_t NearestOwnRoomDoor(int16_t player, int16_t startRoom);
