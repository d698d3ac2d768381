// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a computer player concludes from its knowledge list, and whether it
// knows enough to accuse.
#include <cstdint>

#include "model/Knowledge.h"

// Deduces from p's knowledge and, at Expert, settles p's memos. Returns 1
// when p knows the envelope card of every category in play. Either way the
// Suggestion record is left holding what p knows of the envelope (-1 in each
// category still open; the motive word is 0 when motives are off), which is
// the accusation when the result is 1.
int16_t DecideAccusation(int16_t player);

// The exclusion rule (a card nobody holds is in the envelope) over every card
// in play, then the elimination rule on each category.
void Deduce(int16_t player);

// Elimination rule on one category: when it has no envelope card and exactly
// one open card, that card is the envelope card. holderCells and
// exclusionCells point at the category's first card; count is 6 or 9.
void SettleLastOpenCard(int16_t* holderCells, int16_t* exclusionCells, int16_t count);

// Writes p's known envelope cards into Suggestion and returns 1 when every
// category has one.
int16_t ReadEnvelope(int16_t player);

// A memo says its shower showed one of its cards to someone else. Strikes
// the memo when the shower is already known to hold one of them, or gives
// the shower the one card it can still hold and strikes the memo; otherwise
// leaves it for later. True when the memo was struck (settled or not).
bool ResolveMemo(int16_t player, KnowledgeNode* memo);
