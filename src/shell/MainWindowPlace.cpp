// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowPlace.h"

#include "MainWindow.h"
#include "platform/Windows.h"
#include "services/WindowPlace.h"

namespace {

// So much of the window must show that its caption can be taken with the mouse.
constexpr int VISIBLE_PART = 48;

}  // namespace

POINT MainWindowStartCorner(const char* iniPath) {
    WindowCorner kept{};
    if (!ReadWindowCorner(iniPath, kept)) return {0, 0};
    const RECT box{kept.x, kept.y, kept.x + MAIN_WINDOW_WIDTH, kept.y + MAIN_WINDOW_HEIGHT};
    if (!RectOnScreen(&box, VISIBLE_PART)) return {0, 0};
    return {kept.x, kept.y};
}

void KeepMainWindowPlace(HWND window, const char* iniPath) {
    RECT box{};
    if (!IsWindow(window) || !GetWindowRect(window, &box)) return;
    WriteWindowCorner(iniPath, {static_cast<int>(box.left), static_cast<int>(box.top)});
}
