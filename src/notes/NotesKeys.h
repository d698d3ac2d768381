// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The notes sheet from the keyboard, and its cells as a screen reader finds
// them. A cell cursor walks the card rows and, left to right, the four
// players' boxes and then the memo columns: the arrows move it, Space marks
// or clears a player's box, and on a memo column Space settles that memo for
// the cursor's section (as a double-click there does). The cursor shows from
// the first key on.
#include <cstdint>
#include <string>

#include "platform/Types.h"

inline constexpr int NOTES_SHEET_ID = 3150;       // the sheet's focus control
inline constexpr int FIRST_NOTES_CELL_ID = 3151;  // one named static per player box
inline constexpr int FIRST_MEMO_COLUMN_ID = 3260;  // one named static per memo column: after every cell's id

struct NotesCursor {
    int16_t row;     // among the rows shown, top to bottom
    int16_t column;  // 0..3 the players' boxes, then the memo columns
};
extern NotesCursor TheNotesCursor;

// Creates the sheet's focus control and a named static over every player box;
// returns the focus control. The cursor starts at the top left, hidden.
HWND CreateNotesCells(HWND dialog);
// Renames every cell and the focus control from the working copies.
void NameNotesCells();
// TRUE when the key moved the cursor or changed the sheet.
bool NotesKey(HWND dialog, WPARAM key);
// Draws the cursor's box once a key was used in this opening.
void PaintNotesCursor(HDC hdc);

// "Sergeant Wren, Laser pistol: ruled out" and the like.
std::string DescribeNotesCell(int16_t card, int16_t column);
