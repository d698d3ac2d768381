// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasoning/Deduction.h"

#include <array>
#include <vector>

#include "ReasoningTestSupport.h"

namespace {

class DeductionTest : public ReasoningTest {
protected:
    static constexpr int16_t P = 3;  // the deducing computer

    void SetUp() override {
        ReasoningTest::SetUp();
        // Expert level is set for every test because memos are resolved only at that level (see
        // MemosResolvedOnlyAtExpert...); tests that need another level set it themselves.
        Game.Level = EXPERT;
        ForgetAll(P);
    }

    // Appends a memo: shower s showed one of these cards (card indices) to someone else.
    static KnowledgeNode* AddMemo(int16_t s, std::vector<int16_t> cards) {
        // Header and cells store the shower as player number plus one, so a zero cell means the
        // card is not named; a negated header, such as -3 for shower 2, marks the memo struck.
        KnowledgeNode* memo = AppendShownMemo(P);
        memo->header = static_cast<int16_t>(s + 1);
        for (int16_t c : cards) memo->cell[c] = static_cast<int16_t>(s + 1);
        return memo;
    }
    static void DropMemos() {
        // Strikes every memo with header -1 so the purge removes them all; cases in a loop call
        // this alongside ForgetAll so memos from the previous case do not carry over.
        for (KnowledgeNode* memo = NthKnowledgeNode(P, FIRST_MEMO); memo; memo = memo->next)
            memo->header = -1;
        PurgeStruckMemos(P);
    }
    static void Exclude(int16_t c, int16_t k) {
        // Bit k of an exclusion cell means player k is known not to hold card c, so Exclude(1, 2)
        // ORs 0x0004 into card 1's cell.
        Exclusion(P)->cell[c] = static_cast<int16_t>(Exclusion(P)->cell[c] | (1 << k));
    }
    // Every card of the category held by someone but the one left open.
    static void HoldAllBut(int16_t first, int16_t count, int16_t open) {
        // Holders cycle through players 0, 1 and 2 by i % 3, never P itself, which leaves exactly
        // the card at index open as the category's only unplaced card.
        for (int16_t i = 0; i < count; ++i)
            if (i != open) KnowHeld(P, static_cast<int16_t>(first + i), static_cast<int16_t>(i % 3));
    }
};

// Across 300 seeded deals, with and without motives, players 1 to 3 must all decline to accuse
// when nothing has yet been learned.
TEST_F(DeductionTest, NoComputerAccusesRightAfterAnyDeal) {
    for (int16_t motives : {0, 1}) {
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            Game.UseMotives = motives;
            SetFixedSeed(seed);
            ASSERT_TRUE(NewDeal());
            for (int16_t p = 1; p <= 3; ++p)
                EXPECT_EQ(DecideAccusation(p), 0) << "seed " << seed << " p " << p;
        }
    }
}

TEST_F(DeductionTest, EliminationSettlesOnlyALoneOpenCard) {
    constexpr int16_t E = IN_ENVELOPE;
    struct Case {
        std::vector<int16_t> holder;
        int16_t settled;  // index that becomes the envelope card, -1 none
    };
    // A holder value of 0 means open: the first three cases each have a single 0 and no envelope
    // mark, so that index is settled; two zeros, an existing IN_ENVELOPE or no zero leave
    // everything unchanged.
    const Case cases[] = {
        {{1, 2, 0, 3, 4, 1}, 2},  {{0, 2, 3, 4, 1, 2}, 0},  {{1, 2, 3, 4, 1, 2, 3, 0, 4}, 7},  // rooms
        {{1, 0, 0, 3, 4, 1}, -1},                            // two open cards stay open
        {{E, 2, 0, 3, 4, 1}, -1},                            // envelope card already known
        {{1, 2, 0, 3, E, 1}, -1}, {{1, 2, 3, 4, 1, 2}, -1},  // nothing open
    };
    for (const Case& c : cases) {
        std::vector<int16_t> holder = c.holder;
        // Every card starts with only bit 3 set; the settled card must end at 0x000F (players 0 to
        // 3 all ruled out) and the others must keep 0x0008.
        std::vector<int16_t> exclusion(holder.size(), 0x0008);
        SettleLastOpenCard(holder.data(), exclusion.data(), static_cast<int16_t>(holder.size()));
        for (size_t i = 0; i < holder.size(); ++i) {
            const bool settled = static_cast<int16_t>(i) == c.settled;
            EXPECT_EQ(holder[i], settled ? IN_ENVELOPE : c.holder[i])
                << "case settling " << c.settled << " i " << i;
            EXPECT_EQ(exclusion[i], settled ? 0x000F : 0x0008);
        }
    }
}

TEST_F(DeductionTest, FiveSuspectsInHandSettleTheSixthAtFirstDecision) {
    // Holding suspects 0 to 4 leaves suspect 5 by elimination; the result is still 0 because the
    // weapon, motive and room are open, but the notes record the settled card.
    for (int16_t s = 0; s < 5; ++s) KnowHeld(P, s, P);
    EXPECT_EQ(DecideAccusation(P), 0);
    EXPECT_EQ(Holder(P)->cell[5], IN_ENVELOPE);
    EXPECT_EQ(Exclusion(P)->cell[5], 0x000F);
    // The record shows what is known and -1 for the open categories.
    EXPECT_EQ(Game.Suggestion.suspect, 5);
    EXPECT_EQ(Game.Suggestion.weapon, -1);
    EXPECT_EQ(Game.Suggestion.motive, -1);
    EXPECT_EQ(Game.Suggestion.room, -1);
}

TEST_F(DeductionTest, CardNobodyHoldsGoesIntoTheEnvelopeWhateverTheCellHeld) {
    struct Case {
        int16_t card;
        int16_t holderBefore;
        uint16_t mask;
        int16_t motives;
        bool envelope;
    };
    // A mask covering bits 0 to 3 means no player can hold the card, so it goes to the envelope
    // even over holder 2; 0x0007 and 0xFFF7 both lack bit 3, and card 14 is a motive, read only
    // while motives are in play.
    const Case cases[] = {
        {2, 0, 0x000F, 1, true},   {8, 2, 0x000F, 1, true},   // overrides a (false) held mark
        {20, 0, 0xFFFF, 0, true},  {9, 0, 0x0007, 1, false},  // player 3 not excluded
        {4, 0, 0xFFF7, 1, false},  {14, 0, 0x000F, 1, true},  // motive in play
        {14, 0, 0x000F, 0, false},                            // motive out of play: not read
    };
    for (const Case& c : cases) {
        ForgetAll(P);
        Game.UseMotives = c.motives;
        Holder(P)->cell[c.card] = c.holderBefore;
        Exclusion(P)->cell[c.card] = static_cast<int16_t>(c.mask);
        Deduce(P);
        EXPECT_EQ(Holder(P)->cell[c.card], c.envelope ? IN_ENVELOPE : c.holderBefore) << "card " << c.card;
    }
}

TEST_F(DeductionTest, AccusesWhenEveryCategoryInPlayIsKnown) {
    // Each category is left with one open card, settled by elimination at the decision: suspect 4,
    // weapon 1 and room 8.
    HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, 4);
    HoldAllBut(WEAPON_FIRST, WEAPON_COUNT, 1);
    HoldAllBut(ROOM_FIRST, ROOM_COUNT, 8);
    EXPECT_EQ(DecideAccusation(P), 0);  // the motive is still open
    EXPECT_EQ(Game.Suggestion.motive, -1);
    EXPECT_EQ(Game.Suggestion.suspect, 4);

    // With every player ruled out, motive 3 joins the envelope and all four categories are known,
    // so the next decision accuses.
    Exclusion(P)->cell[MOTIVE_FIRST + 3] = 0x000F;
    EXPECT_EQ(DecideAccusation(P), 1);
    EXPECT_EQ(Game.Suggestion.suspect, 4);
    EXPECT_EQ(Game.Suggestion.weapon, 1);
    EXPECT_EQ(Game.Suggestion.motive, 3);
    EXPECT_EQ(Game.Suggestion.room, 8);
}

TEST_F(DeductionTest, WithoutMotivesTheMotiveWordIsZeroAndMotiveCellsAreIgnored) {
    Game.UseMotives = 0;
    HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, 0);
    HoldAllBut(WEAPON_FIRST, WEAPON_COUNT, 5);
    HoldAllBut(ROOM_FIRST, ROOM_COUNT, 2);
    Holder(P)->cell[MOTIVE_FIRST + 4] = IN_ENVELOPE;  // a stray mark must not leak into the accusation
    Exclusion(P)->cell[MOTIVE_FIRST + 1] = 0x000F;
    EXPECT_EQ(DecideAccusation(P), 1);
    EXPECT_EQ(Game.Suggestion.motive, 0);
    EXPECT_EQ(Game.Suggestion.room, 2);
    EXPECT_EQ(Holder(P)->cell[MOTIVE_FIRST + 1], 0);
}

TEST_F(DeductionTest, MemoNamingACardKnownHeldByTheShowerIsStruckWithoutNewFacts) {
    KnowHeld(P, WEAPON_FIRST + 2, 1);
    AddMemo(1, {0, WEAPON_FIRST + 2, MOTIVE_FIRST + 0, ROOM_FIRST + 3});
    // Snapshots both note rows so the loop can prove that striking an explained memo adds no
    // facts.
    KnowledgeNode before[2] = {*Holder(P), *Exclusion(P)};
    EXPECT_EQ(DecideAccusation(P), 0);
    EXPECT_EQ(CountMemos(P), 0);
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        EXPECT_EQ(Holder(P)->cell[c], before[0].cell[c]);
        EXPECT_EQ(Exclusion(P)->cell[c], before[1].cell[c]);
    }
}

TEST_F(DeductionTest, MemoGivesTheShowerItsOnlyPossibleCard) {
    struct Case {
        int16_t motives;
        bool motiveExcluded;
        bool resolved;
    };
    const Case cases[] = {
        {1, true, true},
        {1, false, false},  // weapon and motive both possible: wait
        {0, false, true},   // the motive plays no part without motives
    };
    // Shower 2 is ruled out of suspect 1 and room 5, so weapon 3 is left only once motive 2 is
    // ruled out too or motives are off; resolving then gives holder 3 and an exclusion with every
    // bit but bit 2 set.
    const int16_t s = 2;
    for (const Case& c : cases) {
        ForgetAll(P);
        DropMemos();
        Game.UseMotives = c.motives;
        Exclude(1, s);
        Exclude(ROOM_FIRST + 5, s);
        if (c.motiveExcluded) Exclude(MOTIVE_FIRST + 2, s);
        KnowledgeNode* memo = AddMemo(s, {1, WEAPON_FIRST + 3, MOTIVE_FIRST + 2, ROOM_FIRST + 5});
        ResolveMemo(P, memo);
        if (c.resolved) {
            EXPECT_EQ(memo->header, -(s + 1));
            EXPECT_EQ(Holder(P)->cell[WEAPON_FIRST + 3], s + 1);
            EXPECT_EQ(Exclusion(P)->cell[WEAPON_FIRST + 3], static_cast<int16_t>(~(1 << s)));
        } else {
            EXPECT_EQ(memo->header, s + 1);
            EXPECT_EQ(Holder(P)->cell[WEAPON_FIRST + 3], 0);
            EXPECT_EQ(Holder(P)->cell[MOTIVE_FIRST + 2], 0);
        }
    }
}

// One decision resolves memos in list order: A gives weapon 0 to player 1 (holder 2), which leaves
// B only room 1 (holder 3) if B is read after A.
TEST_F(DeductionTest, ChainedMemosSettleTogetherOnlyWhenTheFeedingOneComesFirst) {
    // Memo A (shower 1) can only be weapon 0; memo B (shower 2) is room 1 once
    // weapon 0 is known to be player 1's.
    for (bool feederFirst : {true, false}) {
        ForgetAll(P);
        Game.UseMotives = 0;
        Exclude(0, 1);
        Exclude(ROOM_FIRST + 0, 1);
        Exclude(1, 2);
        auto addA = [] { AddMemo(1, {0, WEAPON_FIRST + 0, ROOM_FIRST + 0}); };
        auto addB = [] { AddMemo(2, {1, WEAPON_FIRST + 0, ROOM_FIRST + 1}); };
        if (feederFirst) {
            addA();
            addB();
        } else {
            addB();
            addA();
        }
        DecideAccusation(P);
        EXPECT_EQ(Holder(P)->cell[WEAPON_FIRST + 0], 2);
        EXPECT_EQ(Holder(P)->cell[ROOM_FIRST + 1], feederFirst ? 3 : 0);
        EXPECT_EQ(CountMemos(P), feederFirst ? 0 : 1);

        DecideAccusation(P);  // the next decision settles what waited
        EXPECT_EQ(Holder(P)->cell[ROOM_FIRST + 1], 3);
        EXPECT_EQ(CountMemos(P), 0);
    }
}

TEST_F(DeductionTest, MemosResolvedOnlyAtExpertButStruckOnesPurgedAtEveryLevel) {
    for (int16_t level : {NOVICE, INTERMEDIATE, EXPERT}) {
        ForgetAll(P);
        DropMemos();
        Game.Level = level;
        Game.UseMotives = 0;
        Exclude(0, 1);
        Exclude(ROOM_FIRST + 0, 1);
        AddMemo(1, {0, WEAPON_FIRST + 0, ROOM_FIRST + 0});               // resolvable
        // A memo struck beforehand (header -3) is purged at every level; at lower levels the
        // unresolved memo A, header 2, is the only one left.
        AddMemo(2, {2, WEAPON_FIRST + 4, ROOM_FIRST + 6})->header = -3;  // already struck
        DecideAccusation(P);
        const bool expert = level == EXPERT;
        EXPECT_EQ(Holder(P)->cell[WEAPON_FIRST + 0], expert ? 2 : 0) << "level " << level;
        EXPECT_EQ(CountMemos(P), expert ? 0 : 1) << "level " << level;
        if (!expert) {
            EXPECT_EQ(NthKnowledgeNode(P, FIRST_MEMO)->header, 2);
        }
    }
}

TEST_F(DeductionTest, KnownEnvelopeReturnsBeforeTouchingMemos) {
    Game.UseMotives = 0;
    // Notes alone fix the envelope, so the decision returns 1 before the struck memo is purged,
    // leaving a count of one.
    HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, 0);
    HoldAllBut(WEAPON_FIRST, WEAPON_COUNT, 0);
    HoldAllBut(ROOM_FIRST, ROOM_COUNT, 0);
    AddMemo(1, {1, WEAPON_FIRST + 1, ROOM_FIRST + 1})->header = -2;
    EXPECT_EQ(DecideAccusation(P), 1);
    EXPECT_EQ(CountMemos(P), 1);
}

TEST_F(DeductionTest, BrokenMemosTellNothing) {
    // With no room card the memo stays unresolved even though suspect 0 is the shower's only
    // remaining card; a shower number of 9 leaves the memo untouched, and a null memo only has to
    // return.
    KnowledgeNode* noRoom = AddMemo(1, {0, WEAPON_FIRST, MOTIVE_FIRST});  // no room card
    for (int16_t c = 1; c < CARD_COUNT; ++c) Exclude(c, 1);
    ResolveMemo(P, noRoom);
    EXPECT_EQ(noRoom->header, 2);
    EXPECT_EQ(Holder(P)->cell[0], 0);

    KnowledgeNode* badShower = AddMemo(1, {0, WEAPON_FIRST, MOTIVE_FIRST, ROOM_FIRST});
    badShower->header = 9;
    ResolveMemo(P, badShower);
    EXPECT_EQ(badShower->header, 9);
    ResolveMemo(P, nullptr);
}

}  // namespace
