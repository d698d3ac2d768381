// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccusationResult.h"

#include <string>

#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/CardNames.h"
#include "services/CardPicture.h"

namespace {

// Colour of the verdict text when the accusation is right; Paint picks it or WRONG_TEXT from
// Verdict.correct.
constexpr COLORREF RIGHT_TEXT = 0x00FF0000;
constexpr COLORREF WRONG_TEXT = 0x000000FF;

// The dialog's state, shared by InitDialog, Paint and the WM_COMMAND handler: InitDialog fills it
// on WM_INITDIALOG, so it must run before any paint or OK.
VerdictArgs Verdict{};
// Card numbers for the envelope in drawing order: suspect, room, weapon, motive. The motive is
// stored even when motives are off, but only the first three are then drawn and named.
int16_t SolutionCards[4] = {};
std::string ResultText;
// Fields not set in Paint stay zero from this initialiser, including the face name.
LOGFONT ResultFont = {};

// The accuser, the human or a computer, with or without a motive.
const char* AccusationPattern(bool human, bool motives) {
    if (human)
        // TRANSLATORS: {room} is where ("in the Mess Hall"), {weapon} what is used ("the Laser Scalpel").
        return motives ? Tr("You accuse {suspect}, {room},\nusing {weapon}, for reasons of {motive}")
                       : Tr("You accuse {suspect}, {room},\nusing {weapon}");
    // TRANSLATORS: {player} is a computer's name; the cards as in "You accuse ...".
    return motives ? Tr("{player} accuses {suspect}, {room},\nusing {weapon}, for reasons of {motive}")
                   : Tr("{player} accuses {suspect}, {room},\nusing {weapon}");
}

// The human gets a pattern without {player}, so the empty name given for player 0 never appears.
// The room uses its phrase form ("in the Mess Hall"), so the pattern has no preposition of its
// own.
void SetSentence(HWND dialog) {
    const int16_t p = Verdict.player;
    const std::string sentence =
        Fill(AccusationPattern(p == 0, Game.UseMotives != 0),
             {{"player", p == 0 ? "" : Game.ComputerNames[p]},
              {"suspect", SuggestedCardWords(CardCategory::Suspect, CardForm::Name)},
              {"room", SuggestedCardWords(CardCategory::Room, CardForm::Phrase)},
              {"weapon", SuggestedCardWords(CardCategory::Weapon, CardForm::Object)},
              {"motive", SuggestedCardWords(CardCategory::Motive, CardForm::Object)}});
    SetDlgItemText(dialog, ACCUSATION_SENTENCE, sentence.c_str());
}

void InitDialog(HWND dialog, const VerdictArgs* args) {
    // With no args, the verdict falls back to the human and an incorrect accusation.
    Verdict = args ? *args : VerdictArgs{0, false};
    SetTurnDialogSubject(Verdict.player);
    const CardQuad& s = Game.Solution;
    SolutionCards[0] = CardNumber(static_cast<int16_t>(SUSPECT_FIRST + s.suspect));
    SolutionCards[1] = CardNumber(static_cast<int16_t>(ROOM_FIRST + s.room));
    SolutionCards[2] = CardNumber(static_cast<int16_t>(WEAPON_FIRST + s.weapon));
    SolutionCards[3] = CardNumber(static_cast<int16_t>(MOTIVE_FIRST + s.motive));
    SetSentence(dialog);
    const int16_t p = Verdict.player;
    // A wrong accusation reads as a loss whoever made it; only a right one names the winner, "you"
    // or the computer.
    if (!Verdict.correct)
        ResultText = Tr("INCORRECT ... you lose");
    else if (p == 0)
        ResultText = Tr("CORRECT ... you win!");
    else
        ResultText = Fill(Tr("{player} wins!"), {{"player", Game.ComputerNames[p]}});
    // The envelope's cards and the verdict, drawn only, are named for a reader.
    const int shown = Game.UseMotives ? 4 : 3;
    // The pictures are painted, not controls, so each gets an invisible name at the same rectangle
    // as in Paint, with IDs counting up from FIRST_ENVELOPE_NAME.
    for (int i = 0; i < shown; ++i) {
        const PixelRect place = SolutionPicture(i);
        // TRANSLATORS: a card's picture named for a screen reader; {card} is its name.
        const char* words = Tr("In the envelope: {card}");
        NamePicture(dialog, Fill(words, {{"card", CardNameOf(CardIndexOfNumber(SolutionCards[i]))}}), place.x,
                    place.y, place.width, place.height, FIRST_ENVELOPE_NAME + i);
    }
    const bool motives = Game.UseMotives != 0;
    // The reader's name for the verdict covers the painted text: 400 wide, and the font height
    // plus 8 tall.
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
    // The font is rebuilt on every paint from the current motives setting. It is selected out
    // again before DeleteObject, because a GDI object still selected into a DC should not be
    // deleted.
    ResultFont.lfHeight = ResultFontHeight(motives);
    ResultFont.lfWeight = FW_BOLD;
    ResultFont.lfItalic = 1;
    ResultFont.lfQuality = PROOF_QUALITY;
    ResultFont.lfPitchAndFamily = 0;
    HFONT font = CreateFontIndirect(&ResultFont);
    HGDIOBJ previous = SelectObject(hdc, font);
    TextOut(hdc, RESULT_TEXT_X, ResultTextY(motives), ResultText.c_str(),
            static_cast<int>(ResultText.size()));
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
        // Routing close to IDOK makes every exit end the dialog with the verdict as its result.
        case WM_CLOSE:
            // The close button and Alt+F4 act as OK, the only way out.
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK) return FALSE;  // only OK leaves the result
            // The dialog returns 1 for a right accusation and 0 for a wrong one.
            EndDialog(dialog, Verdict.correct ? 1 : 0);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR ShowAccusationResult(HWND owner, int16_t player, bool correct) {
    // The args live on this stack frame; InitDialog copies them at WM_INITDIALOG and does not keep
    // the pointer.
    VerdictArgs args{player, correct};
    return RunModuleDialog(ScreensModule, ACCUSATIONSHOW_TEMPLATE, owner, ACCUSATIONSHOW,
                           reinterpret_cast<LPARAM>(&args));
}
