// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Knowledge.h"

#include <cstdlib>
#include <new>

#include "GameState.h"

namespace {

KnowledgeNode* NewNode() {
    // The nothrow form gives null instead of throwing when memory runs out, and the empty braces
    // zero the header, every cell and next, so a new memo starts blank and ends the list.
    auto* node = new (std::nothrow) KnowledgeNode{};
    return node;
}

}  // namespace

void FreeKnowledgeLists() {
    // Each head is moved along its own list as it is freed, so it ends null.
    for (KnowledgeList& head : Game.KnowledgeHeads) {
        while (head) {
            KnowledgeNode* next = head->next;
            delete head;
            head = next;
        }
    }
}

KnowledgeNode* LastKnowledgeNode(int16_t player) {
    KnowledgeNode* node = Game.KnowledgeHeads[player];
    while (node && node->next) node = node->next;
    return node;
}

KnowledgeNode* AppendShownMemo(int16_t player) {
    KnowledgeNode* tail = LastKnowledgeNode(player);
    // When the new node cannot be made, tail->next is set to null, which leaves the list as it
    // was.
    if (!tail) return nullptr;  // no game dealt: nowhere to keep it
    KnowledgeNode* node = NewNode();
    tail->next = node;
    return node;
}

KnowledgeNode* NthKnowledgeNode(int16_t player, int16_t n) {
    KnowledgeNode* node = Game.KnowledgeHeads[player];
    for (int16_t i = 0; i < n && node; ++i) node = node->next;
    return node;
}

void StrikeMemo(int16_t player, int16_t memo) {
    if (memo < 0) return;
    // Memo indices count from the first node after the two sheets. A memo's header is the shower's
    // number plus one, never 0, so negating it toggles the struck state: 3 becomes -3, then 3
    // again.
    KnowledgeNode* node = NthKnowledgeNode(player, FIRST_MEMO);
    for (int16_t i = 0; node; ++i, node = node->next) {
        if (i == memo) {
            node->header = static_cast<int16_t>(-node->header);
            return;
        }
    }
}

void UnstrikeAllMemos(int16_t player) {
    // Starting at the exclusion sheet is harmless because both sheets keep header 0.
    for (KnowledgeNode* node = NthKnowledgeNode(player, EXCLUSION_SHEET); node; node = node->next)
        if (node->header < 0) node->header = static_cast<int16_t>(-node->header);
}

void PurgeStruckMemos(int16_t player) {
    // The trail starts on the exclusion sheet, so the first memo can be unlinked and the sheets
    // are never removed. The trail only moves past a kept node, so runs of struck memos all go.
    KnowledgeNode* trailing = NthKnowledgeNode(player, EXCLUSION_SHEET);
    while (trailing && trailing->next) {
        KnowledgeNode* candidate = trailing->next;
        if (candidate->header < 0) {
            trailing->next = candidate->next;
            candidate->next = nullptr;
            delete candidate;
        } else {
            trailing = candidate;
        }
    }
}

int16_t CountMemos(int16_t player) {
    int16_t nodes = 0;
    for (KnowledgeNode* node = Game.KnowledgeHeads[player]; node; node = node->next) ++nodes;
    // The two sheets are not memos: 5 nodes give 3, and fewer than 2 nodes give 0.
    return nodes >= FIRST_MEMO ? static_cast<int16_t>(nodes - FIRST_MEMO) : 0;
}
