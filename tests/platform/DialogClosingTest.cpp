// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing a dialog from outside its buttons: WM_CLOSE, the window's close
// button and Alt+F4 all reach the dialog procedure as Cancel (command 2),
// and only the procedure decides whether the dialog ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "platform/Windows.h"

namespace {

// WS_SYSMENU gives the window its close button. OK is command 1 and Cancel command 2.
const char* const CloseTemplate = R"({
  "caption": "Close me", "x": 10, "y": 10, "cx": 120, "cy": 60,
  "style": ["WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"],
  "controls": [
    {"type": "DEFPUSHBUTTON", "id": 1, "text": "OK", "x": 10, "y": 40, "cx": 40, "cy": 14},
    {"type": "PUSHBUTTON", "id": 2, "text": "Cancel", "x": 70, "y": 40, "cx": 40, "cy": 14}
  ]
})";

// WM_CLOSE and command ids, in the order the procedure heard them.
std::vector<std::string> Heard;  // "close" for WM_CLOSE, the id for WM_COMMAND
// Set to false by one test and back to true afterwards, since the other tests expect Cancel to end
// the dialog.
bool CancelEnds = true;

// WM_CLOSE is recorded and returned as FALSE, left to the dialog's own handling, which the tests
// expect to arrive as command 2. OK ends with 1; Cancel ends with 0 only while CancelEnds is true.
INT_PTR CloseProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CLOSE:
            Heard.push_back("close");
            return FALSE;
        case WM_COMMAND:
            Heard.push_back(std::to_string(LOWORD(wParam)));
            if (LOWORD(wParam) == IDOK) EndDialog(dlg, 1);
            if (LOWORD(wParam) == IDCANCEL && CancelEnds) EndDialog(dlg, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

// Opens the dialog and runs drive inside it. If the dialog is still open afterwards, OK ends it,
// so the result tells who ended it: 0 from Cancel, 1 from OK.
INT_PTR RunClosing(std::function<void(HWND)> drive) {
    Heard.clear();
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return;
        drive(w.hwnd);
        // A dialog the closing left open is ended with OK, so the test goes on.
        PumpMessages();
        if (IsWindow(w.hwnd) && !DialogHasEnded(w.hwnd)) PressDialogButton(w.hwnd, IDOK);
    });
    INT_PTR result = DialogBoxIndirect(nullptr, CloseTemplate, nullptr, CloseProc);
    RemoveDialogObserver(token);
    return result;
}

QWidget* OpenDialogWidget() { return QApplication::activeModalWidget(); }

// Three ways from outside, each run in a fresh dialog.
TEST(DialogClosing, EveryWayToCloseReachesTheProcedureAsCancel) {
    struct Way {
        const char* name;
        std::function<void(HWND)> close;
    } ways[] = {
        {"WM_CLOSE", [](HWND dlg) { SendMessage(dlg, WM_CLOSE, 0, 0); }},
        {"close button", [](HWND) { OpenDialogWidget()->close(); }},
        {"Alt+F4",
         [](HWND) {
             QWidget* top = OpenDialogWidget();
             // The keys go to the focused widget, or to the dialog when nothing in it has focus.
             QTest::keyClick(top->focusWidget() ? top->focusWidget() : top, Qt::Key_F4, Qt::AltModifier);
         }},
    };
    CancelEnds = true;
    for (const Way& way : ways) {
        INT_PTR result = RunClosing([&](HWND dlg) {
            ASSERT_NE(OpenDialogWidget(), nullptr);
            way.close(dlg);
        });
        // 0 is the result of Cancel; OK would have given 1.
        EXPECT_EQ(result, 0) << way.name;
        EXPECT_EQ(Heard, (std::vector<std::string>{"close", "2"})) << way.name;
    }
}

// Two closings, neither of which ends the dialog, followed by OK.
TEST(DialogClosing, AProcedureThatIgnoresCancelKeepsItsDialogOpen) {
    CancelEnds = false;
    INT_PTR result = RunClosing([](HWND dlg) {
        SendMessage(dlg, WM_CLOSE, 0, 0);
        OpenDialogWidget()->close();
        PumpMessages();
        EXPECT_TRUE(IsWindow(dlg));
        EXPECT_FALSE(DialogHasEnded(dlg));
        EXPECT_TRUE(PressDialogButton(dlg, IDOK));
        EXPECT_TRUE(DialogHasEnded(dlg));
    });
    CancelEnds = true;
    EXPECT_EQ(result, 1);
    // Each closing is heard as "close" then "2", in two pairs, and OK comes last.
    EXPECT_EQ(Heard, (std::vector<std::string>{"close", "close", "2", "2", "1"}));
}

// With the Cancel button disabled, a WM_CLOSE is heard but no command 2 follows, so the dialog
// stays open until OK.
TEST(DialogClosing, ADisabledCancelButtonCannotBeClosedAround) {
    INT_PTR result = RunClosing([](HWND dlg) {
        EnableWindow(GetDlgItem(dlg, IDCANCEL), FALSE);
        SendMessage(dlg, WM_CLOSE, 0, 0);
        PumpMessages();
        EXPECT_FALSE(DialogHasEnded(dlg));
        PressDialogButton(dlg, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Heard, (std::vector<std::string>{"close", "1"}));
}

}  // namespace
