// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccusationResult.h"

#include <cstdio>
#include <cstring>

#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/CardNames.h"
#include "services/CardPicture.h"

namespace {

constexpr COLORREF RIGHT_TEXT = 0x00FF0000;
constexpr COLORREF WRONG_TEXT = 0x000000FF;

// "%s accuses %s, in the %s,\nusing the %s, for reasons of %s" at its longest:
// a player's name and four card names ("You accuse" is shorter).
constexpr std::size_t SENTENCE_SIZE = (NAME_WIDTH - 1) + 4 * (CARD_NAME_WIDTH - 1) + TextLength(" accuses ") +
                                      TextLength(", in the ") + TextLength(",\nusing the ") +
                                      TextLength(", for reasons of ") + 1;
constexpr std::size_t RESULT_TEXT_SIZE = 64;

VerdictArgs Verdict{};
int16_t SolutionCards[4] = {};
char ResultText[RESULT_TEXT_SIZE] = {};
LOGFONT ResultFont = {};

void SetSentence(HWND dialog) {
    char suspect[CARD_NAME_WIDTH], room[CARD_NAME_WIDTH], weapon[CARD_NAME_WIDTH], motive[CARD_NAME_WIDTH];
    LoadCardName(SuggestedCardIndex(CardCategory::Suspect), suspect);
    LoadCardName(SuggestedCardIndex(CardCategory::Room), room);
    LoadCardName(SuggestedCardIndex(CardCategory::Weapon), weapon);
    LoadCardName(SuggestedCardIndex(CardCategory::Motive), motive);
    char sentence[SENTENCE_SIZE];
    const int16_t p = Verdict.player;
    std::size_t length = 0;
    if (p == 0)
        length = static_cast<std::size_t>(
            wsprintf(sentence, "You accuse %.31s, in the %.31s,\nusing the %.31s", suspect, room, weapon));
    else
        length =
            static_cast<std::size_t>(wsprintf(sentence, "%.15s accuses %.31s, in the %.31s,\nusing the %.31s",
                                              Game.ComputerNames[p], suspect, room, weapon));
    if (Game.UseMotives)
        std::snprintf(sentence + length, sizeof sentence - length, ", for reasons of %.31s", motive);
    SetDlgItemText(dialog, ACCUSATION_SENTENCE, sentence);
}

void InitDialog(HWND dialog, const VerdictArgs* args) {
    Verdict = args ? *args : VerdictArgs{0, false};
    SetTurnDialogSubject(Verdict.player);
    const CardQuad& s = Game.Solution;
    SolutionCards[0] = CardNumber(static_cast<int16_t>(SUSPECT_FIRST + s.suspect));
    SolutionCards[1] = CardNumber(static_cast<int16_t>(ROOM_FIRST + s.room));
    SolutionCards[2] = CardNumber(static_cast<int16_t>(WEAPON_FIRST + s.weapon));
    SolutionCards[3] = CardNumber(static_cast<int16_t>(MOTIVE_FIRST + s.motive));
    SetSentence(dialog);
    const int16_t p = Verdict.player;
    if (!Verdict.correct)
        wsprintf(ResultText, "%s", "INCORRECT ... you lose");
    else if (p == 0)
        wsprintf(ResultText, "%s", "CORRECT ... you win!");
    else
        wsprintf(ResultText, "%.15s wins!", Game.ComputerNames[p]);
    // The envelope's cards and the verdict, drawn only, are named for a reader.
    const int shown = Game.UseMotives ? 4 : 3;
    for (int i = 0; i < shown; ++i) {
        const PixelRect place = SolutionPicture(i);
        NamePicture(dialog, "In the envelope: " + CardNameOf(CardIndexOfNumber(SolutionCards[i])), place.x, place.y,
                    place.width, place.height, FIRST_ENVELOPE_NAME + i);
    }
    const bool motives = Game.UseMotives != 0;
    NamePicture(dialog, ResultText, RESULT_TEXT_X, ResultTextY(motives), 400, ResultFontHeight(motives) + 8,
                RESULT_TEXT_NAME);
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const bool motives = Game.UseMotives != 0;
    for (int i = 0; i < (motives ? 4 : 3); ++i) {
        const PixelRect place = SolutionPicture(i);
        DrawCardPicture(hdc, SolutionCards[i], place.x, place.y);
    }
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, Verdict.correct ? RIGHT_TEXT : WRONG_TEXT);
    ResultFont.lfHeight = ResultFontHeight(motives);
    ResultFont.lfWeight = FW_BOLD;
    ResultFont.lfItalic = 1;
    ResultFont.lfQuality = PROOF_QUALITY;
    ResultFont.lfPitchAndFamily = 0;
    HFONT font = CreateFontIndirect(&ResultFont);
    HGDIOBJ previous = SelectObject(hdc, font);
    TextOut(hdc, RESULT_TEXT_X, ResultTextY(motives), ResultText,
            static_cast<int>(strnlen(ResultText, RESULT_TEXT_SIZE)));
    SelectObject(hdc, previous);
    DeleteObject(font);
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR ACCUSATIONSHOW(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDialog(dialog, reinterpret_cast<const VerdictArgs*>(lParam));
            return TRUE;
        case WM_PAINT:
            Paint(dialog);
            return TRUE;
        case WM_CLOSE:
            // The close button and Alt+F4 act as OK, the only way out.
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK) return FALSE;  // only OK leaves the result
            EndDialog(dialog, Verdict.correct ? 1 : 0);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR ShowAccusationResult(HWND owner, int16_t player, bool correct) {
    VerdictArgs args{player, correct};
    return RunModuleDialog(ScreensModule, ACCUSATIONSHOW_TEMPLATE, owner, ACCUSATIONSHOW,
                           reinterpret_cast<LPARAM>(&args));
}
