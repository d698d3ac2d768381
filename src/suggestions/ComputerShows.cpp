// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer answers the human's suggestion: the card it shows, or "NOCARD".
#include <sstream>
#include <string>

#include "RefutationDialogs.h"
#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "WatchedAnswer.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "reasoning/RefutationRecording.h"
#include "services/BitmapDrawing.h"
#include "services/FontMeasures.h"
#include "services/CardNames.h"
#include "services/CardPicture.h"

namespace {

constexpr COLORREF NONE_TEXT = 0x000000FF;

int16_t CardAreaX = 0;
WatchedAnswerArgs Shown{};

void InitDialog(HWND dialog, const WatchedAnswerArgs* args) {
    Shown = args ? *args : WatchedAnswerArgs{0, 1, 0};
    SetTurnDialogSubject(Shown.shower);
    CardAreaX = MeasureCardAreaX(dialog);
    StartWatching(dialog);
    // TRANSLATORS: a heading over the card a computer shows the human; {player} is its name.
    const std::string heading = Fill(Tr("{player} shows..."), {{"player", Game.ComputerNames[Shown.shower]}});
    SetDlgItemText(dialog, SHOWS_HEADING_STATIC, heading.c_str());
    ShowSuggestedCardNames(dialog);
    // What the picture area shows, in words: the card, or that there was none.
    const char* shower = Game.ComputerNames[Shown.shower];
    const std::string words =
        Shown.card > 0 ? Fill(Tr("{player} shows you a card: {card}"),
                              {{"player", shower}, {"card", CardNameOf(CardIndexOfNumber(Shown.card))}})
                       : Fill(Tr("{player} has none of these cards"), {{"player", shower}});
    NamePicture(dialog, words, CardAreaX + ANSWER_PICTURE_DX, COMPUTER_SHOWS_PICTURE_Y, CARD_BITMAP_WIDTH,
                CARD_BITMAP_HEIGHT, ANSWER_PICTURE_NAME);
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const int x = CardAreaX + ANSWER_PICTURE_DX;
    if (Shown.card > 0) {
        DrawCardPicture(hdc, Shown.card, x, COMPUTER_SHOWS_PICTURE_Y);
    } else {
        DrawModuleBitmap(hdc, GetProgramInstance(), NOCARD_BITMAP, x, COMPUTER_SHOWS_PICTURE_Y, SRCCOPY);
        SetTextColor(hdc, NONE_TEXT);
        SetBkMode(hdc, TRANSPARENT);
        SetTextAlign(hdc, TA_CENTER);
        const int centre = CardAreaX + ANSWER_TEXT_DX;
        // TRANSLATORS: drawn under the picture of no card, a line of the text a line.
        std::istringstream lines(Tr("none of\nthese cards"));
        int y = NONE_TEXT_Y + LineHeight;  // level with the onlooker's words, which a name opens
        for (std::string line; std::getline(lines, line); y += LineHeight)
            TextOut(hdc, centre, y, line.c_str(), static_cast<int>(line.size()));
    }
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR SHOWCARDPCPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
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
