// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer's suggestion reaches the human, who shows one matching card or,
// holding none, says so.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "RefutationDialogs.h"
#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/CardPicture.h"

namespace {

ShowCardArgs* Asked = nullptr;  // the dialog's argument while it is open
int16_t HandSize = 5;
bool SlotMatches[6] = {};
bool AnyMatch = false;

int16_t SlotCard(int slot) { return Game.Hands[0].cards[slot]; }

bool IsSuggestedCard(int16_t cardNumber) {
    if (cardNumber <= 0) return false;
    bool suggested = false;
    ForEachCategory(true, [&](CardCategory category, int16_t, int16_t) {
        suggested = suggested || SuggestedCardIndex(category) == CardIndexOfNumber(cardNumber);
    });
    return suggested;
}

void SetSentence(HWND dialog) {
    // TRANSLATORS: {room} is where ("in the Mess Hall"), {weapon} with what ("with the Laser Scalpel").
    const char* pattern = Tr("{player} thinks {suspect} did it {room} {weapon}");
    if (Game.UseMotives)
        // TRANSLATORS: as above, and {motive} is a motive's name.
        pattern = Tr("{player} thinks {suspect} did it {room} {weapon}, for reasons of {motive}");
    const std::string sentence =
        Fill(pattern, {{"player", Game.ComputerNames[Asked->suggester]},
                       {"suspect", SuggestedCardWords(CardCategory::Suspect, CardForm::Name)},
                       {"room", SuggestedCardWords(CardCategory::Room, CardForm::Phrase)},
                       {"weapon", SuggestedCardWords(CardCategory::Weapon, CardForm::Phrase)},
                       {"motive", SuggestedCardWords(CardCategory::Motive, CardForm::Object)}});
    SetDlgItemText(dialog, SHOWCARD_SENTENCE, sentence.c_str());
}

HWND CreateChild(HWND dialog, const char* className, const char* text, PixelRect place, int id,
                 DWORD style = 0) {
    return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, place.x, place.y, place.width,
                        place.height, dialog, id, nullptr, nullptr);
}

// The card's name, or "" for an empty slot.
std::string SlotCardName(int slot) {
    char name[CARD_NAME_WIDTH] = "";
    if (SlotCard(slot) > 0) LoadCardName(CardIndexOfNumber(SlotCard(slot)), name);
    return name;
}

// "Seen by:" and the screen numbers 2..4 of the computers that have seen
// the card. With motives the static beside the button is narrow: the
// numbers go on a line of their own under the label.
std::string SeenByText(int slot) {
    // TRANSLATORS: a label, followed by the numbers of the players who have seen a card.
    std::string text = Tr("Seen by:");
    const char* gap = Game.UseMotives ? "\n" : " ";
    for (int j = 1; j < PLAYER_COUNT; ++j) {
        if (!(Game.Hands[0].shownTo[slot] & (1 << j))) continue;
        text += gap + std::to_string(j + 1);
        gap = " ";
    }
    return text;
}

void InitDialog(HWND dialog, ShowCardArgs* args) {
    static ShowCardArgs unnamed{1, -1};
    Asked = args ? args : &unnamed;
    Asked->shownSlot = -1;
    SetTurnDialogSubject(Asked->suggester);
    SetSentence(dialog);
    const bool motives = Game.UseMotives != 0;
    HandSize = motives ? 6 : 5;
    AnyMatch = false;
    for (int i = 0; i < 6; ++i) {
        SlotMatches[i] = i < HandSize && IsSuggestedCard(SlotCard(i));
        AnyMatch = AnyMatch || SlotMatches[i];
    }
    // Each picture named by its card for a screen reader.
    for (int i = 0; i < HandSize; ++i) {
        const PixelRect picture = HandSlotPicture(i, motives);
        CreateChild(dialog, "static", SlotCardName(i).c_str(), picture, FIRST_SLOT_PICTURE + i, SS_OWNERDRAW);
    }
    if (!AnyMatch) {
        HWND none = CreateChild(dialog, "button", Tr("No Cards to Show"), NoCardsButtonPlace(motives),
                                IDCANCEL, WS_TABSTOP | BS_DEFPUSHBUTTON);
        SetFocus(none);
        return;
    }
    // A card must be shown: the title bar offers no way out.
    EnableCloseButton(dialog, FALSE);
    // Tab walks the buttons of the cards that can be shown; Enter shows the
    // first of them.
    HWND first = nullptr;
    for (int i = 0; i < HandSize; ++i) {
        const DWORD style = WS_TABSTOP | (SlotMatches[i] && !first ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND show = CreateChild(dialog, "button", TrC("a button that shows a card", "Show"),
                                ShowButtonPlace(i, motives), FIRST_SHOW_BUTTON + i, style);
        // TRANSLATORS: the button under a card of the hand, named for a screen reader; {card} is its name.
        SetAccessibleName(show, Fill(Tr("Show {card}"), {{"card", SlotCardName(i)}}).c_str());
        if (!SlotMatches[i])
            EnableWindow(show, FALSE);
        else if (!first)
            first = show;
        CreateChild(dialog, "static", SeenByText(i).c_str(), SeenByPlace(i, motives),
                    FIRST_SEEN_BY_STATIC + i);
    }
    SetFocus(first);
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    for (int i = 0; i < HandSize; ++i) {
        if (SlotCard(i) <= 0) continue;
        const PixelRect place = HandSlotPicture(i, Game.UseMotives != 0);
        DrawCardPicture(hdc, SlotCard(i), place.x, place.y);
    }
    EndPaint(dialog, &paint);
}

// The slot shown (-1 none) goes back to the game, which marks it seen and
// teaches the suggester and the computers watching.
void Answer(HWND dialog, int slot) {
    Asked->shownSlot = static_cast<int16_t>(slot);
    EndDialog(dialog, slot >= 0 ? 1 : 0);
}

}  // namespace

INT_PTR SHOWCARDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDialog(dialog, reinterpret_cast<ShowCardArgs*>(lParam));
            return FALSE;  // the focus is on the button Enter presses
        case WM_PAINT:
            Paint(dialog);
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id == IDCANCEL) {
                // Esc, Alt+F4 and the window's Close send it too: a refusal
                // only when no card matches, else the human must show one
                // (some window managers keep a close button we asked them
                // not to draw: it is refused with a sound).
                if (!AnyMatch)
                    Answer(dialog, -1);
                else
                    MessageBeep();
                return TRUE;
            }
            const int slot = id - FIRST_SHOW_BUTTON;
            if (slot < 0 || slot >= HandSize || !SlotMatches[slot]) return FALSE;
            Answer(dialog, slot);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
