// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card viewer: every picture of one category of the card set.
#include "CardViewers.h"

#include <string>

#include "CardSetStem.h"
#include "language/Translate.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/CardPicture.h"

int16_t ViewCategory = 0;

namespace {

constexpr int16_t ROOM_CATEGORY = 3;

constexpr int FIRST_CARD_NAME = 300;  // the unseen controls naming the cards
// TRANSLATORS: a card viewer's title; {set} is the card set and its author ("STARSHIP cards by ...").
const char* const CaptionPatterns[] = {N_("Characters: {set}"), N_("Weapons: {set}"), N_("Motives: {set}"),
                                       N_("Locations: {set}")};

// The kind of card shown, then the card set and its author.
void ShowCaption(HWND dialog) {
    SetWindowText(dialog, Fill(Tr(CaptionPatterns[ViewCategory]), {{"set", StemCardsByAuthor()}}).c_str());
}

// Rooms: five above and four below, the lower row set in by half a card.
// The other categories: three above and three below. Calls `at` with each
// card and the corner of its picture.
template <typename At>
void ForEachCardPlace(At at) {
    const bool rooms = ViewCategory == ROOM_CATEGORY;
    const int first = 6 * ViewCategory + 1;
    const int count = rooms ? ROOM_COUNT : SUSPECT_COUNT;
    const int perRow = rooms ? 5 : 3;
    for (int k = 0; k < count; ++k) {
        if (k < perRow)
            at(k, first + k, 10 + 120 * k, 16);
        else
            at(k, first + k, (rooms ? 70 : 10) + 120 * (k - perRow), 192);
    }
}

void PaintCategory(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    ForEachCardPlace([hdc](int, int card, int x, int y) { DrawCardPicture(hdc, card, x, y); });
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR VIEWCARDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            ShowCaption(dialog);
            // Each card named where it is drawn, for a screen reader.
            ForEachCardPlace([dialog](int k, int card, int x, int y) {
                NameCardPicture(dialog, card, x, y, FIRST_CARD_NAME + k);
            });
            return TRUE;
        case WM_PAINT:
            PaintCategory(dialog);
            return TRUE;
        case WM_COMMAND:
            // OK, and also Esc or the window's Close: the viewer changes nothing.
            if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
            EndDialog(dialog, 1);
            return TRUE;
        default:
            return FALSE;
    }
}

void ShowCardViewer(HWND owner, int16_t category) {
    if (category < 0 || category > ROOM_CATEGORY) return;
    ViewCategory = category;
    DialogBox(GetProgramInstance(), category == ROOM_CATEGORY ? ROOM_VIEWER_TEMPLATE : CARD_VIEWER_TEMPLATE,
              owner, VIEWCARDPROC);
}
