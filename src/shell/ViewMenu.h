// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The "&View" menu's commands: "&Animate Computer Moves" and "&Watch a Game".
#include "platform/Types.h"

void ViewMenuCommand(HWND window, int id);

// Its check mark and what is enabled, as the game stands.
void ShowViewMenu();
