// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Between the one game of the run and its saved form.
#include <string>

#include "SavedGame.h"

// The game in play now, with its case log and the generator's state.
SavedGame CaptureGame();

// Puts a saved game in play. A move left open goes back to where it began,
// with the same roll and no step taken; a move whose end was on its way ends
// where it stands. False, with `why`, when the game breaks a rule of play
// (the deal, the notes, the pieces); the game in play is then a fresh one
// that has not started.
bool RestoreGame(const SavedGame& saved, std::string* why);

// Copies between a player's knowledge list and its saved form.
KnowledgeCopy CopyKnowledge(int16_t player);
bool PutKnowledge(int16_t player, const KnowledgeCopy& nodes);
