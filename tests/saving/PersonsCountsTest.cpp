// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The person's suggestions and hints go on counting in a resumed game; a
// game saved before they were kept counts from 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PlayedGame.h"
#include "saving/GameCapture.h"
#include "saving/SaveFormat.h"

namespace {

// Everything from the last "crc32 " onward is cut, and a new checksum line is written over the
// rest as eight hex digits. The text must contain "crc32 ", or erase throws std::out_of_range.
std::string WithChecksum(std::string text) {
    text.erase(text.rfind("crc32 "));
    char crc[24];
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", Crc32(text));
    return text + crc;
}

// The counts are written straight into the state after six turns, so the saved line carries
// exactly the values given.
std::string SavedWithCounts(int16_t suggestions, int16_t hints) {
    DealAndStart(17, 1, 1);
    PlayedScreen screen;
    for (int t = 0; t < 6 && !IsGameOver(); ++t) PlayOneTurn(screen);
    Game.SuggestionsMade = suggestions;
    Game.HintsAsked = hints;
    return FormatSavedGame(CaptureGame());
}

TEST(PersonsCounts, KeptWithTheGameAndTakenUpAgain) {
    const std::string saved = SavedWithCounts(4, 2);
    // The line is searched between newlines, so it must stand alone in exactly this form.
    ASSERT_NE(saved.find("\nperson-counts 4 2\n"), std::string::npos);
    std::string why;
    const auto read = ParseSavedGame(saved, &why);
    ASSERT_TRUE(read) << why;
    // Clearing the state first means the values checked below can only come from the restore.
    ResetGameState();
    ASSERT_TRUE(RestoreGame(*read, &why)) << why;
    EXPECT_EQ(Game.SuggestionsMade, 4);
    EXPECT_EQ(Game.HintsAsked, 2);
}

TEST(PersonsCounts, AGameSavedWithoutThemCountsFromZero) {
    std::string older = SavedWithCounts(4, 2);
    // Only the counts line is removed, and the checksum is made right again. The file is then
    // sound apart from the missing line.
    older.erase(older.find("person-counts 4 2\n"), std::string("person-counts 4 2\n").size());
    std::string why;
    const auto read = ParseSavedGame(WithChecksum(older), &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->state.SuggestionsMade, 0);
    EXPECT_EQ(read->state.HintsAsked, 0);
}

TEST(PersonsCounts, DamagedCountsAreRefused) {
    const std::string saved = SavedWithCounts(4, 2);
    // The damaged lines are a negative count, a missing field, an extra field and 99999, which
    // lies beyond the 16-bit range.
    for (const char* bad :
         {"person-counts -1 2\n", "person-counts 4\n", "person-counts 4 2 9\n", "person-counts 4 99999\n"}) {
        std::string text = saved;
        text.replace(text.find("person-counts 4 2\n"), std::string("person-counts 4 2\n").size(), bad);
        std::string why;
        EXPECT_FALSE(ParseSavedGame(WithChecksum(text), &why)) << bad;
        EXPECT_NE(why.find("damaged"), std::string::npos) << bad << ": " << why;
    }
}

}  // namespace
