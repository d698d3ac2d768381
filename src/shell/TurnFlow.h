// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's commands: the menu, the five buttons and the commands the
// main window posts to itself to begin the human's turn, play a computer's
// turn and end the human's move. The rules are the engine's; this shows them.
#include "platform/Types.h"

// WM_COMMAND of the main window. Any other id does nothing.
void TurnCommand(HWND hwnd, int id);

// A right double-click on the main window: "Done!" while the turn may pass.
void RightDoubleClick(HWND hwnd);

// The human's move is over: 1012 is posted.
void PostHumanMoveEnd(HWND hwnd);

// A mark made in the open notes: the game is kept with the notes as OK would
// keep them now, so a crash does not lose it (OK and Cancel keep their meaning).
void KeepMarksOfOpenNotes();
