// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line under the buttons: what just happened and what the player may do.
#include <cstdint>
#include <string>

#include "engine/CaseLogText.h"

// The names the case log speaks with: the players' and the card set's.
CaseNames CurrentCaseNames();
// "2 Inspector Rook": a player by the seat's number and the name.
std::string SeatedPlayer(int16_t seat);

// "Steps left: 5 of 7" while the human's move is open.
void ShowStepsLeft();
// The same words, empty when no move is open.
std::string StepsLeftText();
// "2 Inspector Rook rolled 7, in the Bridge" after computer c's turn.
void ShowComputerTurnNews(int16_t computer);
// The game is over and how to deal the next one.
void ShowGameOverNews();
void ShowNews(const char* text);
