// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A suggestion and an accusation, from naming the cards to the last answer
// or the verdict.
#include <cstdint>

#include "TurnScreen.h"

// The suggester names its cards (the human on the screen, a computer by its
// card choices, announced), the suggested character is called into the room,
// then the others are asked in turn order after the suggester until one shows
// a card; players out of the game are asked too. Returns 0 when no suggestion
// was made (the human cancelled, or a computer stands in no room), else 1.
int16_t MakeSuggestion(TurnScreen& screen, int16_t player);

// Computer p names its suspect, weapon and, with motives, motive (in that
// order, one draw each) and the room it stands in; without motives the
// motive word is 0.
void ChooseComputerSuggestion(int16_t player);

// Searches players firstPlayer..3 in index order for the one who plays the
// suggested suspect and puts that piece on its place in the suggestion room
// (column ox + k + 2, row oy + 1): its room becomes that room, its lastRoom
// stays, and the square it left is no longer OCCUPIED. Nobody playing the
// suspect, or a suggestion without a room, moves nothing.
void SummonSuggestedPiece(TurnScreen& screen, int16_t firstPlayer);

// The accuser names the envelope (the human on the screen, a computer what
// it has deduced, announced), the accusation is judged into
// AccusationCorrect and its verdict shown. Returns 1 right, 0 wrong, -1 when
// the human cancelled (nothing was judged).
int16_t MakeAccusation(TurnScreen& screen, int16_t player);

// The accusation in Suggestion matches the envelope (the motive counts only
// when motives are in play).
bool AccusationMatchesSolution();

// True when the Suggestion names a card in every category in play.
bool SuggestionIsComplete();
