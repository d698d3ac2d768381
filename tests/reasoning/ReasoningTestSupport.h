// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared set-up of the reasoning tests: a dealt game whose sheets, hands and
// board the tests then shape by hand, and control of the game generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/Deal.h"
#include "model/GameRandom.h"
#include "model/GameState.h"

class ReasoningTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        Game.UseMotives = 1;
        NewGameBoard();
        SetFixedSeed(7);
        ASSERT_TRUE(NewDeal());
    }
    void TearDown() override {
        FreeKnowledgeLists();
        SetFixedSeed(std::nullopt);
    }

    static KnowledgeNode* Holder(int16_t p) { return Game.KnowledgeHeads[p]; }
    static KnowledgeNode* Exclusion(int16_t p) { return Game.KnowledgeHeads[p]->next; }

    // p knows nothing: every card open, only p itself excluded (p holds no card).
    static void ForgetAll(int16_t p) {
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            Holder(p)->cell[c] = 0;
            Exclusion(p)->cell[c] = static_cast<int16_t>(1 << p);
        }
    }

    // p knows card c is held by k (as recording a shown card writes it).
    static void KnowHeld(int16_t p, int16_t c, int16_t k) {
        Holder(p)->cell[c] = static_cast<int16_t>(k + 1);
        Exclusion(p)->cell[c] = static_cast<int16_t>(~(1 << k));
    }

    // A seed whose first draws give GameRand() % modulus == value, pair by pair.
    static uint32_t SeedForDraws(const std::vector<std::pair<int, int>>& draws) {
        for (uint32_t seed = 1;; ++seed) {
            SeedGameRandom(seed);
            bool match = true;
            for (auto [modulus, value] : draws) match = match && GameRand() % modulus == value;
            if (match) return seed;
        }
    }

    // A seed whose two dice (first draws % 6 + 2) total `roll`.
    static uint32_t SeedForRoll(int roll) {
        for (uint32_t seed = 1;; ++seed) {
            SeedGameRandom(seed);
            const int first = GameRand() % 6;
            if (first + GameRand() % 6 + 2 == roll) return seed;
        }
    }

    // How many draws were made since the generator was seeded with `seed`
    // (-1 when more than a hundred): the next two draws are found in the sequence.
    static int DrawsMadeSince(uint32_t seed) {
        const int next[2] = {GameRand(), GameRand()};
        SeedGameRandom(seed);
        int previous = GameRand();
        for (int made = 0; made <= 100; ++made) {
            const int current = GameRand();
            if (previous == next[0] && current == next[1]) return made;
            previous = current;
        }
        return -1;
    }
};
