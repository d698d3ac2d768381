// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: the program's picture and a line naming the card set and
// its author.
#include <string>

#include "CardSetStem.h"
#include "CardViewers.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/BitmapDrawing.h"

namespace {

// The line sits on the picture's pale band (x 96..404), centred on x 250.
constexpr int LINE_CENTER_X = 250;
constexpr int LINE_TOP_Y = 146;
constexpr int LINE_MAX_WIDTH = 292;
constexpr char ELLIPSIS[] = "...";

char AboutText[STEM_BY_AUTHOR_SIZE];

void BuildAboutText() { StemCardsByAuthor(AboutText); }

int TextWidth(HDC hdc, const std::string& text) {
    POINT size{};
    GetTextExtentPoint(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.x;
}

// The text as it fits the band: whole, or cut at its end with an ellipsis
// (never inside a UTF-8 character).
std::string FitLine(HDC hdc, const char* text) {
    std::string line = text;
    if (TextWidth(hdc, line) <= LINE_MAX_WIDTH) return line;
    while (!line.empty()) {
        // One character off the end: its continuation bytes, then its first byte.
        while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
        if (!line.empty()) line.pop_back();
        if (TextWidth(hdc, line + ELLIPSIS) <= LINE_MAX_WIDTH) break;
    }
    return line + ELLIPSIS;
}

void PaintAbout(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    DrawModuleBitmap(hdc, GetProgramInstance(), ABOUT_BITMAP, 0, 0, SRCCOPY);
    SetTextAlign(hdc, TA_CENTER | TA_TOP);
    SetBkMode(hdc, TRANSPARENT);  // the band shows through around the letters
    const std::string line = FitLine(hdc, AboutText);
    TextOut(hdc, LINE_CENTER_X, LINE_TOP_Y, line.c_str(), static_cast<int>(line.size()));
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR ABOUTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            BuildAboutText();
            return TRUE;
        case WM_PAINT:
            PaintAbout(dialog);
            return FALSE;
        case WM_COMMAND:
            // OK, and also Esc: the box only shows things.
            if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

void ShowAboutBox(HWND owner) { DialogBox(GetProgramInstance(), ABOUT_TEMPLATE, owner, ABOUTPROC); }
