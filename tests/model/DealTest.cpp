// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>

#include "model/Deal.h"
#include "model/GameRandom.h"
#include "model/GameState.h"

namespace {

// Each parameter gives the motives setting and each player's hand size. The sizes add up to dealt:
// 27 cards less a four-card solution gives 23, and 21 cards less three gives 18 without motives.
struct DealCase {
    int16_t useMotives;
    int expectedSizes[4];
    int dealt;
};

// The teardown frees the knowledge lists and clears the fixed seed, so a later test is not pinned
// to this seed.
class DealTest : public ::testing::TestWithParam<DealCase> {
protected:
    void SetUp() override {
        ResetGameState();
        Game.UseMotives = GetParam().useMotives;
    }
    void TearDown() override {
        FreeKnowledgeLists();
        SetFixedSeed(std::nullopt);
    }
};

// Counts the filled slots. A card value of 0 marks an empty slot, because card values start at 1.
int HandSize(const Hand& hand) {
    int n = 0;
    for (int16_t card : hand.cards) n += card != 0;
    return n;
}

// Over 200 seeds, the hands and the solution together must hold each card in play exactly once.
TEST_P(DealTest, EveryCardOnceAmongHandsAndSolutionOverManySeeds) {
    const DealCase& param = GetParam();
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SetFixedSeed(seed);
        ASSERT_TRUE(NewDeal());
        int seen[CARD_COUNT] = {};
        for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
            const Hand& hand = Game.Hands[p];
            ASSERT_EQ(HandSize(hand), param.expectedSizes[p]) << "seed " << seed << " player " << p;
            for (int slot = 0; slot < 6; ++slot) {
                if (slot < param.expectedSizes[p]) {
                    ASSERT_GE(hand.cards[slot], 1);
                    ASSERT_LE(hand.cards[slot], 27);
                    ++seen[hand.cards[slot] - 1];
                    // A dealt card starts as shown only to its owner, which is bit p.
                    EXPECT_EQ(hand.shownTo[slot], 1 << p);
                } else {
                    EXPECT_EQ(hand.cards[slot], 0);
                    EXPECT_EQ(hand.shownTo[slot], 0);
                }
            }
        }
        const CardQuad& s = Game.Solution;
        ASSERT_TRUE(s.suspect >= 0 && s.suspect < 6 && s.weapon >= 0 && s.weapon < 6);
        ASSERT_TRUE(s.motive >= 0 && s.motive < 6 && s.room >= 0 && s.room < 9);
        // The solution holds indices within each category, so each one is offset by its category's
        // first card.
        ++seen[SUSPECT_FIRST + s.suspect];
        ++seen[WEAPON_FIRST + s.weapon];
        ++seen[ROOM_FIRST + s.room];
        if (param.useMotives) ++seen[MOTIVE_FIRST + s.motive];
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            const bool motive = c >= MOTIVE_FIRST && c < ROOM_FIRST;
            EXPECT_EQ(seen[c], motive && !param.useMotives ? 0 : 1) << "card " << c << " seed " << seed;
        }
    }
}

TEST_P(DealTest, SheetsKnowOnlyTheOwnersCards) {
    SetFixedSeed(77);
    ASSERT_TRUE(NewDeal());
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        bool owns[CARD_COUNT] = {};
        for (int16_t card : Game.Hands[p].cards)
            if (card) owns[card - 1] = true;
        const KnowledgeNode* holder = NthKnowledgeNode(p, HOLDER_SHEET);
        const KnowledgeNode* exclusion = NthKnowledgeNode(p, EXCLUSION_SHEET);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(exclusion, nullptr);
        EXPECT_EQ(holder->header, 0);
        EXPECT_EQ(exclusion->header, 0);
        EXPECT_EQ(exclusion->next, nullptr);
        EXPECT_EQ(CountMemos(p), 0);
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            // The holder sheet stores the owner as p + 1, so 0 can mean unknown.
            EXPECT_EQ(holder->cell[c], owns[c] ? p + 1 : 0);
            // For an owned card the exclusion mask has every bit but the owner's. For any other
            // card it has only the owner's bit.
            EXPECT_EQ(ExclusionMask(exclusion->cell[c]), owns[c] ? uint16_t(~(1u << p)) : uint16_t(1u << p))
                << "player " << p << " card " << c;
        }
    }
    // The human's sheet as the notes will read it.
    const KnowledgeNode* human = NthKnowledgeNode(0, EXCLUSION_SHEET);
    // The loop condition makes this run only without motives. The human's motive cells then hold
    // just bit 0.
    for (int16_t c = MOTIVE_FIRST; c < ROOM_FIRST && !GetParam().useMotives; ++c)
        EXPECT_EQ(ExclusionMask(human->cell[c]), 0x0001);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutMotives, DealTest,
                         ::testing::Values(DealCase{0, {5, 5, 4, 4}, 18}, DealCase{1, {6, 6, 6, 5}, 23}));

// Two runs from the same seed must deal the same two games. The second game must differ from the
// first, so the random sequence carries on instead of restarting.
TEST(DealReplay, SameSeedSameDealAndNewGamesContinueTheSequence) {
    auto dealWith = [](uint32_t seed) {
        ResetGameState();
        SetFixedSeed(seed);
        NewDeal();
        GameState first = Game;
        NewDeal();  // the next game of the same run
        GameState second = Game;
        FreeKnowledgeLists();
        return std::pair{first, second};
    };
    auto [a1, a2] = dealWith(1234);
    auto [b1, b2] = dealWith(1234);
    // Hands and solution are compared byte for byte, which is only meaningful because both sides
    // are copies of plain GameState data.
    auto sameDeal = [](const GameState& x, const GameState& y) {
        return memcmp(x.Hands, y.Hands, sizeof x.Hands) == 0 &&
               memcmp(&x.Solution, &y.Solution, sizeof x.Solution) == 0;
    };
    EXPECT_TRUE(sameDeal(a1, b1));
    EXPECT_TRUE(sameDeal(a2, b2));
    EXPECT_FALSE(sameDeal(a1, a2));
    SetFixedSeed(std::nullopt);
}

// Reseeding to 42 restarts the same draws that the deal used after SetFixedSeed(42).
TEST(DealReplay, DrawOrderIsSolutionFirstThenOneDrawPerFreeCard) {
    // Replays the draws by hand from the same seed and checks the deal used them in order.
    ResetGameState();
    Game.UseMotives = 1;
    SetFixedSeed(42);
    NewDeal();
    SeedGameRandom(42);
    // The solution is drawn first, in the order suspect, weapon, motive and room.
    EXPECT_EQ(Game.Solution.suspect, GameRand() % 6);
    EXPECT_EQ(Game.Solution.weapon, GameRand() % 6);
    EXPECT_EQ(Game.Solution.motive, GameRand() % 6);
    EXPECT_EQ(Game.Solution.room, GameRand() % 9);
    bool taken[CARD_COUNT] = {};
    // The category offsets 6, 12 and 18 turn the solution's indices into card indices.
    taken[Game.Solution.suspect] = taken[6 + Game.Solution.weapon] = true;
    taken[12 + Game.Solution.motive] = taken[18 + Game.Solution.room] = true;
    // Each remaining card is drawn again until an untaken one comes up. Card k goes to player k %
    // 4 in slot k / 4, so the 23rd card lands in player 2's sixth slot.
    for (int dealt = 0; dealt < 23; ++dealt) {
        int c;
        do c = GameRand() % 27;
        while (taken[c]);
        taken[c] = true;
        EXPECT_EQ(Game.Hands[dealt % 4].cards[dealt / 4], c + 1) << "card " << dealt;
    }
    FreeKnowledgeLists();
    SetFixedSeed(std::nullopt);
}

// 60000 draws must stay within 0 to 32767, with each remainder mod 6 within 600 of 10000.
TEST(GameRandomTest, DrawsStayInRangeAndCoverIt) {
    SeedGameRandom(9);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const int v = GameRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
        ++counts[v % 6];
    }
    for (int n : counts) EXPECT_NEAR(n, 10000, 600);
}

}  // namespace
