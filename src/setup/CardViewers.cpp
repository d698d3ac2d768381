// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card viewer: every picture of one category of the card set.
#include "CardViewers.h"

#include "CardSetStem.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/CardPicture.h"

int16_t ViewCategory = 0;

namespace {

constexpr int16_t ROOM_CATEGORY = 3;

void ShowCaption(HWND dialog) {
    char caption[STEM_BY_AUTHOR_SIZE];
    StemCardsByAuthor(caption);
    SetWindowText(dialog, caption);
}

// Rooms: five above and four below, the lower row set in by half a card.
// The other categories: three above and three below.
void PaintCategory(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const bool rooms = ViewCategory == ROOM_CATEGORY;
    const int first = 6 * ViewCategory + 1;
    const int count = rooms ? ROOM_COUNT : SUSPECT_COUNT;
    const int perRow = rooms ? 5 : 3;
    for (int k = 0; k < count; ++k) {
        if (k < perRow)
            DrawCardPicture(hdc, first + k, 10 + 120 * k, 16);
        else
            DrawCardPicture(hdc, first + k, (rooms ? 70 : 10) + 120 * (k - perRow), 192);
    }
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR VIEWCARDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            ShowCaption(dialog);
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
