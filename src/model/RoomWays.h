// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The person's shortest walks to the rooms by the arrow keys' step rules:
// how a player who cannot see the board finds the way.
// Plain game rules: no window, no platform.
#include <cstdint>
#include <vector>

#include "model/Board.h"
#include "model/HumanMoveRules.h"

struct RoomWay {
    int16_t room = -1;
    int16_t steps = 0;  // the step onto the room's door included
    StepDirection first = StepDirection::Left;
};

// Every room the piece can walk into from `from` as the board stands now
// (other pieces block), nearest first; a room whose door square `from` is
// (a move out of that room begins there) is left out.
std::vector<RoomWay> WaysToRooms(Square from);

// The arrow key that steps from a room's exit door out into the corridor.
StepDirection ExitDirection(int16_t room);

// Where the piece's walk starts: its square in a corridor or on a door, the
// room's exit door when it stands inside a room.
Square WalkStart(Square piece);
