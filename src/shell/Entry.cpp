// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Entry.h"

#include "GameKeeping.h"
#include "GameNews.h"
#include "MainWindow.h"
#include "PhaseControls.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "MainWindowPlace.h"
#include "ZoomCommand.h"
#include "services/Paths.h"
#include "services/Settings.h"

namespace {

// The game left by the last run comes back; a fixed seed asks for a fresh one.
void TakeUpSavedGame(HWND window) {
    if (FixedSeed()) {
        SetSavedGameAside();
        return;
    }
    if (!ResumeSavedGame(window)) return;
    ShowGameTakenUp(window);
    InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

int StartVestrel(HINSTANCE instance, HINSTANCE previous, bool takeUpSavedGame) {
    if (!previous && !RegisterMainClass(instance)) {
        MessageBox(nullptr, "Application Init Failure", "VESTREL", MB_ICONHAND);
        return 1;
    }
    char programFile[PATH_WIDTH];
    int length = GetModuleFileName(instance, programFile, PATH_WIDTH);
    if (length <= 0 || length >= PATH_WIDTH - 1 || !BuildPaths(programFile)) {
        MessageBox(nullptr, "The program's directory name is too long.", "VESTREL", MB_ICONHAND);
        return 1;
    }
    ReadSettings(IniPath);
    ProgramInstance = instance;
    const POINT corner = MainWindowStartCorner(IniPath);
    HWND window = CreateWindow(MAIN_CLASS_NAME, MAIN_WINDOW_CAPTION,
                               WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, corner.x, corner.y,
                               MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowZoomChoice(GetMenu(window));
    ShowWindow(window, SW_SHOWNORMAL);
    if (takeUpSavedGame && IsWindow(window)) TakeUpSavedGame(window);
    UpdateWindow(window);
    NoteMainWindowCreated(window);  // shown: its frame is known
    return 0;
}

int VestrelMain(HINSTANCE instance, HINSTANCE previous, const char*, int) {
    const int status = StartVestrel(instance, previous, true);
    return status != 0 ? status : RunMessageLoop();
}
