// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the board's squares lie in the main window's client area, and the
// repaint of the square under a piece.
#include <cstdint>

#include "model/Board.h"
#include "platform/Types.h"

inline constexpr int16_t SQUARE_SIZE = 16;  // pixels
inline constexpr int16_t BOARD_LEFT = 8;    // pixel x of column 0

// The square under a client point; the margin left of the board is column 0.
// Points right of or below the board give squares off the board.
Square SquareOfPoint(int x, int y);

// The square's 16 x 16 rectangle is repainted (background first) at the next WM_PAINT.
void InvalidateSquare(HWND hwnd, int16_t col, int16_t row);
void InvalidatePiece(HWND hwnd, int16_t player);
