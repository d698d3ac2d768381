// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board in the main window: painting and invalidating squares.
#include <cstdint>

#include "platform/Windows.h"
#include "services/BoardPixels.h"
#include "services/CardPicture.h"

// Draws the whole board, layer by layer: corridor tiles, room pictures, door
// arrows, pieces and, while the human's move is open, the move marker.
void PaintBoard(HDC hdc, int16_t moving);

// The same board drawn without the prebuilt pictures, every layer at each
// call, over a context already filled with the background: what PaintBoard
// falls back on when no memory is left for its pictures, and the picture
// they must give.
void PaintBoardLayerByLayer(HDC hdc, int16_t moving);

// Drops the prebuilt pictures of the board, the tiles and rooms and the
// numbered pieces; the next paint draws them anew (they are also redrawn by
// themselves when the card set or the pixel ratio changes).
void ForgetBoardBackdrop();

// The card set's pictures the board is drawn from start decoding at once, on
// another thread, at the window's pixel ratio: the first paint finds them ready.
void PrefetchBoardPictures(HWND window);
