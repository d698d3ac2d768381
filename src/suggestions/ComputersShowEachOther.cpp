// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One computer answers another's suggestion while the human watches: the
// human sees only whether a card was shown ("ANYCARD") or not ("NOCARD").
#include <cstring>
#include <initializer_list>

#include "RefutationDialogs.h"
#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "WatchedAnswer.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "reasoning/RefutationRecording.h"
#include "services/BitmapDrawing.h"
#include "services/CardPicture.h"
#include "services/FontMeasures.h"

namespace {

constexpr COLORREF SHOWN_TEXT = 0x00FF0000;
constexpr COLORREF NONE_TEXT = 0x000000FF;

int16_t CardAreaX = 0;
WatchedAnswerArgs Shown{};

void InitDialog(HWND dialog, const WatchedAnswerArgs* args) {
    Shown = args ? *args : WatchedAnswerArgs{1, 2, 0};
    SetTurnDialogSubject(Shown.suggester, Shown.shower);
    CardAreaX = MeasureCardAreaX(dialog);
    StartWatching(dialog);
    char heading[NAME_WIDTH + sizeof " thinks..."];
    wsprintf(heading, "%.15s thinks...", Game.ComputerNames[Shown.suggester]);
    SetDlgItemText(dialog, HEADING_STATIC, heading);
    ShowSuggestedCardNames(dialog);
    // The picture and the lines drawn over it, in words.
    const std::string shower = Game.ComputerNames[Shown.shower];
    const std::string words = Shown.card > 0
                                  ? shower + " shows one of these cards to " + Game.ComputerNames[Shown.suggester]
                                  : shower + " has none of these cards";
    NamePicture(dialog, words, CardAreaX + ANSWER_PICTURE_DX, ONLOOKER_PICTURE_Y, CARD_BITMAP_WIDTH,
                CARD_BITMAP_HEIGHT, ANSWER_PICTURE_NAME);
}

// Each line is a player's name or a short text of our own: none is longer than a name.
void CentredLines(HDC hdc, int y, std::initializer_list<const char*> lines) {
    const int centre = CardAreaX + ANSWER_TEXT_DX;
    for (const char* line : lines) {
        TextOut(hdc, centre, y, line, static_cast<int>(strnlen(line, NAME_WIDTH - 1)));
        y += LineHeight;
    }
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const char* shower = Game.ComputerNames[Shown.shower];
    DrawModuleBitmap(hdc, GetProgramInstance(), Shown.card > 0 ? ANYCARD_BITMAP : NOCARD_BITMAP,
                     CardAreaX + ANSWER_PICTURE_DX, ONLOOKER_PICTURE_Y, SRCCOPY);
    SetBkMode(hdc, TRANSPARENT);
    SetTextAlign(hdc, TA_CENTER);
    if (Shown.card > 0) {
        SetTextColor(hdc, SHOWN_TEXT);
        CentredLines(hdc, SHOWN_TEXT_Y,
                     {shower, "shows one of", "these cards", "to", Game.ComputerNames[Shown.suggester]});
    } else {
        SetTextColor(hdc, NONE_TEXT);
        CentredLines(hdc, NONE_TEXT_Y, {shower, "has none of", "these cards"});
    }
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR SHOWCARDNDSPPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDialog(dialog, reinterpret_cast<const WatchedAnswerArgs*>(lParam));
            return TRUE;
        case WM_PAINT:
            Paint(dialog);
            return TRUE;
        case WM_CLOSE:
            // The close button and Alt+F4 act as OK, the only way out.
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        case WM_COMMAND:
            return WatchedAnswerCommand(dialog, LOWORD(wParam), Shown);
        default:
            return FALSE;
    }
}
