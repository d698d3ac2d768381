// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four solid brushes the dialogs colour their controls and notes with,
// alive from the main window's creation to its destruction, and the colours
// of the coded card names.
#include "platform/Types.h"

extern HBRUSH RedBrush;
extern HBRUSH YellowBrush;
extern HBRUSH BlackBrush;
extern HBRUSH WhiteBrush;

// The colour coding of card names after the human's notes: red in the
// envelope, blue the human's own card, green a computer's. Shades dark
// enough to read at 4.5 : 1 or more on white and on the dialog face.
inline constexpr COLORREF ENVELOPE_CARD_TEXT = RGB(192, 0, 0);
inline constexpr COLORREF OWN_CARD_TEXT = RGB(0, 0, 255);
inline constexpr COLORREF OTHERS_CARD_TEXT = RGB(0, 112, 0);

void CreateGameBrushes();
void DeleteGameBrushes();
