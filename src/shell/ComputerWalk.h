// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A computer's piece walking its path on the board after its move, about
// twenty squares a second, its roll on the line under the buttons. The game
// already holds where the piece ends; only the drawing walks. A key or a
// click finishes the walk at once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Board.h"
#include "platform/Types.h"

inline constexpr unsigned WALK_STEP_MS = 50;

// The walk being drawn: the seat walking (-1 when none), the square it is
// drawn on and how far along its path it is.
struct WalkOnBoard {
    int16_t seat = -1;
    Square at{};
    size_t step = 0;
    size_t steps = 0;
};
const WalkOnBoard& CurrentWalk();

// Walks computer c's piece along `walk` (the square it set out from first,
// the square it stands on last) when "Animate Computer Moves" is on.
void ShowComputerWalk(HWND window, int16_t computer, const std::vector<Square>& walk, int16_t roll);
