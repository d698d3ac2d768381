// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules every state of a game must keep, checked from outside the play:
// by automatic play after each command and by the self-play tool after each
// turn. Each check returns an empty text when the rule holds, else a short
// sentence naming what is broken.
#include <string>

// The cards in play are exactly the envelope's and the hands', each once.
std::string CheckCardsInPlay();

// A corridor square carries OCCUPIED exactly when a piece stands on it; while
// the human's move is open its square is left out.
std::string CheckOccupiedFlags(bool humanMoveOpen);

// Every piece is on the board, and on a room square only at its place in
// that room (the human during an open move may also stand on a door).
std::string CheckPiecePlaces(bool humanMoveOpen);

// Every player's holder and exclusion sheets state only true facts; the
// person's are left out while they are taken as beliefs (below).
std::string CheckKnowledgeIsTrue();

// The same for the computers' sheets alone: the computers learn only true facts.
std::string CheckComputersKnowledgeIsTrue();

// The person's two sheets state only true facts.
bool PersonsNotesAreTrue();

// The person's notes are the person's beliefs and may be wrong. A game taken
// up from a saved file with notes that say something false goes on with them:
// while its deal is in play, the person's sheets are left out of the
// knowledge check. False: every player's sheets are checked again.
void TakePersonsNotesAsBeliefs(bool beliefs);

// All of the above, the first broken rule first.
std::string FirstBrokenRule(bool humanMoveOpen);
