// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Menus: loaded from the program's resources, attached to a window.
#include "Styles.h"
#include "Types.h"

HMENU LoadMenu(HINSTANCE instance, ResName name);
HMENU GetMenu(HWND hwnd);
// Returns the previous state (MF_ENABLED or MF_GRAYED), -1 for no such item.
int EnableMenuItem(HMENU menu, UINT id, UINT flags);
// MF_GRAYED when the item is gray, MF_ENABLED otherwise, -1 for no such item.
int GetMenuState(HMENU menu, UINT id, UINT flags);
// Puts the check mark on the item (MF_CHECKED) or takes it off; returns the mark it had.
DWORD CheckMenuItem(HMENU menu, UINT id, UINT flags);
int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags);
BOOL DrawMenuBar(HWND hwnd);
