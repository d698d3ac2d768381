// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// View > Zoom: the check mark on the running zoom, and a new zoom chosen;
// and the same restart in place for a language chosen in Options.
#include <string>
#include <vector>

#include "platform/Windows.h"

// Puts the check mark on the item of the zoom this run is drawn at.
void ShowZoomChoice(HMENU menu);

// A zoom item (CMD_ZOOM_FIRST..CMD_ZOOM_LAST) was chosen. Another zoom than
// the running one is written to the settings, the game in progress is saved
// and the main window closes; the program then starts again at the new zoom,
// takes the game up where it was and opens the Case Log again if it was open. A zoom that cannot be kept in
// the settings changes nothing and says so.
void ZoomCommand(HWND mainWindow, int id);

// The windows a restart in place opens again (the Case Log when it is open).
std::vector<std::string> WindowsOpenNow();

// A language chosen anew in Options: the game (saved after the Options
// command) starts again in place and speaks it.
void RestartForLanguage(HWND mainWindow);
