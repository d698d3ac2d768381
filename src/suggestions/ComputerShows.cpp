// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer answers the human's suggestion: the card it shows, or "NOCARD".
#include "RefutationDialogs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "WatchedAnswer.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "reasoning/CardChoices.h"
#include "reasoning/RefutationRecording.h"
#include "shell/BitmapDrawing.h"
#include "shell/BoardView.h"
#include "shell/MainWindow.h"

namespace {

constexpr COLORREF NONE_TEXT = 0x000000FF;

int16_t CardAreaX = 0;
int16_t ShownCard = 0;

RefutationAnswer Answer() { return {0, Game.DialogPlayer, ShownCard}; }

void InitDialog(HWND dialog) {
    CardAreaX = MeasureCardAreaX(dialog);
    ShownCard = ChooseCardToShow(0, Game.DialogPlayer);
    if (Game.AutoRecord) EnableWindow(GetDlgItem(dialog, RECORD_BUTTON), FALSE);
    char heading[NAME_WIDTH + sizeof " shows..."];
    wsprintf(heading, "%.15s shows...", Game.ComputerNames[Game.DialogPlayer]);
    SetDlgItemText(dialog, SHOWS_HEADING_STATIC, heading);
    ShowSuggestedCardNames(dialog);
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const int x = CardAreaX + ANSWER_PICTURE_DX;
    if (ShownCard > 0) {
        DrawCardPicture(hdc, ShownCard, x, COMPUTER_SHOWS_PICTURE_Y);
    } else {
        DrawModuleBitmap(hdc, GetProgramInstance(), "NOCARD", x, COMPUTER_SHOWS_PICTURE_Y, SRCCOPY);
        SetTextColor(hdc, NONE_TEXT);
        SetBkMode(hdc, TRANSPARENT);
        SetTextAlign(hdc, TA_CENTER);
        const int centre = CardAreaX + ANSWER_TEXT_DX;
        TextOut(hdc, centre, NONE_TEXT_Y + LineHeight, "none of", 7);
        TextOut(hdc, centre, NONE_TEXT_Y + 2 * LineHeight, "these cards", 11);
    }
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR SHOWCARDPCPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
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
