// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScoresCommand.h"

#include <cstring>

#include "MainWindow.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "setup/Scores.h"

void RunScoresCommand(HWND hwnd) {
    char before[NAME_WIDTH];
    std::memcpy(before, Game.PlayerName, sizeof before);
    ShowScoresDialog(hwnd);
    if (std::strncmp(before, Game.PlayerName, sizeof before) == 0) return;
    // During a computer's turn the line shows that computer: only the
    // human's line (" 1 <name>") changes now, the rest at the human's turn.
    char shown[4] = {};
    GetWindowText(StatusLine, shown, sizeof shown);
    if (std::strcmp(shown, " 1 ") == 0) ShowHumanOnStatusLine();
}
