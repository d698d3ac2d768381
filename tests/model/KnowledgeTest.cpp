// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/Deal.h"
#include "model/GameRandom.h"
#include "model/GameState.h"

namespace {

// The fixed seed 5 makes every NewDeal in these tests give the same hands.
class KnowledgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SetFixedSeed(5);
        ASSERT_TRUE(NewDeal());
    }
    void TearDown() override {
        // This frees every list node made by NewDeal and AppendShownMemo. The fixed seed is then
        // cleared so later tests draw freely again.
        FreeKnowledgeLists();
        SetFixedSeed(std::nullopt);
    }
    // Appends memos from showers 1..n to player 2's list.
    void AppendMemos(int n) {
        // Headers run 1..n. Each new memo must arrive with header 0 and no successor, which shows
        // it was put at the tail.
        for (int16_t s = 0; s < n; ++s) {
            KnowledgeNode* memo = AppendShownMemo(2);
            ASSERT_NE(memo, nullptr);
            EXPECT_EQ(memo->header, 0);
            EXPECT_EQ(memo->next, nullptr);
            // A nonzero header is needed because striking negates it. A header of 0 would look the
            // same struck or not.
            memo->header = static_cast<int16_t>(s + 1);
        }
    }
    std::vector<int16_t> Headers(int16_t player) {
        std::vector<int16_t> headers;
        // The walk starts at the first memo, past the two sheets, so a list without memos yields
        // an empty vector.
        for (KnowledgeNode* n = NthKnowledgeNode(player, FIRST_MEMO); n; n = n->next) headers.push_back(n->header);
        return headers;
    }
};

// Node 0 is the head sheet and node 1 the exclusion sheet. Any index past them, even 300, gives
// null. Strike and purge do nothing when there are no memos.
TEST_F(KnowledgeTest, FreshListHasTwoSheetsAndNoMemos) {
    EXPECT_EQ(CountMemos(2), 0);
    EXPECT_EQ(NthKnowledgeNode(2, 0), Game.KnowledgeHeads[2]);
    EXPECT_EQ(NthKnowledgeNode(2, 1), Game.KnowledgeHeads[2]->next);
    EXPECT_EQ(NthKnowledgeNode(2, 2), nullptr);
    EXPECT_EQ(NthKnowledgeNode(2, 300), nullptr);
    EXPECT_EQ(LastKnowledgeNode(2), Game.KnowledgeHeads[2]->next);
    StrikeMemo(2, 0);
    PurgeStruckMemos(2);
    EXPECT_EQ(CountMemos(2), 0);
}

TEST_F(KnowledgeTest, AppendGoesToTheTailOfItsOwnList) {
    AppendMemos(3);
    EXPECT_EQ(Headers(2), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(LastKnowledgeNode(2)->header, 3);
    EXPECT_EQ(CountMemos(2), 3);
    EXPECT_EQ(CountMemos(1), 0);
}

// Memo indices start at 0. Striking the same memo twice restores it. Index 3 (with only three
// memos) and index -1 are ignored, so striking 0 and 2 gives {-1, 2, -3}.
TEST_F(KnowledgeTest, StrikeTogglesAndUnstrikeRestores) {
    AppendMemos(3);
    StrikeMemo(2, 1);
    EXPECT_EQ(Headers(2), (std::vector<int16_t>{1, -2, 3}));
    StrikeMemo(2, 1);
    EXPECT_EQ(Headers(2), (std::vector<int16_t>{1, 2, 3}));
    StrikeMemo(2, 0);
    StrikeMemo(2, 2);
    StrikeMemo(2, 3);  // no such memo
    StrikeMemo(2, -1);
    EXPECT_EQ(Headers(2), (std::vector<int16_t>{-1, 2, -3}));
    EXPECT_EQ(CountMemos(2), 3);  // struck memos still count
    UnstrikeAllMemos(2);
    EXPECT_EQ(Headers(2), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(NthKnowledgeNode(2, EXCLUSION_SHEET)->header, 0);
}

// Each case calls SetUp again, which starts a new deal; NewDeal discards the earlier memos. For
// example, striking 1 and 2 removes headers 2 and 3 and leaves {1, 4}.
TEST_F(KnowledgeTest, PurgeRemovesOnlyStruckMemosKeepingOrder) {
    struct {
        std::vector<int16_t> strike;
        std::vector<int16_t> remaining;
    } const cases[] = {
        {{0, 1, 2, 3}, {}},
        {{1, 2}, {1, 4}},
        {{0}, {2, 3, 4}},
        {{3}, {1, 2, 3}},
        {{}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SetUp();
        AppendMemos(4);
        for (int16_t i : c.strike) StrikeMemo(2, i);
        PurgeStruckMemos(2);
        EXPECT_EQ(Headers(2), c.remaining);
        EXPECT_EQ(CountMemos(2), int16_t(c.remaining.size()));
        EXPECT_NE(NthKnowledgeNode(2, EXCLUSION_SHEET), nullptr);
        if (c.remaining.empty()) {
            EXPECT_EQ(NthKnowledgeNode(2, EXCLUSION_SHEET)->next, nullptr);
        }
        EXPECT_EQ(LastKnowledgeNode(2)->next, nullptr);
    }
}

// After the new deal only sheets are left, 8 nodes in all. Sorting the pointers makes any node
// shared by two lists show up as an adjacent duplicate.
TEST_F(KnowledgeTest, NewDealDiscardsMemosAndListsShareNoNodes) {
    AppendMemos(2);
    ASSERT_TRUE(NewDeal());
    EXPECT_EQ(CountMemos(2), 0);
    std::vector<KnowledgeNode*> all;
    for (int16_t p = 0; p < PLAYER_COUNT; ++p)
        for (KnowledgeNode* n = Game.KnowledgeHeads[p]; n; n = n->next) all.push_back(n);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 8u);
}

// Without NewDeal no list exists. Append returns null, and strike, unstrike and purge return
// without effect.
TEST(KnowledgeWithoutDeal, OperationsOnEmptyListsAreHarmless) {
    ResetGameState();
    EXPECT_EQ(AppendShownMemo(1), nullptr);
    EXPECT_EQ(LastKnowledgeNode(1), nullptr);
    EXPECT_EQ(NthKnowledgeNode(1, 0), nullptr);
    EXPECT_EQ(CountMemos(1), 0);
    StrikeMemo(1, 0);
    UnstrikeAllMemos(1);
    PurgeStruckMemos(1);
}

}  // namespace
