// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One computer answers another's suggestion while the human watches: the
// human sees only whether a card was shown ("ANYCARD") or not ("NOCARD").
#include <cstring>
#include <initializer_list>

#include "RefutationDialogs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "WatchedAnswer.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "reasoning/CardChoices.h"
#include "reasoning/RefutationRecording.h"
#include "shell/BitmapDrawing.h"
#include "shell/MainWindow.h"

namespace {

constexpr COLORREF SHOWN_TEXT = 0x00FF0000;
constexpr COLORREF NONE_TEXT = 0x000000FF;

int16_t CardAreaX = 0;
int16_t ShownCard = 0;

RefutationAnswer Answer() { return {Game.DialogPlayer, Game.ShowingPlayer, ShownCard}; }

void InitDialog(HWND dialog) {
    CardAreaX = MeasureCardAreaX(dialog);
    const RefutationAnswer answer{Game.DialogPlayer, Game.ShowingPlayer,
                                  ChooseCardToShow(Game.DialogPlayer, Game.ShowingPlayer)};
    ShownCard = answer.card;
    // The suggester learns the answer at once, at every level.
    RecordLesson(answer.suggester, LessonFor(answer.suggester, false, answer, Game.Level), answer);
    if (Game.AutoRecord) EnableWindow(GetDlgItem(dialog, RECORD_BUTTON), FALSE);
    char heading[NAME_WIDTH + sizeof " thinks..."];
    wsprintf(heading, "%.15s thinks...", Game.ComputerNames[Game.DialogPlayer]);
    SetDlgItemText(dialog, HEADING_STATIC, heading);
    ShowSuggestedCardNames(dialog);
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
    const char* shower = Game.ComputerNames[Game.ShowingPlayer];
    DrawModuleBitmap(hdc, GetProgramInstance(), ShownCard > 0 ? "ANYCARD" : "NOCARD",
                     CardAreaX + ANSWER_PICTURE_DX, ONLOOKER_PICTURE_Y, SRCCOPY);
    SetBkMode(hdc, TRANSPARENT);
    SetTextAlign(hdc, TA_CENTER);
    if (ShownCard > 0) {
        SetTextColor(hdc, SHOWN_TEXT);
        CentredLines(hdc, SHOWN_TEXT_Y,
                     {shower, "shows one of", "these cards", "to", Game.ComputerNames[Game.DialogPlayer]});
    } else {
        SetTextColor(hdc, NONE_TEXT);
        CentredLines(hdc, NONE_TEXT_Y, {shower, "has none of", "these cards"});
    }
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR SHOWCARDNDSPPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDialog(dialog);
            return TRUE;
        case WM_PAINT:
            Paint(dialog);
            return TRUE;
        case WM_COMMAND:
            return WatchedAnswerCommand(dialog, LOWORD(wParam), Answer());
        default:
            return FALSE;
    }
}
