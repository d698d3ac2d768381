// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Painting the notes sheet from the working copies and the human's memos.
#include "NotesLayout.h"
#include "platform/Types.h"

void PaintNotes(HWND dialog);

// The cell cursor around a box (right and bottom excluded): a black ring
// outside its edge and a white one inside, each two pixels wide (scaled
// with the zoom as all drawing is), so it shows on white paper and on
// yellow, black and red boxes alike.
void PaintCellCursor(HDC hdc, const BoxRect& box);
