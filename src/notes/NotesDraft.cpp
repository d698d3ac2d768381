// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesDraft.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "NotesState.h"
#include "model/GameState.h"
#include "model/NormaliseSheets.h"

namespace {

std::function<void()> Listener;
bool Open = false;

// The sheets' cells as they are, to be put back.
struct SheetCells {
    int16_t holder[CARD_COUNT];
    int16_t exclusion[CARD_COUNT];
};

// Links the nodes after `first` in the order given, ending the list there.
void Relink(KnowledgeNode* first, const std::vector<KnowledgeNode*>& nodes) {
    KnowledgeNode* tail = first;
    for (KnowledgeNode* node : nodes) {
        tail->next = node;
        tail = node;
    }
    tail->next = nullptr;
}

}  // namespace

void SetNotesMarkListener(std::function<void()> listener) { Listener = std::move(listener); }

void WithOpenNotesKept(const std::function<void()>& keep) {
    KnowledgeNode* holder = NthKnowledgeNode(0, HOLDER_SHEET);
    KnowledgeNode* exclusion = NthKnowledgeNode(0, EXCLUSION_SHEET);
    if (!Open || !holder || !exclusion) return keep();
    SheetCells live;
    std::copy(std::begin(holder->cell), std::end(holder->cell), live.holder);
    std::copy(std::begin(exclusion->cell), std::end(exclusion->cell), live.exclusion);
    std::copy(std::begin(NotesHolderCopy.cell), std::end(NotesHolderCopy.cell), holder->cell);
    std::copy(std::begin(NotesExclusionCopy.cell), std::end(NotesExclusionCopy.cell), exclusion->cell);
    NormaliseAllSections(holder->cell, exclusion->cell, Game.UseMotives != 0);
    // A struck memo goes at OK: it is left out of the list for the time of `keep`.
    std::vector<KnowledgeNode*> memos, kept;
    for (KnowledgeNode* node = exclusion->next; node; node = node->next) memos.push_back(node);
    std::copy_if(memos.begin(), memos.end(), std::back_inserter(kept),
                 [](const KnowledgeNode* memo) { return memo->header > 0; });
    Relink(exclusion, kept);
    keep();
    Relink(exclusion, memos);
    std::copy(std::begin(live.holder), std::end(live.holder), holder->cell);
    std::copy(std::begin(live.exclusion), std::end(live.exclusion), exclusion->cell);
}

void NotesOpened() { Open = true; }
void NotesClosed() { Open = false; }

void NotesMarked() {
    if (Open && Listener) Listener();
}
