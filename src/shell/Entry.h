// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's entry: paths, settings, the window class and the main window.
#include "platform/Windows.h"

// Steps of the entry up to the shown main window, and with takeUpSavedGame
// the game a last run left unfinished. Returns 0 when the main window is up,
// else the program's exit status (1) after the failure box.
int StartVestrel(HINSTANCE instance, HINSTANCE previous, bool takeUpSavedGame = false);

// The whole entry: StartVestrel, then the message loop; returns the exit status.
int VestrelMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int show);
