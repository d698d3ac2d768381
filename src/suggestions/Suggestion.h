// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A player's suggestion in the room it has entered, and the answers to it.
#include <cstdint>

#include "platform/Types.h"

// The suggester names its cards (the human in the suggestion dialog, a
// computer by its card choices, announced to the human), then the others
// are asked in turn order after it until one shows a card; players out of
// the game are asked too. Returns 0 when no suggestion was made (the human
// cancelled, the dialog could not be opened, or a computer stands in no
// room), 1 otherwise.
int16_t MakeSuggestion(HWND owner, int16_t player);

// The launchers of the three answer dialogs: 1 when a card was shown, 0 when
// not (also when the dialog could not be opened).
int16_t AskComputerToShow(HWND owner, int16_t computer);
int16_t AskHumanToShow(HWND owner, int16_t suggester);
int16_t AskComputerToShowComputer(HWND owner, int16_t suggester, int16_t asked);
