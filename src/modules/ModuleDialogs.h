// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Running a dialog template of a module (the screens module's turn dialogs).
#include "platform/Windows.h"

// Finds template `templateId` (RT_DIALOG) in the module, loads and locks it,
// runs it modally over `owner` with `proc`, then unlocks and frees it.
// `param` reaches the procedure as WM_INITDIALOG's lParam. Returns the value
// given to EndDialog, or -1 when the template is missing.
INT_PTR RunModuleDialog(HINSTANCE module, int templateId, HWND owner, DialogProc proc, LPARAM param = 0);
