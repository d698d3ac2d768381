// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Deal.h"

#include <new>

#include "GameRandom.h"
#include "GameState.h"

namespace {

void ClearHeads() {
    for (KnowledgeList& head : Game.KnowledgeHeads) head = nullptr;
}

}  // namespace

bool NewDeal() {
    // The lists of an earlier deal are freed before the heads are cleared, so clearing them does
    // not lose nodes still allocated.
    if (Game.KnowledgeHeads[0]) FreeKnowledgeLists();
    ClearHeads();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        // Each player gets two sheets: a holder sheet, with an exclusion sheet linked as its next.
        // If either allocation fails, the lists built so far are freed and every head is nulled
        // before returning false.
        auto* holder = new (std::nothrow) KnowledgeNode{};
        auto* exclusion = holder ? new (std::nothrow) KnowledgeNode{} : nullptr;
        if (!exclusion) {
            delete holder;
            FreeKnowledgeLists();
            ClearHeads();
            return false;
        }
        holder->next = exclusion;
        Game.KnowledgeHeads[p] = holder;
        // An empty hand has 0 in every slot, so the deal fills slots from 0.
        Game.Hands[p] = Hand{};
    }
    DealCards();
    return true;
}

void DealCards() {
    SeedForDeal();
    bool taken[CARD_COUNT] = {};
    int16_t slots[PLAYER_COUNT] = {};

    CardQuad& solution = Game.Solution;
    // The four envelope draws come first, in a fixed order, and a motive is drawn even without
    // motives. The dealing then starts at the same point of the sequence either way.
    solution.suspect = static_cast<int16_t>(GameRand() % SUSPECT_COUNT);
    solution.weapon = static_cast<int16_t>(GameRand() % WEAPON_COUNT);
    solution.motive = static_cast<int16_t>(GameRand() % MOTIVE_COUNT);
    solution.room = static_cast<int16_t>(GameRand() % ROOM_COUNT);
    taken[SUSPECT_FIRST + solution.suspect] = true;
    taken[WEAPON_FIRST + solution.weapon] = true;
    taken[MOTIVE_FIRST + solution.motive] = true;
    taken[ROOM_FIRST + solution.room] = true;

    // Without motives, all six motive cards are marked taken so none is dealt.
    if (!Game.UseMotives)
        for (int16_t m = 0; m < MOTIVE_COUNT; ++m) taken[MOTIVE_FIRST + m] = true;

    // 23 is 27 cards less the four in the envelope; 18 is 27 less the six motives and the three
    // other envelope cards.
    const int16_t toDeal = Game.UseMotives ? 23 : 18;
    for (int16_t dealt = 0; dealt < toDeal; ++dealt) {
        const int16_t p = dealt % PLAYER_COUNT;
        int16_t c;
        // Redraws until an untaken card comes up; one always remains, since no more cards are
        // dealt than are free.
        do {
            c = static_cast<int16_t>(GameRand() % CARD_COUNT);
        } while (taken[c]);
        taken[c] = true;
        Hand& hand = Game.Hands[p];
        hand.cards[slots[p]] = CardNumber(c);
        // Only the holder has seen its own card at first.
        hand.shownTo[slots[p]] = static_cast<int16_t>(1 << p);
        ++slots[p];
        KnowledgeNode* holder = Game.KnowledgeHeads[p];
        // A holder entry p + 1 names player p as the card's holder. The exclusion cell gets every
        // bit but p's, for players known to lack it.
        holder->cell[c] = static_cast<int16_t>(p + 1);
        holder->next->cell[c] = static_cast<int16_t>(~(1 << p));
    }

    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        KnowledgeNode* holder = Game.KnowledgeHeads[p];
        KnowledgeNode* exclusion = holder->next;
        auto exclude = [&](int16_t c) {
            // Only cards with no holder entry get bit p, marking that p lacks them. Motives are
            // marked too when out of play.
            if (holder->cell[c] == 0) exclusion->cell[c] = static_cast<int16_t>(1 << p);
        };
        for (int16_t q = 0; q < 6; ++q) {
            exclude(SUSPECT_FIRST + q);
            exclude(WEAPON_FIRST + q);
            exclude(MOTIVE_FIRST + q);
        }
        for (int16_t r = 0; r < ROOM_COUNT; ++r) exclude(ROOM_FIRST + r);
    }
}
