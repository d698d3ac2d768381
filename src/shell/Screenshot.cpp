// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Screenshot.h"

#include <cstdio>

#include "Entry.h"
#include "MainWindow.h"
#include "platform/DialogObserver.h"
#include "platform/Windows.h"

int RunScreenshot(const char* fileName) {
    AddDialogObserver([](const OpenedWindow& opened) {
        if (opened.kind == OpenedKind::MessageBox) PressDialogButton(opened.hwnd, IDOK);
    });
    const int status = StartVestrel(GetProgramInstance(), nullptr);
    if (status != 0) return status;
    if (!SaveWindowImage(MainWindow, fileName)) {
        std::fprintf(stderr, "vestrel: cannot write the screenshot %s\n", fileName);
        DestroyWindow(MainWindow);
        return 1;
    }
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    return RunMessageLoop();
}
