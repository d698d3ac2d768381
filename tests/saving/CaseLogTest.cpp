// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The case log says what happened in the game's words and never a card the
// person did not see.
#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "engine/CaseLogText.h"

namespace {

// Every card gets a placeholder name, and the first card of each category gets a readable one.
// Events that use index 0 of a category therefore produce full words.
CaseNames Names() {
    CaseNames n;
    n.players[0] = "Ada";
    n.players[1] = "Inspector Rook";
    n.players[2] = "Sergeant Wren";
    n.players[3] = "Bot";
    for (int c = 0; c < CARD_COUNT; ++c) n.cards[c] = "card" + std::to_string(c);
    n.cards[SUSPECT_FIRST] = "Captain Vane";
    n.cards[WEAPON_FIRST] = "Ion Pistol";
    n.cards[MOTIVE_FIRST] = "Mutiny";
    n.cards[ROOM_FIRST] = "Bridge";
    return n;
}

// Events list kind, round, player, other, card, roll and room, then the suggested quad. A room of
// -1 reads "a corridor", and players print as their seat plus one ("2 Inspector Rook" is seat 1).
// ShowedCard carries card 0, and its text says only "a card".
TEST(CaseLogText, EachEventInTheGamesWords) {
    // A motive of -1 drops the ", for Mutiny" clause, which the quad with motive 0 adds.
    const CardQuad named{0, 0, -1, 0};
    const CardQuad withMotive{0, 0, 0, 0};
    struct Line {
        CaseEvent event;
        const char* text;
    };
    const Line lines[] = {
        {{CaseEventKind::Rolled, 3, 1, -1, 0, 7, 0, {}}, "Round 3. 2 Inspector Rook rolled 7 and is in the Bridge."},
        {{CaseEventKind::Rolled, 1, 0, -1, 0, 4, -1, {}}, "Round 1. 1 Ada rolled 4 and is in a corridor."},
        {{CaseEventKind::Stayed, 2, 2, -1, 0, 0, 0, {}}, "Round 2. 3 Sergeant Wren stayed in the Bridge."},
        {{CaseEventKind::Suggested, 2, 1, -1, 0, 0, 0, named},
         "Round 2. 2 Inspector Rook suggested Captain Vane with the Ion Pistol in the Bridge."},
        {{CaseEventKind::Accused, 9, 0, -1, 0, 0, 0, withMotive},
         "Round 9. 1 Ada accused Captain Vane with the Ion Pistol in the Bridge, for Mutiny."},
        {{CaseEventKind::HasNone, 2, 2, -1, 0, 0, -1, {}}, "Round 2. 3 Sergeant Wren has none of them."},
        {{CaseEventKind::ShowedYou, 2, 2, 0, CardNumber(WEAPON_FIRST), 0, -1, {}},
         "Round 2. 3 Sergeant Wren showed you the Ion Pistol."},
        {{CaseEventKind::YouShowed, 2, 0, 1, CardNumber(SUSPECT_FIRST), 0, -1, {}},
         "Round 2. You showed Captain Vane to 2 Inspector Rook."},
        {{CaseEventKind::ShowedCard, 2, 3, 2, 0, 0, -1, {}}, "Round 2. 4 Bot showed 3 Sergeant Wren a card."},
        {{CaseEventKind::Summoned, 2, 0, -1, 0, 0, 0, {}}, "Round 2. 1 Ada was called to the Bridge."},
        {{CaseEventKind::GameOver, 9, -1, -1, 0, 0, -1, {}}, "Round 9. The game is over: nobody solved the case."},
    };
    // Names() builds a fresh set for every line.
    for (const Line& line : lines) EXPECT_EQ(CaseEventText(line.event, Names()), line.text);
}

// Whole games: a card is named only when the person showed it or was shown it.
TEST(CaseLog, HoldsNoCardThePersonDidNotSee) {
    // Each seed also varies the level (seed % 3) and the motives (seed % 2).
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        DealAndStart(seed, static_cast<int16_t>(seed % 3), static_cast<int16_t>(seed % 2));
        PlayedScreen screen;
        // Turns are capped at 400. The assertion that follows ensures that every log checked below
        // is a finished game.
        for (int t = 0; t < 400 && !IsGameOver(); ++t) PlayOneTurn(screen);
        ASSERT_TRUE(IsGameOver());
        int answers = 0;
        for (const CaseEvent& e : CaseLogEvents()) {
            // Only the person's own showings may name a card: ShowedYou must be to seat 0 and
            // YouShowed must be by seat 0. Every other kind must carry card 0.
            if (e.kind == CaseEventKind::ShowedYou) EXPECT_EQ(e.other, 0);
            else if (e.kind == CaseEventKind::YouShowed) EXPECT_EQ(e.player, 0);
            else EXPECT_EQ(e.card, 0) << static_cast<int>(e.kind);
            // Counting showings makes sure the card check above actually ran over answers.
            answers += e.kind == CaseEventKind::ShowedCard || e.kind == CaseEventKind::ShowedYou;
        }
        EXPECT_GT(answers, 0);
        EXPECT_EQ(CaseLogEvents().front().kind, CaseEventKind::GameStarted);
        EXPECT_EQ(CaseLogEvents().back().kind, CaseEventKind::GameOver);
        // At the end the hands and the envelope follow the entries.
        const auto lines = CaseLogLines(CaseLogEvents(), Names(), true);
        // With the third argument true, the lines add one per player and one envelope line after
        // the events.
        ASSERT_EQ(lines.size(), CaseLogEvents().size() + PLAYER_COUNT + 1);
        // rfind with start position 0 is a starts-with test.
        EXPECT_EQ(lines.back().rfind("The envelope held ", 0), 0u);
    }
}

}  // namespace
