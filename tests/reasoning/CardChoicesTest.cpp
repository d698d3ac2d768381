// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasoning/CardChoices.h"

#include <array>
#include <vector>

#include "ReasoningTestSupport.h"

namespace {

constexpr int16_t E = IN_ENVELOPE;

class CardChoicesTest : public ReasoningTest {
protected:
    // Gives player p exactly these card numbers, each seen only by p.
    static void GiveHand(int16_t p, std::vector<int16_t> cards) {
        Game.Hands[p] = Hand{};
        for (size_t i = 0; i < cards.size(); ++i) {
            Game.Hands[p].cards[i] = cards[i];
            Game.Hands[p].shownTo[i] = static_cast<int16_t>(1 << p);
        }
    }
    static void SeenBy(int16_t p, int16_t slot, int16_t viewer) {
        Game.Hands[p].shownTo[slot] = static_cast<int16_t>(Game.Hands[p].shownTo[slot] | (1 << viewer));
    }
};

TEST_F(CardChoicesTest, SuggestScansFromTheRandomStart) {
    struct Case {
        std::array<int16_t, 6> cells;  // player 1's view; its own cards are 2
        int16_t start;
        int16_t expected;
    };
    const Case cases[] = {
        // all open: the start itself
        {{0, 0, 0, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0, 0, 0}, 3, 3},
        {{0, 0, 0, 0, 0, 0}, 5, 5},
        // envelope known: never an open card, the first own or envelope card from start
        {{0, E, 0, 2, 0, 0}, 0, 1},
        {{0, E, 0, 2, 0, 0}, 2, 3},
        {{0, E, 0, 2, 0, 0}, 4, 1},
        // one open card, no envelope card: that card whatever the start
        {{2, 3, 4, 0, 1, 3}, 0, 3},
        {{2, 3, 4, 0, 1, 3}, 5, 3},
        // nothing open: own card, never another player's
        {{3, 2, 4, 1, 3, 4}, 2, 1},
        {{3, 4, 1, E, 3, 4}, 0, 3},
        {{3, 4, 1, E, 3, 4}, 4, 3},
        // false facts leave nothing to name: the start is as good as any
        {{3, 4, 1, 3, 4, 1}, 4, 4},
    };
    for (const Case& c : cases) {
        const uint32_t seed = SeedForDraws({{6, c.start}});
        SeedGameRandom(seed);
        EXPECT_EQ(ChooseCardToSuggest(1, c.cells.data(), 6), c.expected) << "start " << c.start;
        EXPECT_EQ(DrawsMadeSince(seed), 1) << "exactly one draw";
    }
}

TEST_F(CardChoicesTest, SuggestNeverNamesAnotherPlayersCard) {
    const std::array<int16_t, 6> cells = {4, 0, 3, 0, 1, 2};
    for (uint32_t seed = 1; seed < 200; ++seed) {
        SeedGameRandom(seed);
        const int16_t chosen = ChooseCardToSuggest(1, cells.data(), 6);
        EXPECT_TRUE(chosen == 1 || chosen == 3) << chosen;
    }
}

TEST_F(CardChoicesTest, ShowRepeatsTheLowestSlotTheAskerHasSeenWithOneDraw) {
    Game.Suggestion = {2, 4, 1, 7};  // cards 3, 11, 14, 26
    GiveHand(2, {9, 26, 3, 11, 14, 20});
    SeenBy(2, 1, 0);  // the room
    SeenBy(2, 3, 0);  // the weapon
    for (int category = 0; category < 3; ++category) {
        const uint32_t seed = SeedForDraws({{3, category}});
        SeedGameRandom(seed);
        EXPECT_EQ(ChooseCardToShow(0, 2), 26);
        EXPECT_EQ(DrawsMadeSince(seed), 1) << "exactly one draw";
    }
}

TEST_F(CardChoicesTest, ShowPrefersAnyUnseenCategoryCardToAnUnseenRoom) {
    Game.Suggestion = {0, 3, 5, 2};  // cards 1, 10, 18, 21
    GiveHand(3, {21, 4, 10});
    for (int category = 0; category < 3; ++category) {
        SeedGameRandom(SeedForDraws({{3, category}}));
        EXPECT_EQ(ChooseCardToShow(1, 3), 10) << "category " << category;
    }
    EXPECT_EQ(Game.Hands[3].shownTo[2], (1 << 3) | (1 << 1));
    EXPECT_EQ(Game.Hands[3].shownTo[0], 1 << 3);

    // Once the asker has seen the room, the room is shown again.
    GiveHand(3, {21, 4, 10});
    SeenBy(3, 0, 2);
    SeedGameRandom(SeedForDraws({{3, 1}}));
    EXPECT_EQ(ChooseCardToShow(2, 3), 21);
}

TEST_F(CardChoicesTest, ShowStartsAtTheDrawnCategoryAndWrapsAround) {
    struct Case {
        int16_t motives;
        std::vector<std::pair<int, int>> draws;
        int16_t expected;
        int drawsMade;
    };
    // Hand holds the suggested suspect (card 2) and motive (card 15); with
    // motives off the hand is only five slots long, and here holds the weapon (card 8).
    const Case cases[] = {
        {1, {{3, 0}}, 2, 1},         {1, {{3, 1}}, 15, 1},  // weapon missing: on to the motive
        {1, {{3, 2}}, 15, 1},        {0, {{3, 0}}, 2, 1},  {0, {{3, 1}}, 8, 1},
        {0, {{3, 2}, {2, 0}}, 2, 2},  // without motives a second draw picks suspect or weapon
        {0, {{3, 2}, {2, 1}}, 8, 2},
    };
    for (const Case& c : cases) {
        Game.UseMotives = c.motives;
        Game.Suggestion = {1, 1, 2, 0};
        if (c.motives)
            GiveHand(1, {20, 15, 2});
        else
            GiveHand(1, {20, 15, 8, 5, 2});
        const uint32_t seed = SeedForDraws(c.draws);
        SeedGameRandom(seed);
        EXPECT_EQ(ChooseCardToShow(0, 1), c.expected);
        EXPECT_EQ(DrawsMadeSince(seed), c.drawsMade);
    }
}

TEST_F(CardChoicesTest, ShowWithoutMotivesIgnoresMotiveCardsAndTheSixthSlot) {
    Game.UseMotives = 0;
    Game.Suggestion = {0, 0, 3, 4};  // the sixth slot holds the room, card 23
    GiveHand(2, {16, 3, 4, 5, 6, 23});
    Game.Hands[2].shownTo[0] = static_cast<int16_t>(Game.Hands[2].shownTo[0] | 1);  // motive 16 seen by 0
    SeedGameRandom(11);
    EXPECT_EQ(ChooseCardToShow(0, 2), 0);
}

TEST_F(CardChoicesTest, ShowWithNothingMatchingReturnsZeroMarksNothingAndStillDraws) {
    Game.Suggestion = {5, 5, 5, 8};
    GiveHand(1, {1, 7, 13, 19, 2, 8});
    const Hand before = Game.Hands[1];
    const uint32_t seed = 99;
    SeedGameRandom(seed);
    EXPECT_EQ(ChooseCardToShow(2, 1), 0);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(Game.Hands[1].shownTo[slot], before.shownTo[slot]);
    EXPECT_EQ(DrawsMadeSince(seed), 1);
}

TEST_F(CardChoicesTest, ShowStopsAtTheFirstEmptySlot) {
    Game.Suggestion = {0, 0, 0, 0};
    GiveHand(1, {3, 4});
    Game.Hands[1].cards[3] = 1;  // beyond the gap: not part of the hand
    SeedGameRandom(3);
    EXPECT_EQ(ChooseCardToShow(0, 1), 0);
}

TEST_F(CardChoicesTest, RecordShownCardMarksItHeldAndEveryoneElseExcluded) {
    ForgetAll(0);
    for (int repeat = 0; repeat < 2; ++repeat) {
        RecordRefutation(0, 2, 10);
        EXPECT_EQ(Holder(0)->cell[9], 3);
        EXPECT_EQ(Exclusion(0)->cell[9], static_cast<int16_t>(~(1 << 2)));
    }
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        if (c != 9) {
            EXPECT_EQ(Holder(0)->cell[c], 0);
        }
    }
}

TEST_F(CardChoicesTest, RecordNothingShownExcludesTheShowerFromTheSuggestedCards) {
    for (int16_t motives : {1, 0}) {
        Game.UseMotives = motives;
        ForgetAll(2);
        Game.Suggestion = {3, 0, 4, 6};
        KnowledgeNode before[2] = {*Holder(2), *Exclusion(2)};
        for (int repeat = 0; repeat < 2; ++repeat) RecordRefutation(2, 1, 0);
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            const bool excluded = c == 3 || c == 6 || c == 24 || (motives && c == 16);
            EXPECT_EQ(Exclusion(2)->cell[c], excluded ? (1 << 2) | (1 << 1) : before[1].cell[c])
                << "card " << c;
            EXPECT_EQ(Holder(2)->cell[c], before[0].cell[c]);
        }
    }
}

}  // namespace
