// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each player's knowledge of who holds which card: a singly linked list whose
// node 0 is the holder sheet, node 1 the exclusion sheet and nodes 2.. the
// memos of cards shown to someone else.
#include <cstdint>

#include "Cards.h"

// Holder sheet value: the card is in the envelope.
inline constexpr int16_t IN_ENVELOPE = 0x7FFF;

struct KnowledgeNode {
    // 0 in the two sheets; in a memo the shower's number s + 1, negated while struck.
    int16_t header;
    int16_t cell[CARD_COUNT];
    KnowledgeNode* next;
};

// A list is reached through its head node; the list owns its nodes.
using KnowledgeList = KnowledgeNode*;

inline constexpr int16_t HOLDER_SHEET = 0;
inline constexpr int16_t EXCLUSION_SHEET = 1;
inline constexpr int16_t FIRST_MEMO = 2;

// The exclusion mask as the 16 bits it is (cells are stored signed).
constexpr uint16_t ExclusionMask(int16_t cell) { return static_cast<uint16_t>(cell); }

// Frees every node of the four lists and leaves the heads null, so that no
// head ever points at a freed node.
void FreeKnowledgeLists();

// Appends a zeroed memo node to p's list and returns it, or null when the
// node cannot be made (the memo is then lost knowledge).
KnowledgeNode* AppendShownMemo(int16_t player);
KnowledgeNode* LastKnowledgeNode(int16_t player);
// The node n steps after the head, or null when the list is shorter.
KnowledgeNode* NthKnowledgeNode(int16_t player, int16_t n);
// Toggles the struck state of memo i (0 = first memo); no such memo, no change.
void StrikeMemo(int16_t player, int16_t memo);
void UnstrikeAllMemos(int16_t player);
void PurgeStruckMemos(int16_t player);
// Memos in p's list, struck ones included.
int16_t CountMemos(int16_t player);
