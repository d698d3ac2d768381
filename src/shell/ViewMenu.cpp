// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewMenu.h"

#include "CommandIds.h"
#include "MainWindow.h"
#include "Watching.h"
#include "engine/TurnEngine.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "services/Settings.h"

// Flips the animation setting and writes it to the settings file at once, or starts watching while
// the game is not over; either way the menu is redrawn to match.
void ViewMenuCommand(HWND window, int id) {
    if (id == CMD_ANIMATE_MOVES) {
        AnimateComputerMoves = !AnimateComputerMoves;
        WriteSettingInt(IniPath, KEY_ANIMATE, AnimateComputerMoves ? 1 : 0);
    } else if (id == CMD_WATCH_GAME && !IsGameOver()) {
        StartWatchingGame(window);
    }
    ShowViewMenu();
}

void ShowViewMenu() {
    if (!MainMenu) return;
    CheckMenuItem(MainMenu, CMD_ANIMATE_MOVES, AnimateComputerMoves ? MF_CHECKED : MF_UNCHECKED);
    // Greyed while a watch runs so a second one cannot be started from the menu; StartWatchingGame
    // also ignores it then.
    const bool mayWatch = HasGameWatcher() && !WatchingOn() && !IsGameOver();
    EnableMenuItem(MainMenu, CMD_WATCH_GAME, mayWatch ? MF_ENABLED : MF_GRAYED);
}
