// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dice: a small modal dialog in which two dice turn for about a second.
#include <cstdint>

#include "modules/ModuleIds.h"  // DICE_TEMPLATE, the program's dice dialog
#include "platform/Types.h"

inline constexpr UINT DICE_TIMER = 1;
inline constexpr int DICE_TURNS = 10;

INT_PTR THROWDICEPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// What the open dice dialog shows: its two faces (0 before the first turn)
// and how many times they have turned.
struct DiceShown {
    int16_t faces[2];
    int16_t ticks;
};
DiceShown DiceOnScreen();

// Tests set the faces the open dialog shows, as if the dice had turned to them
// and been painted.
void SetDiceFacesForTesting(int16_t first, int16_t second);

// Runs the dice dialog over `owner` and returns the total of the faces shown
// when OK was pressed (the last painted ones): 2..12, or 0 when OK came
// before the dice turned.
int16_t ThrowDice(HWND owner);
