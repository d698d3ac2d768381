// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HumanView.h"

#include <initializer_list>
#include <new>

#include "reasoning/Deduction.h"

namespace {

// Appends node by node through a pointer to the last next field, so the order is kept; if an
// allocation fails it stops and returns what was copied so far, null when that is nothing.
KnowledgeList CopyList(const KnowledgeNode* node) {
    KnowledgeList head = nullptr;
    KnowledgeNode** tail = &head;
    for (; node; node = node->next) {
        auto* copy = new (std::nothrow) KnowledgeNode(*node);
        if (!copy) break;
        copy->next = nullptr;
        *tail = copy;
        tail = &copy->next;
    }
    return head;
}

// Used only on lists made by CopyList, never on the game's own notes.
void FreeList(KnowledgeList node) {
    while (node) {
        KnowledgeNode* next = node->next;
        delete node;
        node = next;
    }
}

}  // namespace

// The copy is swapped into the human's slot and the level raised while DecideAccusation runs,
// since it reads that slot and writes its conclusion into Game.Suggestion; the head, level and
// suggestion are then put back. With no notes, the holder sheet stays zero and solved false.
HumanView ReadHumanView() {
    HumanView view{};
    KnowledgeList notes = Game.KnowledgeHeads[0];
    KnowledgeList copy = CopyList(notes);
    if (!copy) {
        view.envelope = {-1, -1, -1, -1};
        return view;
    }
    const CardQuad suggestion = Game.Suggestion;
    const int16_t level = Game.Level;
    Game.KnowledgeHeads[0] = copy;
    Game.Level = EXPERT;  // the player thinks memos through, whatever the computers' level
    // Only a result of 1 counts as solved.
    view.solved = DecideAccusation(0) == 1;
    view.envelope = Game.Suggestion;
    for (int16_t c = 0; c < CARD_COUNT; ++c) view.holder[c] = copy->cell[c];
    Game.KnowledgeHeads[0] = notes;
    Game.Level = level;
    Game.Suggestion = suggestion;
    FreeList(copy);
    return view;
}

int16_t CardToSuggest(const HumanView& view, CardCategory category, int salt) {
    const int16_t first = CategoryFirstCard(category);
    const int16_t count = CategorySize(category);
    // A negative salt is folded into range: salt -3 with count 6 gives (-3 + 6) % 6 = 3. With salt
    // 8, start is 2 and the scan runs 2, 3, 4, 5, 0, 1.
    const int start = (salt % count + count) % count;
    for (int16_t want : {int16_t{0}, int16_t{1}}) {  // open first, then the human's own
        for (int16_t i = 0; i < count; ++i) {
            const auto index = static_cast<int16_t>((start + i) % count);
            if (view.holder[first + index] == want) return index;
        }
    }
    return static_cast<int16_t>(start);
}
