// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "model/Deal.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "model/Invariants.h"

namespace {

class Invariants : public ::testing::TestWithParam<int16_t> {
protected:
    void SetUp() override {
        ResetGameState();
        Game.UseMotives = GetParam();
        SetFixedSeed(11);
        TakePersonsNotesAsBeliefs(false);
        NewGameBoard();
        ASSERT_TRUE(NewDeal());
        SetFixedSeed(std::nullopt);
    }
    void TearDown() override { FreeKnowledgeLists(); }

public:
    int16_t CardOf(int16_t player, int slot) const { return Game.Hands[player].cards[slot]; }
};

TEST_P(Invariants, AFreshDealKeepsEveryRule) { EXPECT_EQ(FirstBrokenRule(false), ""); }

// Each corruption of a fresh game breaks the rule it names, also right after
// the clean game passed every check (the checks remember what they verified).
TEST_P(Invariants, EachCorruptionIsFound) {
    struct Case {
        const char* what;
        std::function<void(Invariants&)> corrupt;
        std::function<std::string()> check;
    } const cases[] = {
        {"a card dealt twice", [](Invariants& t) { Game.Hands[1].cards[0] = t.CardOf(2, 0); },
         CheckCardsInPlay},
        {"a card lost", [](Invariants&) { Game.Hands[3].cards[0] = 0; }, CheckCardsInPlay},
        {"a stray OCCUPIED", [](Invariants&) { Game.Board.cell[20][3] |= OCCUPIED; },
         [] { return CheckOccupiedFlags(false); }},
        {"a piece without its flag", [](Invariants&) { SetPieceOccupied(2, false); },
         [] { return CheckOccupiedFlags(false); }},
        {"a piece in a room off its place",
         [](Invariants&) {
             Game.Players[1].col = RoomOrigin(4).col;
             Game.Players[1].row = RoomOrigin(4).row;
         },
         [] { return CheckPiecePlaces(false); }},
        {"a piece off the board", [](Invariants&) { Game.Players[3].row = BOARD_ROWS; },
         [] { return CheckPiecePlaces(false); }},
        {"a false holder",
         [](Invariants& t) { Game.KnowledgeHeads[1]->cell[CardIndexOfNumber(t.CardOf(2, 0))] = 4; },
         CheckKnowledgeIsTrue},
        {"a false envelope card",
         [](Invariants& t) { Game.KnowledgeHeads[0]->cell[CardIndexOfNumber(t.CardOf(3, 1))] = IN_ENVELOPE; },
         CheckKnowledgeIsTrue},
        {"a false exclusion",
         [](Invariants& t) {
             Game.KnowledgeHeads[2]->next->cell[CardIndexOfNumber(t.CardOf(1, 2))] |= 1 << 1;
         },
         CheckKnowledgeIsTrue},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_EQ(FirstBrokenRule(false), "") << c.what;
        c.corrupt(*this);
        EXPECT_NE(c.check(), "") << c.what;
        EXPECT_NE(FirstBrokenRule(false), "") << c.what;
    }
}

TEST_P(Invariants, TheHumansOpenMoveIsLeftOut) {
    SetPieceOccupied(0, false);
    Game.Players[0].col = DoorSquares[2].col;  // on a door during its move
    Game.Players[0].row = DoorSquares[2].row;
    EXPECT_EQ(FirstBrokenRule(true), "");
    EXPECT_NE(FirstBrokenRule(false), "");
}

// Notes of the person's that say something false, taken as beliefs, are left
// out of the check while their deal is in play; the computers' never are.
TEST_P(Invariants, ThePersonsBeliefsAreLeftOutForTheirDealOnly) {
    const int16_t c = CardIndexOfNumber(CardOf(2, 0));
    Game.KnowledgeHeads[0]->next->cell[c] |= 1 << 2;  // "player 3 lacks it", though player 3 holds it
    EXPECT_FALSE(PersonsNotesAreTrue());
    EXPECT_NE(FirstBrokenRule(false), "");
    EXPECT_EQ(CheckComputersKnowledgeIsTrue(), "");

    TakePersonsNotesAsBeliefs(true);
    EXPECT_EQ(FirstBrokenRule(false), "");
    Game.KnowledgeHeads[1]->cell[c] = 4;  // a computer gives the card to player 4
    EXPECT_NE(FirstBrokenRule(false), "");
    EXPECT_NE(CheckComputersKnowledgeIsTrue(), "");
    Game.KnowledgeHeads[1]->cell[c] = 0;
    EXPECT_EQ(FirstBrokenRule(false), "");

    // Another deal: the person's notes are checked again.
    SetFixedSeed(12);
    ASSERT_TRUE(NewDeal());
    SetFixedSeed(std::nullopt);
    const int16_t d = CardIndexOfNumber(CardOf(2, 0));
    Game.KnowledgeHeads[0]->next->cell[d] |= 1 << 2;
    EXPECT_NE(FirstBrokenRule(false), "");
    TakePersonsNotesAsBeliefs(false);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutMotives, Invariants, ::testing::Values(int16_t{0}, int16_t{1}));

}  // namespace
