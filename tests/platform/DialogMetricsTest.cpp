// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a dialog stands and how big it is: the classic frame around its
// client area on every desktop, and dialog units from the template's font.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/DialogObserver.h"
#include "platform/Windows.h"

namespace {

INT_PTR EndOnCommand(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_COMMAND) EndDialog(dlg, LOWORD(wParam));
    return msg == WM_INITDIALOG;
}

// Runs the template and calls `look` once it is open; returns DialogBoxIndirect's result.
INT_PTR RunTemplate(const std::string& json, std::function<void(HWND)> look) {
    int token = AddDialogObserver([&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return;
        look(w.hwnd);
        SendDialogCommand(w.hwnd, IDOK);
    });
    INT_PTR result = DialogBoxIndirect(nullptr, json.c_str(), nullptr, EndOnCommand);
    RemoveDialogObserver(token);
    return result;
}

// A control's rectangle in its dialog's client coordinates.
RECT PlaceInDialog(HWND dlg, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, id), &r);
    POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
    ScreenToClient(dlg, &topLeft);
    ScreenToClient(dlg, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom, const char* what) {
    EXPECT_EQ(r.left, left) << what;
    EXPECT_EQ(r.top, top) << what;
    EXPECT_EQ(r.right, right) << what;
    EXPECT_EQ(r.bottom, bottom) << what;
}

std::string Template(const std::string& style, const std::string& font = "") {
    return R"({"caption": "Frame", "x": 10, "y": 20, "cx": 100, "cy": 50, "style": )" + style + font +
           R"(, "controls": [{"type": "LTEXT", "id": 100, "text": "t", "x": 4, "y": 6, "cx": 20, "cy": 8}]})";
}

TEST(DialogMetrics, ACaptionedDialogHasTheClassicFrameAroundItsClientArea) {
    RunTemplate(Template(R"(["WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"])"), [](HWND dlg) {
        RECT outer{}, client{};
        ASSERT_TRUE(GetWindowRect(dlg, &outer));
        GetClientRect(dlg, &client);
        POINT origin{0, 0};
        ClientToScreen(dlg, &origin);
        EXPECT_EQ(client.right, 200);
        EXPECT_EQ(client.bottom, 100);
        // A 4-pixel frame on every side and a 20-pixel caption, whatever draws them.
        ExpectRect(outer, origin.x - 4, origin.y - 24, origin.x + 204, origin.y + 104, "dialog");
        // The template's position is the outer corner, from the owner's client
        // area (here, without an owner, from the screen's corner).
        EXPECT_EQ(outer.left, 20);
        EXPECT_EQ(outer.top, 40);
        // Counted from the dialog's left frame, the label starts 4 + 8 pixels in.
        RECT label{};
        GetWindowRect(GetDlgItem(dlg, 100), &label);
        EXPECT_EQ(label.left - outer.left, 12);
        EXPECT_EQ(label.top - outer.top, 24 + 12);
        // Moving the dialog moves its outer corner there.
        MoveWindow(dlg, 50, 60, 0, 0, TRUE);
        GetWindowRect(dlg, &outer);
        EXPECT_EQ(outer.left, 50);
        EXPECT_EQ(outer.top, 60);
        POINT moved{0, 0};
        ClientToScreen(dlg, &moved);
        EXPECT_EQ(moved.x, 54);
        EXPECT_EQ(moved.y, 84);
    });
}

TEST(DialogMetrics, ADialogWithoutCaptionDrawsItsFrameInsideItsWindow) {
    RunTemplate(Template(R"(["WS_POPUP", "WS_DLGFRAME"])"), [](HWND dlg) {
        RECT outer{};
        GetWindowRect(dlg, &outer);
        POINT origin{0, 0};
        ClientToScreen(dlg, &origin);
        ExpectRect(outer, origin.x, origin.y, origin.x + 200, origin.y + 100, "dialog");
        EXPECT_EQ(outer.left, 20);
        EXPECT_EQ(outer.top, 40);
    });
}

LRESULT PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

TEST(DialogMetrics, AWindowReportsTheOuterSizeItWasCreatedWith) {
    WNDCLASS wc{};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "FRAMEPROBE";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND hwnd =
        CreateWindow("FRAMEPROBE", "probe", WS_CAPTION, 30, 40, 208, 128, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(outer.right - outer.left, 208);
    EXPECT_EQ(outer.bottom - outer.top, 128);
    EXPECT_EQ(origin.x - outer.left, 4);
    EXPECT_EQ(origin.y - outer.top, 24);
    DestroyWindow(hwnd);
    UnregisterClass("FRAMEPROBE", nullptr);
}

TEST(DialogMetrics, TemplatesWithoutAFontKeepTwoPixelsPerUnit) {
    RunTemplate(Template(R"(["WS_POPUP"])"), [](HWND dlg) {
        RECT client{};
        GetClientRect(dlg, &client);
        ExpectRect(client, 0, 0, 200, 100, "client area");
        ExpectRect(PlaceInDialog(dlg, 100), 8, 12, 48, 28, "label");
    });
}

TEST(DialogMetrics, ATemplateFontSetsTheDialogUnits) {
    // 8 points are 11 pixels of character height; that face's cell is 13
    // pixels and its letters average 7 pixels, so a unit is 7/4 pixel across
    // and 13/8 pixel down.
    RunTemplate(Template(R"(["WS_POPUP"])", R"(, "font": {"points": 8})"), [](HWND dlg) {
        RECT client{};
        GetClientRect(dlg, &client);
        ExpectRect(client, 0, 0, 175, 81, "client area");
        ExpectRect(PlaceInDialog(dlg, 100), 7, 10, 42, 23, "label");
    });
    RunTemplate(Template(R"(["WS_POPUP"])", R"(, "font": {"points": 10, "face": "DejaVu Sans"})"),
                [](HWND dlg) {
                    RECT client{};
                    GetClientRect(dlg, &client);
                    // 13 pixels of character height: a 15-pixel cell, 8 pixels on average.
                    ExpectRect(client, 0, 0, 200, 94, "client area");
                });
}

TEST(DialogMetrics, AMalformedFontRefusesTheTemplate) {
    for (const char* font : {R"(, "font": {"points": 0})", R"(, "font": {"points": 73})", R"(, "font": "8")",
                             R"(, "font": {"face": "DejaVu Sans"})", R"(, "font": {"points": 8, "face": 8})",
                             R"(, "font": {"points": 8.5})"}) {
        bool opened = false;
        INT_PTR result = RunTemplate(Template(R"(["WS_POPUP"])", font), [&](HWND) { opened = true; });
        EXPECT_EQ(result, -1) << font;
        EXPECT_FALSE(opened) << font;
    }
}

}  // namespace
