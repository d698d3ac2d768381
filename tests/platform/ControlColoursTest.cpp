// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A control coloured by its dialog's WM_CTLCOLOR shows the brush from its
// very first paint, not only from the second one on.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/DialogObserver.h"
#include "platform/Windows.h"

namespace {

const char* const ColouredTemplate = R"({
  "caption": "Colours", "x": 0, "y": 0, "cx": 100, "cy": 40,
  "style": ["WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"],
  "controls": [
    {"type": "RADIOBUTTON", "id": 5, "text": "Red", "x": 4, "y": 4, "cx": 60, "cy": 10},
    {"type": "LTEXT", "id": 6, "text": "Plain", "x": 4, "y": 20, "cx": 60, "cy": 10}
  ]
})";

HBRUSH Red = nullptr;

INT_PTR ColouredProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg != WM_CTLCOLOR || GetDlgCtrlID(CtlColorWindow(lParam)) != 5) return FALSE;
    SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
    return reinterpret_cast<INT_PTR>(Red);
}

TEST(ControlColours, TheBrushShowsAtTheFirstPaint) {
    Red = CreateSolidBrush(RGB(255, 0, 0));
    QImage first;
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        first = GrabWindowImage(w.hwnd).convertToFormat(QImage::Format_RGB32);
        EndDialog(w.hwnd, IDOK);
    });
    DialogBoxIndirect(nullptr, ColouredTemplate, nullptr, ColouredProc);
    RemoveDialogObserver(token);
    DeleteObject(Red);
    ASSERT_FALSE(first.isNull());
    // Right of the radio's text, inside the control: the brush, not the dialog's face.
    EXPECT_EQ(first.pixelColor(8 + 115, 8 + 10), QColor(255, 0, 0));
    EXPECT_NE(first.pixelColor(8 + 115, 40 + 10), QColor(255, 0, 0));
}

}  // namespace
