// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Case &Log...": a window beside the board that follows the game, one line
// per event, read with the keyboard and copied as text.
#include <string>

#include "platform/Types.h"

inline constexpr int CASE_LOG_LIST_ID = 101;
inline constexpr int CASE_LOG_COPY_ID = 102;

// Opens the window, or brings it forward when it is open.
void ShowCaseLogWindow(HWND owner);
// Opens it again after a start in place: the keyboard goes back to the owner
// once the window manager has given it to the new window.
void ReopenCaseLogWindow(HWND owner);
// The open window, or null.
HWND CaseLogWindow();
void CloseCaseLogWindow();
// Every line of the log as the window shows it, ending in newlines.
std::string CaseLogText();
