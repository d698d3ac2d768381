// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board's pieces with their players' numbers, drawn once into ready
// pictures that every repaint copies. A picture holds the card set's piece
// and the number over it and is transparent elsewhere, so it covers the board
// as drawing the two one after the other does. The pictures are made for one
// card set and one pixel ratio; drawing for another makes them anew.
#include "platform/Types.h"

// Piece bitmap `piece` of the card set `cards`, numbered `number` (1..9, else
// no number), with its corner at (x, y).
void DrawNumberedPiece(HDC hdc, HINSTANCE cards, int piece, int number, int x, int y);

// Drops every picture; the next draw makes the ones it needs.
void ForgetNumberedPieces();
