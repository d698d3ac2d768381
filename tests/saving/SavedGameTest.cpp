// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved game: written and read back it goes on exactly as the game it
// was taken from; a damaged, cut or rule-breaking file is refused with its reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "PlayedGame.h"
#include "saving/GameCapture.h"
#include "saving/SaveFormat.h"

namespace {

struct Case {
    uint32_t seed;
    int16_t level;
    int16_t motives;
    int turns;
};

// Plays `turns` turns, or to the end.
std::string PlayOn(int turns) {
    PlayedScreen screen;
    for (int t = 0; t < turns && !IsGameOver(); ++t) PlayOneTurn(screen);
    return FormatSavedGame(CaptureGame());
}

class SavedGameRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(SavedGameRoundTrip, ReadBackGoesOnExactlyAsTheGameItWasTakenFrom) {
    const Case c = GetParam();
    DealAndStart(c.seed, c.level, c.motives);
    const std::string saved = PlayOn(c.turns);
    const std::string uncut = PlayOn(40);

    std::string why;
    const auto read = ParseSavedGame(saved, &why);
    ASSERT_TRUE(read) << why;
    ResetGameState();
    ASSERT_TRUE(RestoreGame(*read, &why)) << why;
    EXPECT_EQ(FormatSavedGame(CaptureGame()), saved);
    EXPECT_EQ(PlayOn(40), uncut);
}

INSTANTIATE_TEST_SUITE_P(Deals, SavedGameRoundTrip,
                         ::testing::Values(Case{3, 0, 0, 1}, Case{11, 2, 1, 9}, Case{29, 1, 1, 22},
                                           Case{5, 2, 0, 35}));

std::string ValidSave() {
    DealAndStart(17, 1, 1);
    return PlayOn(6);
}

// The text with its last line's checksum made right again.
std::string Resummed(std::string text) {
    const size_t last = text.rfind("crc32 ");
    text.erase(last);
    char crc[24];
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", Crc32(text));
    return text + crc;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SavedGameFile, DamagedTextIsRefusedWithItsReason) {
    const std::string good = ValidSave();
    struct Damage {
        std::string text;
        std::string why;
    };
    std::string flipped = good;
    flipped[flipped.find("round ") + 6] ^= 1;
    const Damage damages[] = {
        {"", "empty"},
        {"not a game at all\n", "not a saved game"},
        {good.substr(0, good.size() / 2), "cut short"},
        {good.substr(0, good.size() - 3), "cut short"},
        {flipped, "checksum"},
        {Replaced(good, "vestrel-saved-game 1", "vestrel-saved-game 2"), "another version"},
        {Resummed(Replaced(good, "\nphase ", "\nphase 9")), "range"},
        {Resummed(Replaced(good, "\nlevel 1", "\nlevel x")), "cannot be read"},
        {Resummed(Replaced(good, "\nmotives 1\n", "\n")), "missing"},
        {Resummed(Replaced(good, "player-name Ada", "player-name Ada with a name far too long")), "too long"},
    };
    for (const Damage& d : damages) {
        std::string why;
        EXPECT_FALSE(ParseSavedGame(d.text, &why)) << d.why;
        EXPECT_NE(why.find(d.why), std::string::npos) << "expected \"" << d.why << "\", got \"" << why << "\"";
    }
}

TEST(SavedGameFile, RandomBytesNeverReadAsAGame) {
    uint32_t x = 12345;
    for (int n = 0; n < 200; ++n) {
        std::string bytes = "vestrel-saved-game 1\n";
        for (int i = 0; i < 300; ++i) {
            x = x * 1103515245u + 12345u;
            bytes += static_cast<char>(x >> 24);
        }
        std::string why;
        EXPECT_FALSE(ParseSavedGame(bytes, &why));
        EXPECT_FALSE(why.empty());
    }
}

// Contents that read well but break the rules of play: a new game is dealt instead.
TEST(SavedGameFile, GameThatBreaksTheRulesIsNotPutInPlay) {
    const std::string good = ValidSave();
    std::string why;
    auto read = ParseSavedGame(good, &why);
    ASSERT_TRUE(read) << why;
    struct Break {
        std::function<void(SavedGame&)> change;
        std::string why;
    };
    const Break breaks[] = {
        {[](SavedGame& g) { g.state.Hands[1].cards[0] = g.state.Hands[2].cards[0]; }, "rules of play"},
        {[](SavedGame& g) {
             // The person's notes give a card of player 3 to player 4.
             const int16_t c = CardIndexOfNumber(g.state.Hands[2].cards[0]);
             g.knowledge[0][HOLDER_SHEET].cell[c] = 4;
         },
         "rules of play"},
        {[](SavedGame& g) { g.state.Players[2].piece = g.state.Players[1].piece; }, "share a piece"},
        {[](SavedGame& g) { g.state.Phase = GamePhase::Over; }, "ended"},
        {[](SavedGame& g) { g.knowledge[3].resize(1); }, "notes are missing"},
    };
    for (const Break& b : breaks) {
        SavedGame broken = *read;
        b.change(broken);
        why.clear();
        EXPECT_FALSE(RestoreGame(broken, &why));
        EXPECT_NE(why.find(b.why), std::string::npos) << "expected \"" << b.why << "\", got \"" << why << "\"";
        EXPECT_EQ(Game.Phase, GamePhase::NotStarted);
        EXPECT_EQ(std::string(Game.PlayerName), "Ada");
    }
}

TEST(SavedGameFile, AnOpenMoveBeginsAgainWhereItsDiceWereTaken) {
    DealAndStart(8, 0, 0);
    PlayedScreen screen;
    BeginHumanTurn();
    screen.dice = 9;
    RollDice(screen);
    const Square start{Game.Players[0].col, Game.Players[0].row};
    SavedGame saved = CaptureGame();
    // As if three steps had been walked when the save was made.
    saved.state.Players[0].row = static_cast<int16_t>(start.row + (start.row < 12 ? 3 : -3));
    saved.state.StepsTaken = 3;
    std::string why;
    ASSERT_TRUE(RestoreGame(saved, &why)) << why;
    EXPECT_EQ(Game.Phase, GamePhase::HumanMoving);
    EXPECT_EQ(Game.MoveAllowance, 9);
    EXPECT_EQ(Game.StepsTaken, 0);
    EXPECT_EQ(Game.Players[0].col, start.col);
    EXPECT_EQ(Game.Players[0].row, start.row);
}

}  // namespace
