// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One computer answers another's suggestion while the human watches: the
// human sees only whether a card was shown ("ANYCARD") or not ("NOCARD").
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
    const std::string heading =
        Fill(Tr("{player} thinks..."), {{"player", Game.ComputerNames[Shown.suggester]}});
    SetDlgItemText(dialog, HEADING_STATIC, heading.c_str());
    ShowSuggestedCardNames(dialog);
    // The picture and the lines drawn over it, in words.
    const char* shower = Game.ComputerNames[Shown.shower];
    const std::string words =
        Shown.card > 0 ? Fill(Tr("{shower} shows one of these cards to {suggester}"),
                              {{"shower", shower}, {"suggester", Game.ComputerNames[Shown.suggester]}})
                       : Fill(Tr("{player} has none of these cards"), {{"player", shower}});
    NamePicture(dialog, words, CardAreaX + ANSWER_PICTURE_DX, ONLOOKER_PICTURE_Y, CARD_BITMAP_WIDTH,
                CARD_BITMAP_HEIGHT, ANSWER_PICTURE_NAME);
}

// The text a line at a time, centred under each other.
void CentredLines(HDC hdc, int y, const std::string& text) {
    const int centre = CardAreaX + ANSWER_TEXT_DX;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line); y += LineHeight)
        TextOut(hdc, centre, y, line.c_str(), static_cast<int>(line.size()));
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const char* shower = Game.ComputerNames[Shown.shower];
    const char* suggester = Game.ComputerNames[Shown.suggester];
    DrawModuleBitmap(hdc, GetProgramInstance(), Shown.card > 0 ? ANYCARD_BITMAP : NOCARD_BITMAP,
                     CardAreaX + ANSWER_PICTURE_DX, ONLOOKER_PICTURE_Y, SRCCOPY);
    SetBkMode(hdc, TRANSPARENT);
    SetTextAlign(hdc, TA_CENTER);
    if (Shown.card > 0) {
        SetTextColor(hdc, SHOWN_TEXT);
        // TRANSLATORS: drawn over a picture, a line of the text a line; {shower} and {suggester} are names.
        const char* lines = Tr("{shower}\nshows one of\nthese cards\nto\n{suggester}");
        CentredLines(hdc, SHOWN_TEXT_Y, Fill(lines, {{"shower", shower}, {"suggester", suggester}}));
    } else {
        SetTextColor(hdc, NONE_TEXT);
        // TRANSLATORS: drawn over a picture, a line of the text a line; {player} is a name.
        CentredLines(hdc, NONE_TEXT_Y, Fill(Tr("{player}\nhas none of\nthese cards"), {{"player", shower}}));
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
