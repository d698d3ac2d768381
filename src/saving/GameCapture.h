// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Between the one game of the run and its saved form.
#include <string>

#include "SavedGame.h"

// The game in play now, with its case log and the generator's state.
SavedGame CaptureGame();

// Puts a saved game in play: a game under way, or one dealt whose "Start
// Game" was not yet pressed. A move left open goes on from the square the
// piece stands on with the steps it has left; a move whose end was on its way
// ends where the piece stands. The person's notes
// are kept as they are, true or not. False, with `why` in the player's words,
// when the game is over or breaks a rule of play (the deal, the board, the
// turn, the computers' knowledge); the game in play is then a fresh one that
// has not started.
bool RestoreGame(const SavedGame& saved, std::string* why);

// Copies between a player's knowledge list and its saved form.
KnowledgeCopy CopyKnowledge(int16_t player);
bool PutKnowledge(int16_t player, const KnowledgeCopy& nodes);
