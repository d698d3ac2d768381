// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A piece carries its player's number, drawn by the program over the card
// set's piece picture: white, ringed in black, so it reads on every colour
// and in either card set.
#include "platform/Types.h"

// The number 1..4 centred on the 16 x 16 piece whose corner is (x, y).
void DrawPieceNumber(HDC hdc, int number, int x, int y);

// A rectangle holding every pixel DrawPieceNumber may touch for the piece
// whose corner is (0, 0): the digit's cell, its ring and a pixel of soft edge.
RECT PieceNumberExtent(HDC hdc, int number);
