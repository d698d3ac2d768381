// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules a game read back from a saved file must keep before it is put in
// play: the deal as it was dealt, the board, the turn in a state the play can
// reach, and the computers' knowledge true. The person's notes are the
// person's beliefs and may be wrong: only their form is checked. Each check
// returns an empty text when the rule holds, else a short sentence for the
// developer (never shown to the player).
#include <string>

#include "Knowledge.h"

// A memo as the game writes one: it names a player other than its owner
// (struck or not) and, with that player's mark, exactly one card of each
// category in play and nothing else.
bool IsWellFormedMemo(const KnowledgeNode& memo, int16_t owner, bool motives);

// Each hand holds as many cards as the deal gives that seat.
std::string CheckHandSizes();

// No two pieces stand on one corridor square.
std::string CheckOnePiecePerCorridorSquare();

// Every memo is well formed, and every computer's memo names a player who
// holds at least one of its cards.
std::string CheckMemos();

// The turn: the phase and the player to move agree, the player whose turn is
// under way is in the game, no winner before the end, a suggestion that may
// be made or was made has the person in its room, and an open move's numbers
// and squares make sense.
std::string CheckTurnState();

// All of the above with the rules kept after every command (the deal, the
// board's flags, the pieces' places, the computers' sheets), the first broken
// first. The person's piece is taken as walking during the whole phase of its
// move, whether the move is open or its end is on its way.
std::string FirstRuleBrokenByLoadedGame();
