// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of a computer's decision to accuse at Expert with a dozen memos.
#include <benchmark/benchmark.h>

#include "model/Deal.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "reasoning/Deduction.h"

namespace {

constexpr int16_t P = 1;
constexpr int MEMOS = 12;

void DealExpertGame() {
    ResetGameState();
    Game.UseMotives = 1;
    Game.Level = EXPERT;
    NewGameBoard();
    SetFixedSeed(17);
    NewDeal();
}

// Cards P has not placed, so that a memo naming them stays open.
std::vector<int16_t> OpenCards(int16_t first, int16_t count) {
    std::vector<int16_t> open;
    for (int16_t i = 0; i < count; ++i)
        if (Game.KnowledgeHeads[P]->cell[first + i] == 0) open.push_back(static_cast<int16_t>(first + i));
    return open;
}

void AppendMemo(int16_t shower, std::initializer_list<int16_t> cards) {
    KnowledgeNode* memo = AppendShownMemo(P);
    memo->header = static_cast<int16_t>(shower + 1);
    for (int16_t c : cards) memo->cell[c] = static_cast<int16_t>(shower + 1);
}

// A dozen memos that each leave every card possible: the decision walks them all and settles none.
void BM_DecideAccusation_ExpertTwelvePendingMemos(benchmark::State& state) {
    DealExpertGame();
    const auto suspects = OpenCards(SUSPECT_FIRST, SUSPECT_COUNT);
    const auto weapons = OpenCards(WEAPON_FIRST, WEAPON_COUNT);
    const auto motives = OpenCards(MOTIVE_FIRST, MOTIVE_COUNT);
    const auto rooms = OpenCards(ROOM_FIRST, ROOM_COUNT);
    for (int i = 0; i < MEMOS; ++i) {
        const int16_t shower = static_cast<int16_t>(i % 2 == 0 ? 2 : 3);
        AppendMemo(shower, {suspects[i % suspects.size()], weapons[i % weapons.size()],
                            motives[i % motives.size()], rooms[i % rooms.size()]});
    }
    for (auto _ : state) benchmark::DoNotOptimize(DecideAccusation(P));
    if (CountMemos(P) != MEMOS) state.SkipWithError("memos were settled");
    FreeKnowledgeLists();
}
BENCHMARK(BM_DecideAccusation_ExpertTwelvePendingMemos);

// A dozen memos each of which the sheets settle at once: resolved, struck and purged.
// Rebuilding the sheets and memos is part of every iteration; the baseline below times it alone.
void RebuildSettlingMemos(const KnowledgeNode& holder, const KnowledgeNode& exclusion) {
    KnowledgeNode* head = Game.KnowledgeHeads[P];
    KnowledgeNode* sheets = head->next;
    *head = holder;
    head->next = sheets;
    KnowledgeNode* tail = sheets->next;
    *sheets = exclusion;
    sheets->next = tail;
    // Shower 2 each time: the first nine give it a room each, the last three name a room already given.
    for (int i = 0; i < MEMOS; ++i)
        AppendMemo(2, {0, 6, 12, static_cast<int16_t>(ROOM_FIRST + i % ROOM_COUNT)});
}

void PrepareSettling(KnowledgeNode& holder, KnowledgeNode& exclusion) {
    DealExpertGame();
    // Player 2 is known not to hold suspect 0, weapon 0 and motive 0, and every room is open to P:
    // each memo can only be its room.
    for (int16_t c : {0, 6, 12}) Game.KnowledgeHeads[P]->next->cell[c] |= 1 << 2;
    for (int16_t r = 0; r < ROOM_COUNT; ++r) {
        Game.KnowledgeHeads[P]->cell[ROOM_FIRST + r] = 0;
        Game.KnowledgeHeads[P]->next->cell[ROOM_FIRST + r] = 1 << P;
    }
    holder = *Game.KnowledgeHeads[P];
    exclusion = *Game.KnowledgeHeads[P]->next;
}

void BM_DecideAccusation_ExpertTwelveSettlingMemos(benchmark::State& state) {
    KnowledgeNode holder{}, exclusion{};
    PrepareSettling(holder, exclusion);
    for (auto _ : state) {
        RebuildSettlingMemos(holder, exclusion);
        benchmark::DoNotOptimize(DecideAccusation(P));
    }
    if (CountMemos(P) != 0 || Game.KnowledgeHeads[P]->cell[ROOM_FIRST + 8] != 3)
        state.SkipWithError("memos were not settled");
    FreeKnowledgeLists();
}
BENCHMARK(BM_DecideAccusation_ExpertTwelveSettlingMemos);

void BM_DecideAccusation_RebuildBaseline(benchmark::State& state) {
    KnowledgeNode holder{}, exclusion{};
    PrepareSettling(holder, exclusion);
    for (auto _ : state) {
        RebuildSettlingMemos(holder, exclusion);
        for (KnowledgeNode* memo = NthKnowledgeNode(P, FIRST_MEMO); memo; memo = memo->next)
            memo->header = -1;
        PurgeStruckMemos(P);
    }
    FreeKnowledgeLists();
}
BENCHMARK(BM_DecideAccusation_RebuildBaseline);

}  // namespace
