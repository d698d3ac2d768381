// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: the program's picture, a line naming the card set and its
// author, and under them the version, copyright, licence and art credits as
// text, so that a new version needs no new picture.
#include <string>

#include "CardSetStem.h"
#include "CardViewers.h"
#include "VestrelVersion.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/BitmapDrawing.h"

namespace {

// The line sits on the picture's pale band (x 96..404), centred on x 250.
constexpr int LINE_CENTER_X = 250;
constexpr int LINE_TOP_Y = 146;
constexpr int LINE_MAX_WIDTH = 292;
constexpr char ELLIPSIS[] = "...";

// The picture is 438 x 263; its footer (from y 182) is this night blue,
// carried on below the picture down to the box's bottom.
constexpr int PICTURE_HEIGHT = 263;
constexpr COLORREF FOOTER_COLOR = RGB(10, 14, 32);
constexpr COLORREF VERSION_COLOR = RGB(240, 200, 110);  // the title's gold
constexpr COLORREF WORDS_COLOR = RGB(214, 224, 242);

std::string AboutText;

constexpr int PICTURE_WORDS_ID = 300;
constexpr int CARD_SET_LINE_ID = 301;

// The footer's lines, each a static text of the dialog template.
constexpr int VERSION_ID = 302;
constexpr int COPYRIGHT_ID = 303;
constexpr int LICENCE_ID = 304;
constexpr int CREDITS_ID = 305;

void BuildAboutText() { AboutText = StemCardsByAuthor(); }

// The version line is the game's name and number alone.
void WriteFooter(HWND dialog) {
    SetDlgItemText(dialog, VERSION_ID, "Vestrel " VESTREL_VERSION);
    // TRANSLATORS: {year} is the year of the release.
    const char* copyright = Tr("Copyright \xC2\xA9 {year} The Vestrel developers");
    SetDlgItemText(dialog, COPYRIGHT_ID, Fill(copyright, {{"year", VESTREL_RELEASE_YEAR}}).c_str());
    SetDlgItemText(dialog, LICENCE_ID,
                   Tr("This game is free software under the GNU General Public License, version 3 or later; "
                      "it comes with no warranty."));
    SetDlgItemText(dialog, CREDITS_ID,
                   Tr("Icons made by Lorc, Delapouite, Skoll and other contributors of game-icons.net "
                      "(CC BY 3.0); Fluent Emoji \xC2\xA9 Microsoft Corporation (MIT licence)."));
}

// The footer's words are light on its night blue, which shows through them.
INT_PTR FooterColors(WPARAM wParam, LPARAM lParam) {
    if (CtlColorType(lParam) != CTLCOLOR_STATIC) return FALSE;
    HDC hdc = reinterpret_cast<HDC>(wParam);
    SetTextColor(hdc, GetDlgCtrlID(CtlColorWindow(lParam)) == VERSION_ID ? VERSION_COLOR : WORDS_COLOR);
    SetBkMode(hdc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
}

// Unseen controls over the picture and over the card set's line, named with
// what they show; clear of the OK button below them.
void NameAbout(HWND dialog) {
    SetAccessibleName(dialog, Tr("About Vestrel"));
    // What the picture says, for a screen reader (the eye reads it off the picture).
    CreateWindow("static", Tr("Vestrel, a game of deduction among the stars."),
                 WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 0, 0, 438, 130, dialog, PICTURE_WORDS_ID, nullptr,
                 nullptr);
    CreateWindow("static", AboutText.c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW,
                 LINE_CENTER_X - LINE_MAX_WIDTH / 2, LINE_TOP_Y, LINE_MAX_WIDTH, 20, dialog, CARD_SET_LINE_ID,
                 nullptr, nullptr);
}

int TextWidth(HDC hdc, const std::string& text) {
    POINT size{};
    GetTextExtentPoint(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.x;
}

// The text as it fits the band: whole, or cut at its end with an ellipsis
// (never inside a UTF-8 character).
std::string FitLine(HDC hdc, const std::string& text) {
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
    RECT below;
    GetClientRect(dialog, &below);
    below.top = PICTURE_HEIGHT;
    HBRUSH footer = CreateSolidBrush(FOOTER_COLOR);
    FillRect(hdc, &below, footer);
    DeleteObject(footer);
    SetTextAlign(hdc, TA_CENTER | TA_TOP);
    SetBkMode(hdc, TRANSPARENT);  // the band shows through around the letters
    const std::string line = FitLine(hdc, AboutText);
    TextOut(hdc, LINE_CENTER_X, LINE_TOP_Y, line.c_str(), static_cast<int>(line.size()));
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR ABOUTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            BuildAboutText();
            NameAbout(dialog);
            WriteFooter(dialog);
            return TRUE;
        case WM_PAINT:
            PaintAbout(dialog);
            return FALSE;
        case WM_CTLCOLOR:
            return FooterColors(wParam, lParam);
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
