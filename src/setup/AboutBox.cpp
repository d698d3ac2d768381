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

// What the picture says, for a screen reader (the eye reads it off the picture).
constexpr char PICTURE_WORDS[] =
    "Vestrel, a game of deduction among the stars. Version 1.0, by the Vestrel team. "
    "Icons made by Lorc, Delapouite, Skoll and others of game-icons.net (CC BY 3.0); "
    "Fluent Emoji \xC2\xA9 Microsoft (MIT licence).";
constexpr int PICTURE_WORDS_ID = 300;
constexpr int CARD_SET_LINE_ID = 301;

void BuildAboutText() { StemCardsByAuthor(AboutText); }

// Unseen controls over the picture and over the card set's line, named with
// what they show; clear of the OK button below them.
void NameAbout(HWND dialog) {
    SetAccessibleName(dialog, "About Vestrel");
    CreateWindow("static", PICTURE_WORDS, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 0, 0, 438, 130, dialog,
                 PICTURE_WORDS_ID, nullptr, nullptr);
    CreateWindow("static", AboutText, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, LINE_CENTER_X - LINE_MAX_WIDTH / 2,
                 LINE_TOP_Y, LINE_MAX_WIDTH, 20, dialog, CARD_SET_LINE_ID, nullptr, nullptr);
}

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
            NameAbout(dialog);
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
