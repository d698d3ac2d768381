// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file's lines: written and read back, damaged lines skipped.
#include <gtest/gtest.h>

#include <string>

#include "history/GameHistory.h"

namespace {

// The player name holds a comma and double quotes, and the card set name holds a space, so writing
// and reading must quote and escape these fields to get them back whole.
GameHistoryEntry Sample() {
    GameHistoryEntry e;
    e.when = "2026-12-17T14:03:05+01:00";
    e.player = "Ann, \"the\" Sleuth";
    e.level = 2;
    e.motives = true;
    e.cardSet = "my set.vtl";
    e.outcome = GameOutcome::WrongAccusation;
    e.rounds = 14;
    e.winner = "Inspector Rook";
    e.suggestions = 9;
    e.hints = 2;
    e.watched = true;
    return e;
}

// Compares the fields one by one, so a failure names the field that did not come back.
void ExpectSame(const GameHistoryEntry& a, const GameHistoryEntry& b) {
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.player, b.player);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.motives, b.motives);
    EXPECT_EQ(a.cardSet, b.cardSet);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.rounds, b.rounds);
    EXPECT_EQ(a.winner, b.winner);
    EXPECT_EQ(a.suggestions, b.suggestions);
    EXPECT_EQ(a.hints, b.hints);
    EXPECT_EQ(a.watched, b.watched);
}

TEST(GameHistory, EveryOutcomeAndAwkwardNamesComeBackAsWritten) {
    std::string text = HistoryFileHeader();
    std::vector<GameHistoryEntry> written;
    // Writes one line per outcome; winner is the player for Won and empty for the others.
    for (GameOutcome o : {GameOutcome::Won, GameOutcome::LostToComputer, GameOutcome::WrongAccusation,
                          GameOutcome::Abandoned}) {
        GameHistoryEntry e = Sample();
        e.outcome = o;
        e.winner = o == GameOutcome::Won ? e.player : "";
        text += FormatHistoryLine(e);
        written.push_back(e);
    }
    // The header must begin the text; rfind at position 0 is a prefix test.
    EXPECT_EQ(text.rfind("# vestrel history 1\n", 0), 0u);
    const HistoryReading read = ParseHistory(text);
    EXPECT_EQ(read.damagedLines, 0);
    EXPECT_FALSE(read.newerVersion);
    ASSERT_EQ(read.entries.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) ExpectSame(read.entries[i], written[i]);
}

TEST(GameHistory, ALineBreakInANameNeverSplitsAGame) {
    GameHistoryEntry e = Sample();
    // A line break inside a field must be read back as a space, and the game must still come back
    // as one entry.
    e.player = "Ann\nBo";
    const HistoryReading read = ParseHistory(HistoryFileHeader() + FormatHistoryLine(e));
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].player, "Ann Bo");
}

TEST(GameHistory, DamagedLinesAreSkippedAndTheFirstIsNamed) {
    const std::string good = FormatHistoryLine(Sample());
    // Half a good line followed by a newline, so only this line is broken.
    const std::string cut = good.substr(0, good.size() / 2) + "\n";  // a write cut short by a crash
    struct Case {
        const char* what;
        std::string line;
    } cases[] = {
        {"cut short", cut},
        {"a level out of range", "2026-12-17T14:03:05Z,Ann,3,0,s.vtl,won,5,Ann,1,0,0\n"},
        {"an unknown result", "2026-12-17T14:03:05Z,Ann,1,0,s.vtl,draw,5,,1,0,0\n"},
        {"a field too many", "2026-12-17T14:03:05Z,Ann,1,0,s.vtl,won,5,Ann,1,0,0,7\n"},
        {"no date", "yesterday,Ann,1,0,s.vtl,won,5,Ann,1,0,0\n"},
        {"a negative count", "2026-12-17T14:03:05Z,Ann,1,0,s.vtl,won,-5,Ann,1,0,0\n"},
        {"an open quote", "2026-12-17T14:03:05Z,\"Ann,1,0,s.vtl,won,5,Ann,1,0,0\n"},
        {"binary noise", std::string("\x01\xff\x00zz", 5) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HistoryReading read = ParseHistory(HistoryFileHeader() + good + c.line + good);
        EXPECT_EQ(read.entries.size(), 2u);
        EXPECT_EQ(read.damagedLines, 1);
        EXPECT_EQ(read.firstDamagedLine, 4);
    }
}

// A long history is read in two halves at once: the games keep their order
// and a damaged line its number, in either half.
TEST(GameHistory, ALongHistoryReadsAsAShortOneWould) {
    std::string text = HistoryFileHeader();
    const int games = 40000;  // about 3 MB
    int damagedFirst = 0, damagedSecond = 0;
    for (int i = 0; i < games; ++i) {
        GameHistoryEntry e = Sample();
        e.rounds = i;
        text += FormatHistoryLine(e);
        if (i == 100 || i == 30000) {
            text += "damaged\n";
            // After the two header lines, and for the second one the first damaged line too.
            (i == 100 ? damagedFirst : damagedSecond) = i == 100 ? i + 4 : i + 5;
        }
    }
    // A header with a higher number at the end marks the reading newerVersion, and the test
    // expects it not to be counted as damaged.
    text += "# vestrel history 9\n";
    const HistoryReading read = ParseHistory(text);
    ASSERT_EQ(read.entries.size(), static_cast<size_t>(games));
    for (int i = 0; i < games; ++i) ASSERT_EQ(read.entries[i].rounds, i);
    EXPECT_EQ(read.damagedLines, 2);
    EXPECT_EQ(read.firstDamagedLine, damagedFirst);
    EXPECT_TRUE(read.newerVersion);
    // The damaged line only in the second half is still named by its number.
    text.erase(text.find("damaged\n"), 8);
    const HistoryReading second = ParseHistory(text);
    EXPECT_EQ(second.damagedLines, 1);
    EXPECT_EQ(second.firstDamagedLine, damagedSecond - 1);
}

TEST(GameHistory, ANewerVersionIsNoticedAndAnEmptyFileIsAnEmptyHistory) {
    EXPECT_TRUE(ParseHistory("# vestrel history 2\n").newerVersion);
    const HistoryReading empty = ParseHistory("");
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_EQ(empty.damagedLines, 0);
    // Line ends written by another system are read too.
    const HistoryReading crlf = ParseHistory("# vestrel history 1\r\n" + FormatHistoryLine(Sample()).insert(
                                                                           FormatHistoryLine(Sample()).size() - 1, "\r"));
    EXPECT_EQ(crlf.entries.size(), 1u);
    EXPECT_EQ(crlf.damagedLines, 0);
}

}  // namespace
