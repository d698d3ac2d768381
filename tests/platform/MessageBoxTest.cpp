// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: wide enough to show their whole caption in a title bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <string>

#include "platform/DialogObserver.h"
#include "platform/Windows.h"

namespace {

TEST(MessageBox, IsWideEnoughForItsCaption) {
    // A title bar shows the caption in a bold face and keeps about 100 pixels
    // for the window's icon and buttons.
    for (const char* caption : {"PROGRAM ERROR", "VESTREL", "A CAPTION MUCH LONGER THAN ITS TEXT"}) {
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(caption)) + 100;
        int width = 0;
        int token = AddDialogObserver([&](const OpenedWindow& w) {
            RECT client{};
            GetClientRect(w.hwnd, &client);
            width = client.right;
            PressDialogButton(w.hwnd, IDOK);
        });
        MessageBox(nullptr, "Cards not loaded", caption, MB_ICONHAND);
        RemoveDialogObserver(token);
        EXPECT_GE(width, needed) << caption;
    }
}

}  // namespace
