// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four pieces as a screen reader finds them: an owner-drawn static over
// each piece, named by its player, and the piece of the player named on the
// status line, drawn beside it.
#include "platform/Types.h"

inline constexpr int FIRST_PIECE_NAME_ID = 3120;  // 3120..3123, one per seat
inline constexpr int STATUS_PIECE_X = 148;        // between the status frame and the buttons
inline constexpr int STATUS_PIECE_Y = 398;

void CreatePieceNames(HWND mainWindow);
// Each piece's static goes to its square and takes the player's name and
// character as they are now.
void PlacePieceNames();

// The piece of the seat whose number the status line shows, with its number.
void PaintStatusPiece(HDC hdc);
// The status line repainted (its text may have changed): the piece beside it
// is repainted when it belongs to another seat now.
void StatusLineRepainted(HWND mainWindow);
