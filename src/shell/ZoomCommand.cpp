// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZoomCommand.h"

#include <string>
#include <utility>
#include <vector>

#include "CaseLogWindow.h"
#include "CommandIds.h"
#include "GameKeeping.h"
#include "Relaunch.h"
#include "StartZoom.h"
#include "services/Paths.h"
#include "services/Zoom.h"

void ShowZoomChoice(HMENU menu) {
    // Each zoom item is visited, so the mark ends on the one whose percent equals
    // RunningZoomPercent() and is cleared from the rest.
    for (int i = 0; i < ZOOM_COUNT; ++i)
        CheckMenuItem(menu, static_cast<UINT>(CMD_ZOOM_FIRST + i),
                      MF_BYCOMMAND | (ZOOM_PERCENTS[i] == RunningZoomPercent() ? MF_CHECKED : MF_UNCHECKED));
}

void ZoomCommand(HWND mainWindow, int id) {
    // id must lie in the zoom items' range so the difference indexes ZOOM_PERCENTS: CMD_ZOOM_FIRST
    // + 2, for example, picks the third percent.
    const int percent = ZOOM_PERCENTS[id - CMD_ZOOM_FIRST];
    // The menu's own check mark is the running zoom's until the restart.
    ShowZoomChoice(GetMenu(mainWindow));
    // Choosing the zoom already running changes nothing further.
    if (percent == RunningZoomPercent()) return;
    if (!WriteZoomSetting(IniPath, percent)) {
        const std::string text = "The zoom cannot be kept in the settings file, so the game stays at " +
                                 std::to_string(RunningZoomPercent()) + " %.";
        MessageBox(mainWindow, text.c_str(), "Zoom", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The order matters: the game is saved first, then the relaunch is requested with the windows
    // to reopen, and then the window closes; main takes the request up once the game's entry
    // returns.
    CommandEnded(id);  // the game in progress as it stands now
    RequestRelaunch(WindowsOpenNow());
    SendMessage(mainWindow, WM_CLOSE, 0, 0);
}

std::vector<std::string> WindowsOpenNow() {
    std::vector<std::string> open;
    // An empty list means a restart reopens no window.
    if (CaseLogWindow()) open.emplace_back(CASE_LOG_WINDOW);
    return open;
}

void RestartForLanguage(HWND mainWindow) {
    // This is the same save-free close and relaunch as a zoom change, but no zoom is written.
    RequestLanguageRelaunch(WindowsOpenNow());
    SendMessage(mainWindow, WM_CLOSE, 0, 0);
}
