// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand viewer: the human's dealt cards.
#include "CardViewers.h"
#include "language/Translate.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/CardPicture.h"

namespace {

constexpr int FIRST_CARD_NAME = 300;  // the unseen controls naming the cards

// Five cards in one row; with motives six, in two rows of three. Calls
// `at` with each dealt card and the corner of its picture.
template <typename At>
void ForEachCardPlace(At at) {
    const bool motives = Game.UseMotives != 0;
    const Hand& hand = Game.Hands[0];
    const int slots = motives ? 6 : 5;
    for (int i = 0; i < slots; ++i) {
        const int card = hand.cards[i];
        if (card < 1 || card > CARD_COUNT) continue;  // an empty slot
        if (motives && i >= 3)
            at(i, card, 10 + 120 * (i - 3), 192);
        else
            at(i, card, 10 + 120 * i, 16);
    }
}

void PaintHand(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    ForEachCardPlace([hdc](int, int card, int x, int y) { DrawCardPicture(hdc, card, x, y); });
    EndPaint(dialog, &paint);
}

// Each card named where it is drawn, for a screen reader.
void NameHand(HWND dialog) {
    ForEachCardPlace(
        [dialog](int slot, int card, int x, int y) { NameCardPicture(dialog, card, x, y, FIRST_CARD_NAME + slot); });
}

}  // namespace

INT_PTR SHOWHANDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            NameHand(dialog);
            return TRUE;
        case WM_PAINT:
            PaintHand(dialog);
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

void ShowHandDialog(HWND owner) {
    // A screens module without the template (a damaged file) shows nothing
    // rather than fail later: the player is told.
    if (RunModuleDialog(ScreensModule, SHOWHAND_TEMPLATE, owner, SHOWHANDPROC) < 0)
        MessageBox(owner, Tr("Your hand cannot be shown: the screens have no hand viewer."), "Vestrel",
                   MB_ICONEXCLAMATION);
}
