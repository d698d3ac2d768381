// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dice.h"

#include <string>

#include "language/Translate.h"
#include "model/GameRandom.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/BitmapDrawing.h"

namespace {

// The dice while the dialog is open: the faces shown, the turns made, the
// total taken by OK and the area the faces are painted in.
struct DiceState {
    int16_t faces[2];
    int16_t painted[2];  // the faces the last paint showed, 0 before any
    int16_t ticks;
    int16_t total;
    RECT area;
    bool stopSaid;  // the stop has been announced
};
DiceState Dice{};

void Throw() {
    Dice.faces[0] = static_cast<int16_t>(GameRand() % 6 + 1);
    Dice.faces[1] = static_cast<int16_t>(GameRand() % 6 + 1);
}

std::string DiceName;  // the name the dialog was given last, for a screen reader
void NameDice(HWND dialog);

void InitDice(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    Dice = {{0, 0}, {0, 0}, 0, 0, {client.left, client.top, 100, client.bottom}, false};
    DiceName.clear();
    NameDice(dialog);
    if (!SetTimer(dialog, DICE_TIMER, 100, nullptr)) Throw();  // no timer: thrown at once, no turning
}

void TurnDice(HWND dialog) {
    if (Dice.ticks >= DICE_TURNS) return;
    Throw();
    ++Dice.ticks;
    InvalidateRect(dialog, &Dice.area, TRUE);
}

// What the faces drawn say, for a screen reader: "Dice: 3 and 5, 8 in all",
// and ", stopped" once they turn no more. The stop is announced once: a
// player who cannot see the dice knows when OK takes their total.
void NameDice(HWND dialog) {
    const bool shown = Dice.painted[0] >= 1 && Dice.painted[1] >= 1;
    const bool stopped = shown && Dice.ticks >= DICE_TURNS;
    const std::string first = std::to_string(Dice.painted[0]), second = std::to_string(Dice.painted[1]);
    const std::string total = std::to_string(Dice.painted[0] + Dice.painted[1]);
    std::string name = TrC("the dice dialog, as a screen reader names it", "Dice");
    // TRANSLATORS: the dice as a screen reader names them: the two faces and their total.
    if (stopped)
        name = Fill(Tr("Dice: {first} and {second}, {total} in all, stopped"),
                    {{"first", first}, {"second", second}, {"total", total}});
    else if (shown)
        name = Fill(Tr("Dice: {first} and {second}, {total} in all"),
                    {{"first", first}, {"second", second}, {"total", total}});
    if (name == DiceName) return;
    DiceName = name;
    SetAccessibleName(dialog, name.c_str());
    if (stopped && !Dice.stopSaid) {
        Dice.stopSaid = true;
        // TRANSLATORS: said once the dice stop; "OK" is the dice dialog's button.
        const std::string said = Fill(Tr("{first} and {second}, {total} in all, stopped: OK takes them."),
                                      {{"first", first}, {"second", second}, {"total", total}});
        AnnounceForScreenReader(dialog, said.c_str());
    }
}

void PaintDice(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    Dice.painted[0] = Dice.faces[0];
    Dice.painted[1] = Dice.faces[1];
    NameDice(dialog);
    for (int i = 0; i < 2; ++i)
        if (Dice.faces[i] > 0 && Dice.faces[i] <= 6)
            DrawModuleBitmap(hdc, GetProgramInstance(), DICE_FACE_FIRST + Dice.faces[i] - 1, 18 + 44 * i, 14,
                             SRCCOPY);
    EndPaint(dialog, &paint);
}

// OK takes the faces the player saw: a turn after the last paint is not
// counted. Faces never painted (OK before the first paint) count as they are.
int16_t TotalSeen() {
    const int16_t* seen = Dice.painted[0] > 0 ? Dice.painted : Dice.faces;
    return static_cast<int16_t>(seen[0] + seen[1]);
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
            Dice.total = TotalSeen();
            KillTimer(dialog, DICE_TIMER);
            EndDialog(dialog, 1);
            return TRUE;
        default:
            return FALSE;
    }
}

DiceShown DiceOnScreen() { return {{Dice.faces[0], Dice.faces[1]}, Dice.ticks}; }

void SetDiceFacesForTesting(int16_t first, int16_t second) {
    Dice.faces[0] = Dice.painted[0] = first;
    Dice.faces[1] = Dice.painted[1] = second;
}

int16_t ThrowDice(HWND owner) {
    Dice.total = 0;  // a dialog that cannot open throws nothing
    DialogBox(GetProgramInstance(), DICE_TEMPLATE, owner, THROWDICEPROC);
    return Dice.total;
}
