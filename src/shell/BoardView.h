#pragma once
// The board in the main window: painting and invalidating squares.
#include <cstdint>

#include "platform/Windows.h"

// Draws the whole board (tiles, rooms, doors, pieces, the move marker).
// To be completed with the board view: for now it draws nothing, and the
// class background shows.
void PaintBoard(HDC hdc, int16_t moving);

// The square's 16 x 16 rectangle is repainted (background first) at the next WM_PAINT.
void InvalidateSquare(HWND hwnd, int16_t col, int16_t row);
void InvalidatePiece(HWND hwnd, int16_t player);
