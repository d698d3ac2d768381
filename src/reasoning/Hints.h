// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A hint: what a player's own notes prove that they do not show yet, each
// fact with the reason it follows, and the nearest room whose card is still
// open. Worked out on a copy of the notes alone, never from the deal, so a
// hint tells nothing the player has not seen.
#include <cstdint>
#include <vector>

#include "model/Board.h"
#include "model/Knowledge.h"

// HintFact::holder of a card in the envelope.
inline constexpr int16_t HINT_ENVELOPE = -1;

enum class HintReason : int16_t {
    // Every other card of its category is placed: the card is in the envelope.
    LastOpenCard,
    // A memo: the shower showed one of its cards and holds none of the others.
    OnlyCardOfMemo,
    // The envelope card of its category is known and every other player is
    // known not to hold the card: the one player left holds it.
    OnlyPlayerLeft,
};

struct HintFact {
    HintReason reason;
    int16_t card;    // card index 0..26
    int16_t holder;  // player 0..3, or HINT_ENVELOPE
    // OnlyCardOfMemo: the memo's cards, suspect first (3, or 4 with motives).
    // OnlyPlayerLeft: the envelope card of the category.
    int16_t cards[4];
    int16_t cardCount;
};

struct Hint {
    std::vector<HintFact> facts;  // in the order they follow one from another
    // The room other than the one the piece stands in whose card is open once
    // the facts are counted, nearest by the distance the computers walk by
    // (to the square before a door; ties to the lower door); -1 when none.
    int16_t openRoom;
};

// What a knowledge list proves beyond its two sheets as the notes show them
// (normalised). Only the list, the motives switch and the piece's square are
// read; the list is left as it is.
Hint FindHint(const KnowledgeNode* head, bool motives, Square piece);

// The human's hint: player 0's notes and piece.
Hint FindHumanHint();

// Writes the facts into the list's two sheets as the notes keep a placed
// card (its holder, and every other player ruled out).
void MarkHintFacts(const Hint& hint, KnowledgeNode* head);
