// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measuring the notes dialog: its layout from the template's controls, and
// the font the sheet is written in.
#include <cstdint>

#include "NotesLayout.h"
#include "platform/Types.h"

// The bold notes font of the motives sheet (14 pixels high); delete it after use.
HFONT CreateNotesFont();

// The width NotesCharWidth takes for the sheet now in use.
int16_t MeasureNotesCharWidth(HWND dialog, bool motives);

// Fills the layout from controls 3101, 3106, 3107 (motives), 3112 and 3114.
// The memo columns are capped at what the memo area holds at `charWidth`.
// Returns false, leaving the layout invalid, when a control is missing.
bool MeasureNotesLayout(HWND dialog, bool motives, int16_t charWidth, NotesLayout& layout);
