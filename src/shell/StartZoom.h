// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The zoom of this run, settled before the windowing layer starts: it is the
// windowing layer's scale factor, so every window, font, menu and picture of
// the run is drawn at it, and the pictures come from the large art from 150 %
// on. It cannot change while the program runs: a new zoom restarts the
// program in place (see Relaunch.h).
#include <optional>

struct StartZoom {
    int percent = 100;
    // No zoom chosen yet (the first start): measure the screen once the
    // windowing layer is up, keep the zoom that fits and start again at it.
    bool fitToScreen = false;
};

// The zoom of the command line, else the one kept in the settings file
// (iniPath; null when its place is unknown), else the first start's fit.
// Tool runs (a screenshot, automatic play) draw at 100 % unless the command
// line names a zoom, so that their pictures do not depend on the settings.
StartZoom ChooseStartZoom(std::optional<int> commandLinePercent, bool toolRun, const char* iniPath);

// Sets the windowing layer's scale factor for the zoom, times the factor the
// player's environment already asked for. Call before the application exists.
void ApplyZoomScaleFactor(int percent);

// Gives the environment's scale factor back as it was at start (before the
// program starts itself again).
void RestoreEnvironmentScaleFactor();

// The zoom this run is drawn at (100 until one was applied).
int RunningZoomPercent();
