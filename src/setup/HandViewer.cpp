// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand viewer: the human's dealt cards.
#include "CardViewers.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/CardPicture.h"

namespace {

// Five cards in one row; with motives six, in two rows of three.
void PaintHand(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const bool motives = Game.UseMotives != 0;
    const Hand& hand = Game.Hands[0];
    const int slots = motives ? 6 : 5;
    for (int i = 0; i < slots; ++i) {
        const int card = hand.cards[i];
        if (card < 1 || card > CARD_COUNT) continue;  // an empty slot
        if (motives && i >= 3)
            DrawCardPicture(hdc, card, 10 + 120 * (i - 3), 192);
        else
            DrawCardPicture(hdc, card, 10 + 120 * i, 16);
    }
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR SHOWHANDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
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
        MessageBox(owner, "Your hand cannot be shown: the screens have no hand viewer.", "Vestrel",
                   MB_ICONEXCLAMATION);
}
