// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The size the whole game is drawn at: 100, 150, 200 or 300 per cent. It is
// kept in the settings file (key "zoom", in per cent) and chosen before the
// program opens any window, because the windowing layer draws every window,
// font and picture at one scale for the program's whole run.
#include <optional>
#include <string>

inline constexpr const char* KEY_ZOOM = "zoom";
inline constexpr int ZOOM_PERCENTS[] = {100, 150, 200, 300};
inline constexpr int ZOOM_COUNT = 4;

// The largest window of the game at 100 %: the notes sheet with motives. The
// zoom chosen at the first start is the largest at which it fits the screen.
inline constexpr int LARGEST_DIALOG_WIDTH = 1014;
inline constexpr int LARGEST_DIALOG_HEIGHT = 542;

bool IsZoomPercent(int percent);

// The zoom of the command line: "1", "1.5", "2" or "3" (a factor), else nullopt.
std::optional<int> ZoomPercentOfFactor(const std::string& text);

// The zoom kept in the settings file, nullopt when none or not one of the four.
std::optional<int> ReadZoomSetting(const char* iniPath);
bool WriteZoomSetting(const char* iniPath, int percent);

// The largest zoom at which the largest dialog fits an available area of
// that size (counted at 100 %); 100 when not even that fits.
int FittingZoomPercent(int availableWidth, int availableHeight);

// The scale factor for the windowing layer: the zoom times the factor the
// player's environment already asks for (1 when none), as text ("1.5").
std::string ScaleFactorText(int percent, double environmentFactor);
