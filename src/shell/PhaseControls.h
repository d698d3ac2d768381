// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The phase of the game on the main window: which buttons and menu items are
// enabled follows from Game.Phase by one table, and from nothing else.
#include "model/GamePhase.h"
#include "platform/Types.h"

enum class Control { On, Off, Keep };

struct PhaseControls {
    GamePhase phase;
    Control rollDice, accuse, done, notes, seeHand, startGame, options;
    // "Suspect" follows MaySuggest where the phase allows a suggestion; "&Undo
    // Move" follows the open move.
};

// Sets every button and menu item as the current phase says.
void ShowPhase(HWND mainWindow);

// A game taken up again at start-up (after a crash or a zoom change): the
// buttons, the player whose turn it is on the status line, and the news line
// saying so, with the steps left of a move under way.
void ShowGameTakenUp(HWND mainWindow);
