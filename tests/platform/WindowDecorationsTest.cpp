// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a window asks of the window manager follows its style bits: the
// buttons it can use and no others, no title bar without a caption, and a
// dialog minimized anyway comes straight back, a window shown "normal" too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <string>

#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "platform/Windows.h"

namespace {

// The three title-bar buttons. Masking a window's flags with them isolates which buttons it asked
// for.
constexpr Qt::WindowFlags Buttons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// The window procedure has no behaviour of its own, so the frame's flags come only from the style
// bits given to CreateWindow.
LRESULT PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Returns TRUE for WM_INITDIALOG, ends the dialog with result 1 on IDOK, and reports every
// WM_COMMAND as handled.
INT_PTR OkProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) EndDialog(dlg, 1);
    return msg == WM_COMMAND;
}

// Skips dialogs, so a dialog named after its owner is never mistaken for the owner's frame.
QWidget* TopLevelTitled(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title && !qobject_cast<QDialog*>(w)) return w;
    return nullptr;
}

// caption is inserted verbatim and must carry its own trailing comma and space, or be empty. style
// is a list of quoted style names. The single OK button with id 1 lets OkProc end the dialog.
std::string DialogTemplate(const char* caption, const char* style) {
    return std::string(R"({"x": 10, "y": 10, "cx": 120, "cy": 60, )") + caption + R"("style": [)" + style +
           R"(], "controls": [{"type": "DEFPUSHBUTTON", "id": 1, "text": "OK", "x": 40, "y": 40, "cx": 40, "cy": 14}]})";
}

struct Seen {
    Qt::WindowFlags flags;
    QString title;
    // Starts true so that a dialog the observer never saw fails the check on it.
    bool minimizedAfterwards = true;
};

// Runs a dialog over `owner`, records what it asked for, minimizes it as a
// window manager would, and ends it.
Seen RunDialog(HWND owner, const std::string& json) {
    Seen seen;
    // The observer runs while the modal dialog is up, inside DialogBoxIndirect. It minimizes the
    // dialog and pumps messages so the platform layer can react before the state is read back.
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return;
        QWidget* widget = QApplication::activeModalWidget();
        if (!widget) return;
        seen.flags = widget->windowFlags();
        seen.title = widget->windowTitle();
        widget->setWindowState(widget->windowState() | Qt::WindowMinimized);
        PumpMessages();
        seen.minimizedAfterwards = (widget->windowState() & Qt::WindowMinimized) != 0;
        // Pressing OK ends the modal loop so that DialogBoxIndirect returns.
        PressDialogButton(w.hwnd, IDOK);
    });
    DialogBoxIndirect(nullptr, json.c_str(), owner, OkProc);
    // The observer captures seen by reference, so it is removed before RunDialog returns and never
    // runs for later dialogs.
    RemoveDialogObserver(token);
    return seen;
}

// Each test gets a fresh main window of class DECORATED, with a caption, a system menu and a
// minimize box.
class WindowDecorations : public ::testing::Test {
protected:
    HWND main = nullptr;
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = PlainProc;
        wc.lpszClassName = "DECORATED";
        ASSERT_TRUE(RegisterClass(&wc));
        // WS_MINIMIZEBOX without WS_MAXIMIZEBOX gives the fixed window that the first test checks.
        main = CreateWindow("DECORATED", "Main Window", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 200,
                            150, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(main, nullptr);
        ShowWindow(main, SW_SHOWNORMAL);
    }
    void TearDown() override {
        DestroyWindow(main);
        // Unregistering the class lets the next test's SetUp register it again. Pumping messages
        // after that lets the destruction finish before TakeQuitRequest is called.
        UnregisterClass("DECORATED", nullptr);
        PumpMessages();
        TakeQuitRequest();
    }
};

TEST_F(WindowDecorations, AFixedWindowOffersMinimizeAndCloseButNotMaximize) {
    QWidget* frame = TopLevelTitled("Main Window");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->windowFlags() & Qt::CustomizeWindowHint);  // exactly these buttons, no defaults
    // Minimize comes from WS_MINIMIZEBOX and close from WS_SYSMENU. Maximize is absent because the
    // style has no WS_MAXIMIZEBOX.
    EXPECT_EQ(frame->windowFlags() & Buttons, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

TEST_F(WindowDecorations, ShowingAMinimizedWindowNormallyBringsItBack) {
    QWidget* frame = TopLevelTitled("Main Window");
    ASSERT_NE(frame, nullptr);
    frame->setWindowState(Qt::WindowMinimized);
    ShowWindow(main, SW_SHOW);
    EXPECT_TRUE(frame->windowState() & Qt::WindowMinimized);  // only shown, as asked
    // SW_SHOWNORMAL must clear the minimized state that SW_SHOW left in place.
    ShowWindow(main, SW_SHOWNORMAL);
    EXPECT_FALSE(frame->windowState() & Qt::WindowMinimized);
}

TEST_F(WindowDecorations, DialogsAskForTheirCaptionAndCloseButtonOnly) {
    struct Case {
        const char* name;
        std::string json;
        bool titleBar;
        QString title;
    } cases[] = {
        {"captioned",
         DialogTemplate(R"("caption": "Answer", )", R"("WS_POPUP", "WS_CAPTION", "DS_MODALFRAME")"), true,
         "Answer"},
        {"frame without caption", DialogTemplate("", R"("WS_POPUP", "WS_DLGFRAME")"), false, "Main Window"},
    };
    // A dialog never gets minimize or maximize buttons. A caption brings a title bar with a close
    // button, and a frame without a caption brings a frameless window with no close button.
    for (const Case& c : cases) {
        const Seen seen = RunDialog(main, c.json);
        EXPECT_TRUE(seen.flags & Qt::CustomizeWindowHint) << c.name;
        EXPECT_FALSE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << c.name;
        // The negated FramelessWindowHint means "has a title bar", compared with the case's
        // expectation.
        EXPECT_EQ(!(seen.flags & Qt::FramelessWindowHint), c.titleBar) << c.name;
        EXPECT_EQ(bool(seen.flags & Qt::WindowCloseButtonHint), c.titleBar) << c.name;
        // Window lists name a dialog without a caption after its owner.
        EXPECT_EQ(seen.title, c.title) << c.name;
        // The minimize done in the observer must already be undone when it is checked after
        // pumping messages.
        EXPECT_FALSE(seen.minimizedAfterwards) << c.name;
    }
}

}  // namespace
