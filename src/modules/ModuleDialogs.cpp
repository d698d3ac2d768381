// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleDialogs.h"

INT_PTR RunModuleDialog(HINSTANCE module, int templateId, HWND owner, DialogProc proc, LPARAM param) {
    HRSRC found = FindResource(module, MAKEINTRESOURCE(templateId), RT_DIALOG);
    if (!found) return -1;
    HGLOBAL loaded = LoadResource(module, found);
    const void* dialogTemplate = loaded ? LockResource(loaded) : nullptr;
    // The call returns only when the dialog ends, so the template stays locked for the dialog's
    // whole life. If loading or locking fails, the result is -1.
    INT_PTR result = dialogTemplate ? DialogBoxIndirectParam(module, dialogTemplate, owner, proc, param) : -1;
    if (loaded) {
        UnlockResource(loaded);
        FreeResource(loaded);
    }
    return result;
}
