// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Entry.h"

#include <sys/stat.h>

#include <string>

#include "GameKeeping.h"
#include "GameNews.h"
#include "MainWindow.h"
#include "PhaseControls.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "MainWindowPlace.h"
#include "ZoomCommand.h"
#include "services/ModuleFolders.h"
#include "services/Paths.h"
#include "services/Settings.h"

namespace {

// The settings writer refuses a link in the file's place without a word
// (it runs at every change); the player hears of it once, at the start.
void TellOfLinkedSettings(HWND window) {
    struct stat info {};
    if (lstat(IniPath, &info) != 0 || !S_ISLNK(info.st_mode)) return;
    const std::string text = std::string("The settings file ") + IniPath +
                             " is a symbolic link, which the game does not follow: the settings are neither "
                             "read from it nor kept in it.";
    MessageBox(window, text.c_str(), "Vestrel", MB_OK | MB_ICONEXCLAMATION);
}

// The game left by the last run comes back; a fixed seed asks for a fresh
// one. A fresh deal is kept at once, so a crash before "Start Game" deals
// the same hand again.
void TakeUpSavedGame(HWND window) {
    TellOfLinkedSettings(window);
    if (FixedSeed()) SetSavedGameAside();
    if (FixedSeed() || !ResumeSavedGame(window)) {
        KeepDealtGame();
        return;
    }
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
    LoadModulesFromGameFolders();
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
