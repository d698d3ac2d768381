// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardPixels.h"
#include "model/GameState.h"
#include "platform/Windows.h"

void InvalidateSquare(HWND hwnd, int16_t col, int16_t row) {
    RECT client;
    GetClientRect(hwnd, &client);
    const LONG left = client.left + BOARD_LEFT + SQUARE_SIZE * col;
    const LONG top = client.top + SQUARE_SIZE * row;
    RECT square{left, top, left + SQUARE_SIZE, top + SQUARE_SIZE};
    InvalidateRect(hwnd, &square, TRUE);
}

void InvalidatePiece(HWND hwnd, int16_t player) {
    if (player < 0 || player >= PLAYER_COUNT) return;
    InvalidateSquare(hwnd, Game.Players[player].col, Game.Players[player].row);
}

Square SquareOfPoint(int x, int y) {
    const int col = x < BOARD_LEFT ? 0 : (x - BOARD_LEFT) / SQUARE_SIZE;
    const int row = y < 0 ? 0 : y / SQUARE_SIZE;
    // Clamp far-off points so the 16-bit square cannot wrap back onto the board.
    auto clamp = [](int v) { return static_cast<int16_t>(v > 1000 ? 1000 : v); };
    return {clamp(col), clamp(row)};
}
