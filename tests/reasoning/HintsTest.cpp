// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reasoning/Hints.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ReasoningTestSupport.h"
#include "reasoning/HintWords.h"

namespace {

constexpr int16_t ENV = HINT_ENVELOPE;

// The starship card set's names, for reading the facts in failures and words.
HintNames StarshipNames() {
    HintNames names;
    const char* cards[CARD_COUNT] = {"Captain Vane",    "Commander Rask",  "Doctor Sellis", "Engineer Brink",
                                     "Pilot Juno Hale", "Steward Quill",   "Ion Pistol",    "Plasma Cutter",
                                     "Gravity Wrench",  "Toxin Vial",      "Laser Scalpel", "Stun Baton",
                                     "Mutiny",          "Smuggled Cargo",  "Old Grudge",    "Forbidden Love",
                                     "Blackmail",       "Stolen Star Map", "Bridge",        "Observatory",
                                     "Mess Hall",       "Medical Bay",     "Hydroponics",   "Crew Quarters",
                                     "Cargo Hold",      "Shuttle Bay",     "Engine Room"};
    for (int16_t c = 0; c < CARD_COUNT; ++c) names.cards[c] = cards[c];
    names.players = {"Human", "Inspector Rook", "Sergeant Wren", "Agent Kestrel"};
    return names;
}

std::vector<std::string> Sentences(const Hint& hint) {
    std::vector<std::string> lines;
    for (const HintFact& fact : hint.facts) lines.push_back(HintSentence(fact, StarshipNames()));
    return lines;
}

// The human's notes, shaped by hand: every card open, the human holding none.
class HintsTest : public ReasoningTest {
protected:
    static constexpr int16_t H = 0;

    void SetUp() override {
        ReasoningTest::SetUp();
        ForgetAll(H);
    }
    static void Exclude(int16_t c, std::initializer_list<int16_t> players) {
        for (int16_t k : players)
            Exclusion(H)->cell[c] = static_cast<int16_t>(Exclusion(H)->cell[c] | (1 << k));
    }
    static void AddMemo(int16_t shower, std::vector<int16_t> cards) {
        KnowledgeNode* memo = AppendShownMemo(H);
        memo->header = static_cast<int16_t>(shower + 1);
        for (int16_t c : cards) memo->cell[c] = static_cast<int16_t>(shower + 1);
    }
    // Every card of the category held by someone but the ones listed.
    static void HoldAllBut(int16_t first, int16_t count, std::initializer_list<int16_t> open) {
        for (int16_t i = 0; i < count; ++i)
            if (std::find(open.begin(), open.end(), i) == open.end())
                KnowHeld(H, static_cast<int16_t>(first + i), static_cast<int16_t>(1 + i % 3));
    }
    static Hint HintHere() { return FindHint(Holder(H), Game.UseMotives != 0, {19, 12}); }
};

TEST_F(HintsTest, EachRuleStatesItsFactWithItsReason) {
    struct Case {
        const char* name;
        void (*shape)();
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {"last open suspect",
         [] { HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, {1}); },
         {"Commander Rask is in the envelope: every other suspect is placed"}},
        {"last open room",
         [] { HoldAllBut(ROOM_FIRST, ROOM_COUNT, {7}); },
         {"The Shuttle Bay is in the envelope: every other room is placed"}},
        {"memo with one card left",
         [] {
             AddMemo(2, {0, WEAPON_FIRST, MOTIVE_FIRST + 3, ROOM_FIRST});
             Exclude(0, {2});
             KnowHeld(H, MOTIVE_FIRST + 3, 1);
             Holder(H)->cell[ROOM_FIRST] = IN_ENVELOPE;
         },
         {"Sergeant Wren holds the Ion Pistol: Sergeant Wren showed a card for Captain Vane, the Ion Pistol, "
          "Forbidden Love and the Bridge, and holds none of the others"}},
        {"one player left with the envelope card known",
         [] {
             Holder(H)->cell[WEAPON_FIRST + 3] = IN_ENVELOPE;
             Exclude(WEAPON_FIRST + 1, {0, 1, 2});
         },
         {"Agent Kestrel holds the Plasma Cutter: the Toxin Vial is the weapon in the envelope, and every "
          "other player is known not to hold it"}},
        // Nothing proven: two cards open; a memo with two cards left; a memo
        // its shower already explains; three players ruled out without the
        // envelope card known.
        {"two open",
         [] {
             HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, {1, 4});
         },
         {}},
        {"memo with two left",
         [] {
             AddMemo(1, {2, WEAPON_FIRST + 4, MOTIVE_FIRST, ROOM_FIRST + 5});
             Exclude(2, {1});
             Exclude(MOTIVE_FIRST, {1});
         },
         {}},
        {"memo explained",
         [] {
             AddMemo(3, {2, WEAPON_FIRST + 4, MOTIVE_FIRST, ROOM_FIRST + 5});
             KnowHeld(H, 2, 3);
             Exclude(MOTIVE_FIRST, {3});
             Exclude(ROOM_FIRST + 5, {3});
         },
         {}},
        {"envelope unknown",
         [] {
             Exclude(WEAPON_FIRST + 1, {0, 1, 2});
         },
         {}},
    };
    for (const Case& c : cases) {
        ForgetAll(H);
        for (KnowledgeNode* memo = NthKnowledgeNode(H, FIRST_MEMO); memo; memo = memo->next)
            memo->header = -1;
        PurgeStruckMemos(H);
        c.shape();
        EXPECT_EQ(Sentences(HintHere()), c.sentences) << c.name;
    }
}

TEST_F(HintsTest, FactsFollowFromEarlierFactsAndTheNotesStayAsTheyWere) {
    // Two suspects open; a memo settles one of them, which leaves the other
    // as the envelope card.
    HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, {2, 5});
    AddMemo(1, {5, WEAPON_FIRST + 2, MOTIVE_FIRST + 1, ROOM_FIRST + 4});
    Exclude(WEAPON_FIRST + 2, {1});
    Exclude(MOTIVE_FIRST + 1, {1});
    Exclude(ROOM_FIRST + 4, {1});
    const KnowledgeNode holderBefore = *Holder(H), exclusionBefore = *Exclusion(H);

    const std::vector<std::string> expected = {
        "Inspector Rook holds Steward Quill: Inspector Rook showed a card for Steward Quill, the Gravity "
        "Wrench, "
        "Smuggled Cargo and the Hydroponics, and holds none of the others",
        "Doctor Sellis is in the envelope: every other suspect is placed"};
    EXPECT_EQ(Sentences(HintHere()), expected);
    EXPECT_EQ(std::memcmp(Holder(H)->cell, holderBefore.cell, sizeof holderBefore.cell), 0);
    EXPECT_EQ(std::memcmp(Exclusion(H)->cell, exclusionBefore.cell, sizeof exclusionBefore.cell), 0);
    EXPECT_EQ(CountMemos(H), 1);
}

TEST_F(HintsTest, WhatTheNotesAlreadyShowIsNoFact) {
    // Every player ruled out: the notes show the card in the envelope, so
    // neither it nor the elimination it would make is news.
    Exclude(SUSPECT_FIRST + 3, {1, 2, 3});
    HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, {3, 4});
    EXPECT_TRUE(HintHere().facts.empty());
}

TEST_F(HintsTest, WithoutMotivesAMemoNamesThreeCardsAndMotiveCellsAreNotRead) {
    Game.UseMotives = 0;
    AddMemo(3, {4, WEAPON_FIRST + 5, ROOM_FIRST + 8});
    Exclude(4, {3});
    Exclude(ROOM_FIRST + 8, {3});
    HoldAllBut(MOTIVE_FIRST, MOTIVE_COUNT, {0});  // stray marks out of play
    EXPECT_EQ(
        Sentences(HintHere()),
        std::vector<std::string>{"Agent Kestrel holds the Stun Baton: Agent Kestrel showed a card for Pilot "
                                 "Juno Hale, the Stun Baton and the Engine Room, and holds neither of the "
                                 "others"});
}

TEST_F(HintsTest, MarkingTheFactsLeavesNothingMoreToTell) {
    HoldAllBut(SUSPECT_FIRST, SUSPECT_COUNT, {2, 5});
    AddMemo(1, {5, WEAPON_FIRST + 2, MOTIVE_FIRST + 1, ROOM_FIRST + 4});
    Exclude(WEAPON_FIRST + 2, {1});
    Exclude(MOTIVE_FIRST + 1, {1});
    Exclude(ROOM_FIRST + 4, {1});
    MarkHintFacts(HintHere(), Holder(H));
    EXPECT_EQ(Holder(H)->cell[5], 2);
    EXPECT_EQ(Exclusion(H)->cell[5], static_cast<int16_t>(~(1 << 1)));
    EXPECT_EQ(Holder(H)->cell[2], IN_ENVELOPE);
    EXPECT_TRUE(HintHere().facts.empty());
}

// Who holds card c in the deal: a player, or -1 for the envelope.
int16_t DealtHolder(int16_t c) {
    for (int16_t p = 0; p < PLAYER_COUNT; ++p)
        for (int16_t card : Game.Hands[p].cards)
            if (card == CardNumber(c)) return p;
    return -1;
}

// The hint reads the human's notes and nothing of the deal: two deals that
// differ only in cards the human has not seen give the same hint.
TEST_F(HintsTest, CardsTheHumanHasNotSeenChangeNothing) {
    for (int16_t motives : {0, 1}) {
        Game.UseMotives = motives;
        SetFixedSeed(21);
        ASSERT_TRUE(NewDeal());
        // True notes: the human has seen every suspect but two (the envelope's
        // and one of a computer's), which a memo then tells apart.
        const int16_t envelope = SUSPECT_FIRST + Game.Solution.suspect;
        int16_t unseen = -1;
        for (int16_t c = SUSPECT_FIRST; c < SUSPECT_FIRST + SUSPECT_COUNT; ++c) {
            const int16_t k = DealtHolder(c);
            if (k > 0 && unseen < 0)
                unseen = c;
            else if (k > 0)
                KnowHeld(H, c, k);
        }
        ASSERT_GE(unseen, 0);
        const int16_t shower = DealtHolder(unseen);
        std::vector<int16_t> memo = {unseen};
        // The memo's other cards are known to be someone else's.
        ForEachCategory(motives != 0, [&](CardCategory category, int16_t first, int16_t count) {
            if (category == CardCategory::Suspect) return;
            for (int16_t c = first; c < first + count; ++c) {
                const int16_t k = DealtHolder(c);
                if (k < 0 || k == shower) continue;
                if (k > 0) KnowHeld(H, c, k);
                memo.push_back(c);
                return;
            }
        });
        AddMemo(shower, memo);
        const Hint before = FindHumanHint();
        ASSERT_EQ(before.facts.size(), 2u) << "motives " << motives;

        // Swap the envelope weapon with a weapon of a computer the human knows nothing of.
        bool swapped = false;
        for (int16_t p = 1; p < PLAYER_COUNT && !swapped; ++p)
            for (int16_t& card : Game.Hands[p].cards) {
                const int16_t c = CardIndexOfNumber(card);
                if (card == 0 || CategoryOfCard(c) != CardCategory::Weapon || Holder(H)->cell[c] != 0)
                    continue;
                card = CardNumber(WEAPON_FIRST + Game.Solution.weapon);
                Game.Solution.weapon = IndexInCategory(c);
                swapped = true;
                break;
            }
        ASSERT_TRUE(swapped);
        const Hint after = FindHumanHint();
        EXPECT_EQ(Sentences(after), Sentences(before)) << "motives " << motives;
        EXPECT_EQ(after.openRoom, before.openRoom);
        EXPECT_EQ(before.facts[1].card, envelope);
    }
}

TEST_F(HintsTest, NearestOpenRoomIsOutsideTheRoomThePieceStandsIn) {
    struct Case {
        Square piece;
        std::vector<int16_t> open;  // rooms whose card is open; the rest are held
        int16_t room;
    };
    const Case cases[] = {
        {{9, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2},  // the start square: room 2's door is nearest
        {{2, 12}, {0, 8}, 0},                      // of two open rooms, the one on this side
        {{36, 12}, {0, 8}, 8},
        {HumanRoomPlace(8), {7, 8}, 7},  // never the room the piece stands in
        {HumanRoomPlace(8), {8}, -1},
        {{15, 12}, {}, -1},  // every room placed
    };
    for (const Case& c : cases) {
        ForgetAll(H);
        HoldAllBut(ROOM_FIRST, ROOM_COUNT, {});
        for (int16_t r : c.open) Holder(H)->cell[ROOM_FIRST + r] = 0;
        for (int16_t r : c.open) Exclusion(H)->cell[ROOM_FIRST + r] = 1;
        const Hint hint = FindHint(Holder(H), true, c.piece);
        EXPECT_EQ(hint.openRoom, c.room) << c.piece.col << "," << c.piece.row;
    }
}

TEST(HintWords, CardsTakeTheirArticleOnce) {
    HintNames names = StarshipNames();
    names.cards[WEAPON_FIRST + 1] = "the Old Spanner";
    const std::pair<int16_t, const char*> cases[] = {
        {1, "Commander Rask"},    {WEAPON_FIRST, "the Ion Pistol"}, {WEAPON_FIRST + 1, "the Old Spanner"},
        {MOTIVE_FIRST, "Mutiny"}, {ROOM_FIRST, "the Bridge"},       {-1, "a card"},
    };
    for (auto [card, words] : cases) EXPECT_EQ(CardWords(card, names), words);
    EXPECT_EQ(OpenRoomWords(3, names), "Nearest room whose card is still open: the Medical Bay.");
    EXPECT_EQ(OpenRoomWords(-1, names), "No other room's card is open.");
}

}  // namespace
