// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "&Scores...": the Scores dialog over the main window.
#include "platform/Types.h"

// Runs the Scores dialog. A player who deleted their own record there plays
// on as "Human", and a status line that showed the player's name shows that
// as soon as the dialog closes.
void RunScoresCommand(HWND hwnd);
