// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window opens where it was last closed, when that place still
// lies on a screen; else at the screen's corner.
#include "platform/Types.h"

// The outer corner the main window is created at.
POINT MainWindowStartCorner(const char* iniPath);
// Called once the window created at that corner is shown.
void NoteMainWindowCreated(HWND window);
// Keeps the window's outer corner for the next start, when it was moved.
void KeepMainWindowPlace(HWND window, const char* iniPath);
