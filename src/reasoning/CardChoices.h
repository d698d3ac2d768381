// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer players' conduct in a suggestion: which cards to name, which
// card to show, and how a refutation is written into a player's knowledge.
#include <cstdint>

// Picks the card a computer p names in one category. cells are p's holder
// sheet cells of that category (from its first card), count n (6). One random
// draw picks where the scan starts: an open card while the category's envelope
// card is unknown, else p's own card or the envelope card. Returns 0..n-1.
int16_t ChooseCardToSuggest(int16_t player, const int16_t* cells, int16_t n);

// The card computer `shower` shows `asker` against the current Suggestion:
// a card the asker has already seen, else a suspect, weapon or motive from a
// random starting category, the room last. Marks the card seen by the asker
// and returns its number 1..27, or 0 when the shower holds none of the cards.
// Always draws one random number first; a second only without motives when
// the first names the motive category.
int16_t ChooseCardToShow(int16_t asker, int16_t shower);

// What recorder r learns from shower s: card (1..27) means s holds it;
// 0 means s holds none of the cards of the current Suggestion.
void RecordRefutation(int16_t recorder, int16_t shower, int16_t card);
