// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayState.h"

#include <csignal>

#include "platform/Testing.h"
#include "shell/GameKeeping.h"
#include "shell/MainWindow.h"

PlayState Play;

void CutShortWhen(int point) {
    if (!Play.interruptAfter || Play.turnsOfRun < *Play.interruptAfter || point != Play.interruptAt) return;
    // As a crash while the program waits for the person (the moment the
    // game reaches the disk): nothing is cleaned up and nothing more is written.
    WriteSavedGameNow();
    std::raise(SIGKILL);
}

bool MenuEnabled(UINT id) { return GetMenuState(MainMenu, id, MF_BYCOMMAND) == MF_ENABLED; }

bool ChooseMenu(UINT id) {
    if (!MenuEnabled(id)) return false;
    SendMessage(MainWindow, WM_COMMAND, id, 0);
    PumpMessages();
    return true;
}

bool PressButton(HWND button) {
    if (!button) return false;
    if (!IsWindowEnabled(button)) {
        if (Play.broken.empty()) Play.broken = "a button the game allows is gray";
        return false;
    }
    SendMessage(button, BM_CLICK, 0, 0);
    PumpMessages();
    return true;
}
