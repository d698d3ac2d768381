// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board in the main window: painting and invalidating squares.
#include <cstdint>

#include "platform/Windows.h"

// Draws the whole board, layer by layer: corridor tiles, room pictures, door
// arrows, pieces and, while the human's move is open, the move marker.
void PaintBoard(HDC hdc, int16_t moving);

// Drops the prebuilt picture of tiles and rooms; the next paint draws it anew
// (it is also redrawn by itself when the card set changes).
void ForgetBoardBackdrop();

// The square's 16 x 16 rectangle is repainted (background first) at the next WM_PAINT.
void InvalidateSquare(HWND hwnd, int16_t col, int16_t row);
void InvalidatePiece(HWND hwnd, int16_t player);

// A card-set picture (card numbers 1..27, pieces, rooms) at its own size.
void DrawCardPicture(HDC hdc, int bitmapId, int x, int y);
