// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowPlace.h"

#include "MainWindow.h"
#include "platform/Windows.h"
#include "services/WindowPlace.h"

namespace {

// So much of the window must show that its caption can be taken with the mouse.
constexpr int VISIBLE_PART = 48;

// Where this run's window opened: a window never moved writes nothing.
POINT StartCorner{0, 0};
// GetWindowRect's corner less the corner the window was created at, the same
// for as long as the window lives (the desktop's frame against the classic one).
POINT RectOffset{0, 0};

}  // namespace

POINT MainWindowStartCorner(const char* iniPath) {
    StartCorner = {0, 0};
    WindowCorner kept{};
    if (!ReadWindowCorner(iniPath, kept)) return StartCorner;
    const RECT box{kept.x, kept.y, kept.x + MAIN_WINDOW_WIDTH, kept.y + MAIN_WINDOW_HEIGHT};
    if (RectOnScreen(&box, VISIBLE_PART)) StartCorner = {kept.x, kept.y};
    return StartCorner;
}

void NoteMainWindowCreated(HWND window) {
    RECT box{};
    RectOffset = {0, 0};
    if (GetWindowRect(window, &box)) RectOffset = {box.left - StartCorner.x, box.top - StartCorner.y};
}

void KeepMainWindowPlace(HWND window, const char* iniPath) {
    RECT box{};
    if (!IsWindow(window) || !GetWindowRect(window, &box)) return;
    const POINT corner{box.left - RectOffset.x, box.top - RectOffset.y};
    if (corner.x == StartCorner.x && corner.y == StartCorner.y) return;
    WriteWindowCorner(iniPath, {static_cast<int>(corner.x), static_cast<int>(corner.y)});
}
