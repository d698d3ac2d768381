// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own dialog templates are measured in their own font: the
// players records dialog, 8 point, fits inside the game's window.
#include <gtest/gtest.h>

#include "modules/ModuleIds.h"
#include "platform/DialogObserver.h"
#include "platform/Windows.h"
#include "shell/MainWindow.h"

namespace {

INT_PTR EndOnCommand(HWND dlg, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_COMMAND) EndDialog(dlg, 1);
    return msg == WM_INITDIALOG;
}

TEST(ProgramTemplates, ThePlayersRecordsDialogFitsTheGamesWindow) {
    RECT client{}, outer{};
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        GetClientRect(w.hwnd, &client);
        GetWindowRect(w.hwnd, &outer);
        SendDialogCommand(w.hwnd, IDCANCEL);
    });
    EXPECT_EQ(DialogBox(GetProgramInstance(), SCORES_TEMPLATE, nullptr, EndOnCommand), 1);
    RemoveDialogObserver(token);
    // 350 x 142 units of an 8-point font (7 pixels across, 13 down per 4 and 8 units).
    EXPECT_EQ(client.right, 613);
    EXPECT_EQ(client.bottom, 231);
    // Placed 8 units (14 pixels) into the main window's client area, which
    // starts 4 pixels into the window, it ends inside the window's 640 pixels.
    EXPECT_EQ(outer.right - outer.left, 621);
    EXPECT_LE(4 + 14 + (outer.right - outer.left), MAIN_WINDOW_WIDTH);
}

}  // namespace
