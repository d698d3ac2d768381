// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A turn cut off after some answers is played again from its start with the
// same answers: nobody is asked twice, and the turn ends as it would have.
#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "saving/GameCapture.h"
#include "saving/JournalScreen.h"
#include "saving/SaveFormat.h"

namespace {

// Plays until a computer's turn asks the person something, keeping the
// journal of that turn and the game as it was before it.
struct CutTurn {
    SavedGame before;
    std::vector<JournalEntry> journal;
    std::string after;  // the game at the turn's end, uncut
};

CutTurn PlayUntilAComputerAsks(uint32_t seed) {
    DealAndStart(seed, 2, 1);
    PlayedScreen screen;
    for (int turn = 0; turn < 200 && !IsGameOver(); ++turn) {
        if (Game.CurrentPlayer == 0) {
            PlayOneTurn(screen);
            continue;
        }
        CutTurn cut{CaptureGame(), {}, {}};
        std::vector<std::vector<JournalEntry>> saves;
        JournalScreen keeping(screen, {}, [&saves](const std::vector<JournalEntry>& j) { saves.push_back(j); });
        PlayComputerTurn(keeping);
        if (!IsGameOver()) PassTurn(keeping);
        if (saves.size() >= 2) {
            cut.journal = saves[saves.size() / 2];  // cut in the middle of the turn's answers
            cut.after = FormatSavedGame(CaptureGame());
            return cut;
        }
    }
    return {};
}

TEST(JournalScreen, ATurnPlayedAgainWithItsAnswersEndsAsItWould) {
    for (uint32_t seed : {4u, 19u, 33u}) {
        const CutTurn cut = PlayUntilAComputerAsks(seed);
        ASSERT_FALSE(cut.journal.empty()) << "seed " << seed;
        std::string why;
        ASSERT_TRUE(RestoreGame(cut.before, &why)) << why;
        PlayedScreen person;
        int newAnswers = 0;
        JournalScreen replaying(person, cut.journal, [&newAnswers](const auto&) { ++newAnswers; });
        PlayComputerTurn(replaying);
        if (!IsGameOver()) PassTurn(replaying);
        EXPECT_FALSE(replaying.Replaying());
        // Only the answers after the cut were asked of the person again.
        EXPECT_EQ(person.asked, newAnswers) << "seed " << seed;
        EXPECT_EQ(replaying.Journal().size(), cut.journal.size() + static_cast<size_t>(newAnswers));
        EXPECT_EQ(FormatSavedGame(CaptureGame()), cut.after) << "seed " << seed;
    }
}

// Kept answers that do not fit the turn are not used: the person is asked.
TEST(JournalScreen, AnswersThatDoNotFitAreAskedAgain) {
    DealAndStart(6, 0, 0);
    PlayedScreen person;
    person.dice = 5;
    JournalEntry wrongKind = Entry(JournalKind::HumanShows);
    wrongKind.value = 0;
    JournalEntry badDice = Entry(JournalKind::ThrowDice);
    badDice.value = 40;
    for (const JournalEntry& kept : {wrongKind, badDice}) {
        JournalScreen screen(person, {kept}, {});
        person.asked = 0;
        EXPECT_EQ(screen.ThrowDice(), 5);
        EXPECT_EQ(person.asked, 1);
    }
}

}  // namespace
