// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnRounds.h"

#include "WindowScreen.h"

// Wraps the owner in a WindowScreen so the screen-taking overload plays it with the window's
// dialogs, returning its result unchanged.
int16_t MakeSuggestion(HWND owner, int16_t player) {
    WindowScreen screen(owner);
    return MakeSuggestion(screen, player);
}

int16_t MakeAccusation(HWND owner, int16_t player) {
    WindowScreen screen(owner);
    return MakeAccusation(screen, player);
}
