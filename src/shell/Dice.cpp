// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dice.h"

#include "BitmapDrawing.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"

namespace {

void Throw() {
    Game.Dice[0] = static_cast<int16_t>(GameRand() % 6 + 1);
    Game.Dice[1] = static_cast<int16_t>(GameRand() % 6 + 1);
}

RECT DiceArea() {
    const Rect16& r = Game.DiceRect;
    return {r.left, r.top, r.right, r.bottom};
}

void InitDice(HWND dialog) {
    Game.DiceTicks = 0;
    Game.Dice[0] = Game.Dice[1] = 0;
    Game.DiceTotal = 0;
    RECT client{};
    GetClientRect(dialog, &client);
    Game.DiceRect = {static_cast<int16_t>(client.left), static_cast<int16_t>(client.top), 100,
                     static_cast<int16_t>(client.bottom)};
    if (!SetTimer(dialog, DICE_TIMER, 100, nullptr)) Throw();  // no timer: thrown at once, no turning
}

void TurnDice(HWND dialog) {
    if (Game.DiceTicks >= DICE_TURNS) return;
    Throw();
    ++Game.DiceTicks;
    const RECT area = DiceArea();
    InvalidateRect(dialog, &area, TRUE);
}

void PaintDice(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    for (int i = 0; i < 2; ++i)
        if (Game.Dice[i] > 0 && Game.Dice[i] <= 6)
            DrawModuleBitmap(hdc, GetProgramInstance(), DICE_FACE_FIRST + Game.Dice[i] - 1, 18 + 44 * i, 14,
                             SRCCOPY);
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR THROWDICEPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDice(dialog);
            return TRUE;
        case WM_TIMER:
            TurnDice(dialog);
            return FALSE;
        case WM_PAINT:
            PaintDice(dialog);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK) return FALSE;  // Esc (Cancel) leaves the dice turning
            Game.DiceTotal = static_cast<int16_t>(Game.Dice[0] + Game.Dice[1]);
            KillTimer(dialog, DICE_TIMER);
            EndDialog(dialog, 1);
            return TRUE;
        default:
            return FALSE;
    }
}

int16_t ThrowDice(HWND owner) {
    Game.DiceTotal = 0;  // a dialog that cannot open throws nothing
    DialogBox(GetProgramInstance(), DICE_TEMPLATE, owner, THROWDICEPROC);
    return Game.DiceTotal;
}
