// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's place when it was last closed, kept in the settings file
// beside the game's settings (section "VESTREL", keys "winleft" and "wintop":
// the outer corner in screen pixels).

inline constexpr const char* KEY_WINDOW_LEFT = "winleft";
inline constexpr const char* KEY_WINDOW_TOP = "wintop";

struct WindowCorner {
    int x;
    int y;
};

// False when either key is missing or not a number.
bool ReadWindowCorner(const char* iniPath, WindowCorner& corner);
bool WriteWindowCorner(const char* iniPath, WindowCorner corner);
