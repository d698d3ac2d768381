// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Statistics window shows, summarised from a fixed history.
#include <gtest/gtest.h>

#include "history/HistorySummary.h"

namespace {

// Builds one history entry with a fixed time and card set, so the cases below differ only in
// player, level, motives, outcome and rounds.
GameHistoryEntry Game(const char* player, int level, bool motives, GameOutcome outcome, int rounds) {
    GameHistoryEntry e;
    e.when = "2026-12-17T14:03:05+01:00";
    e.player = player;
    e.level = level;
    e.motives = motives;
    e.cardSet = "starship.vtl";
    e.outcome = outcome;
    e.rounds = rounds;
    return e;
}

// One-letter outcome names keep the rows of HISTORY short enough to read as a table.
constexpr GameOutcome W = GameOutcome::Won, L = GameOutcome::LostToComputer, X = GameOutcome::WrongAccusation,
                      A = GameOutcome::Abandoned;

// In order, Ada plays W12, L15, W9, A3, X20, W12 and W14, and Bob plays one W5. The cases below
// are traced from this order.
const std::vector<GameHistoryEntry> HISTORY = {
    Game("Ada", 0, false, W, 12), Game("Ada", 0, false, L, 15), Game("Ada", 1, true, W, 9),
    Game("Bob", 0, false, W, 5),  Game("Ada", 1, false, A, 3),  Game("Ada", 2, true, X, 20),
    Game("Ada", 0, true, W, 12),  Game("Ada", 0, false, W, 14),
};

// Each row gives the expected counts, rate, streaks and rounds for one filter. A level of -1 takes
// every level, and a player with no games, like Cy, gives all zeros.
TEST(HistorySummary, CountsRateStreaksAndRoundsFollowTheFilter) {
    struct Case {
        HistoryFilter filter;
        int won, lost, wrong, abandoned;
        double rate;
        int longest, current;
        bool currentWins;
        int fewest;
        double average;
    } cases[] = {
        // Abandoned games are counted but left out of the rate and the streaks.
        {{"Ada", -1, MotivesFilter::Any}, 4, 1, 1, 1, 4.0 / 6, 2, 2, true, 9, 11.75},
        {{"Ada", 0, MotivesFilter::Any}, 3, 1, 0, 0, 0.75, 2, 2, true, 12, 38.0 / 3},
        {{"Ada", -1, MotivesFilter::With}, 2, 0, 1, 0, 2.0 / 3, 1, 1, true, 9, 10.5},
        {{"Ada", -1, MotivesFilter::Without}, 2, 1, 0, 1, 2.0 / 3, 1, 1, true, 12, 13},
        {{"Ada", 2, MotivesFilter::Any}, 0, 0, 1, 0, 0, 0, 1, false, 0, 0},
        {{"Ada", 1, MotivesFilter::Without}, 0, 0, 0, 1, 0, 0, 0, false, 0, 0},
        {{"Bob", -1, MotivesFilter::Any}, 1, 0, 0, 0, 1, 1, 1, true, 5, 5},
        {{"Cy", -1, MotivesFilter::Any}, 0, 0, 0, 0, 0, 0, 0, false, 0, 0},
    };
    // The trace labels each failure with the filter's player, level and motives setting, so a
    // failing row can be found among the eight.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.player + " level " + std::to_string(c.filter.level) + " motives " +
                     std::to_string(static_cast<int>(c.filter.motives)));
        const HistorySummary s = SummariseHistory(HISTORY, c.filter);
        EXPECT_EQ(s.results.won, c.won);
        EXPECT_EQ(s.results.lost, c.lost);
        EXPECT_EQ(s.results.wrong, c.wrong);
        EXPECT_EQ(s.results.abandoned, c.abandoned);
        // The rate divides wins by finished games only. For Ada at any level this is 4 / (4 + 1 +
        // 1), because the abandoned game is left out.
        EXPECT_DOUBLE_EQ(s.winRate, c.rate);
        // Abandoned games neither extend nor break a streak. Ada's finished games run W L W X W W,
        // so the longest and the current streak are both two wins.
        EXPECT_EQ(s.longestWinStreak, c.longest);
        EXPECT_EQ(s.currentStreak, c.current);
        // With only a wrong accusation, as at level 2, the current streak is one game that is not
        // a win. With no finished game, the streak is 0.
        EXPECT_EQ(s.currentStreakWins, c.currentWins);
        // The fewest and average rounds look only at won games. For Ada that is 9 and (12 + 9 + 12
        // + 14) / 4 = 11.75, and both are 0 when nothing was won.
        EXPECT_EQ(s.fewestRounds, c.fewest);
        EXPECT_DOUBLE_EQ(s.averageRounds, c.average);
        // There is one flag per finished game, so abandoned games get no entry and no rolling
        // rate.
        EXPECT_EQ(s.finishedWon.size(), static_cast<size_t>(c.won + c.lost + c.wrong));
        EXPECT_EQ(s.rollingRate.size(), s.finishedWon.size());
        // The filtered entries include abandoned games, so Games() must count all four outcomes.
        // For Ada that is 7.
        EXPECT_EQ(FilteredEntries(HISTORY, c.filter).size(), static_cast<size_t>(s.results.Games()));
    }
}

// Checks the per-game lines and the per-level split for Ada at every level and with any motives
// setting.
TEST(HistorySummary, RollingLinesDistributionAndLevelsOfOnePlayer) {
    const HistorySummary s = SummariseHistory(HISTORY, {"Ada", -1, MotivesFilter::Any});
    // The abandoned and wrong games drop out or count as not won: W L W X W W.
    EXPECT_EQ(s.finishedWon, (std::vector<bool>{true, false, true, false, true, true}));
    // Before ten finished games, the rolling rate is the running rate over all of them: 1/1, 1/2,
    // 2/3, 2/4, 3/5, 4/6.
    const std::vector<double> rolling = {1, 0.5, 2.0 / 3, 0.5, 0.6, 4.0 / 6};
    ASSERT_EQ(s.rollingRate.size(), rolling.size());
    for (size_t i = 0; i < rolling.size(); ++i) EXPECT_DOUBLE_EQ(s.rollingRate[i], rolling[i]) << i;
    // These are pairs of rounds and the number of wins taking that many, sorted by rounds. Ada won
    // in 9 once, in 12 twice and in 14 once.
    EXPECT_EQ(s.roundsOfWins, (std::vector<std::pair<int, int>>{{9, 1}, {12, 2}, {14, 1}}));
    // The trend is the running mean of rounds over wins in order: 12, 21/2, 33/3, 47/4.
    EXPECT_EQ(s.roundsTrend, (std::vector<double>{12, 10.5, 11, 11.75}));
    // With fewer than ten finished games, the last window holds all six, of which four were won.
    EXPECT_EQ(s.lastWindowGames, 6);
    EXPECT_EQ(s.lastWindowWon, 4);
    // Side by side per level, whatever level the filter asks for.
    const HistorySummary expert = SummariseHistory(HISTORY, {"Ada", 2, MotivesFilter::Any});
    // Both summaries must agree on byLevel, because the level filter does not narrow the per-level
    // split.
    for (const HistorySummary* summary : {&s, &expert}) {
        EXPECT_EQ(summary->byLevel[0].won, 3);
        EXPECT_EQ(summary->byLevel[0].lost, 1);
        EXPECT_EQ(summary->byLevel[1].won, 1);
        EXPECT_EQ(summary->byLevel[1].abandoned, 1);
        EXPECT_EQ(summary->byLevel[2].wrong, 1);
        EXPECT_EQ(summary->byLevel[2].Games(), 1);
    }
}

// Builds fifteen games for one player so the window of ten can be seen sliding.
TEST(HistorySummary, TheRollingRateLooksBackTenGames) {
    // Ten wins, then five games lost: the rate falls by a tenth a game.
    std::vector<GameHistoryEntry> history;
    // The winning games take 10 to 19 rounds, which gives a known mean.
    for (int i = 0; i < 10; ++i) history.push_back(Game("Ada", 0, false, W, 10 + i));
    for (int i = 0; i < 5; ++i) history.push_back(Game("Ada", 0, false, L, 10));
    const HistorySummary s = SummariseHistory(history, {"Ada", -1, MotivesFilter::Any});
    EXPECT_DOUBLE_EQ(s.rollingRate[9], 1.0);
    // At game 14 the window covers games 5 to 14, that is five wins and five losses, which gives
    // 0.5.
    EXPECT_DOUBLE_EQ(s.rollingRate[14], 0.5);
    EXPECT_EQ(s.lastWindowGames, 10);
    EXPECT_EQ(s.lastWindowWon, 5);
    EXPECT_EQ(s.longestWinStreak, 10);
    EXPECT_EQ(s.currentStreak, 5);
    EXPECT_FALSE(s.currentStreakWins);
    // This is the mean of 10 to 19, that is 145 / 10.
    EXPECT_DOUBLE_EQ(s.roundsTrend.back(), 14.5);
}

// Ada appears seven times but is listed once. An empty history gives an empty list.
TEST(HistorySummary, PlayersAreListedOnceInTheOrderOfTheirNames) {
    EXPECT_EQ(HistoryPlayers(HISTORY), (std::vector<std::string>{"Ada", "Bob"}));
    EXPECT_TRUE(HistoryPlayers({}).empty());
}

// With at most as many items as allowed, every index is kept. Otherwise the indices are spread so
// that the first and the last are both kept.
TEST(HistorySummary, ThinnedIndicesKeepTheEndsAndStayWithinTheirNumber) {
    EXPECT_EQ(ThinnedIndices(4, 10), (std::vector<size_t>{0, 1, 2, 3}));
    // Eleven items thinned to three keep 0, 5 and 10, an even step of five.
    EXPECT_EQ(ThinnedIndices(11, 3), (std::vector<size_t>{0, 5, 10}));
    // When only one index is allowed, the last one is kept.
    EXPECT_EQ(ThinnedIndices(7, 1), (std::vector<size_t>{6}));
    EXPECT_TRUE(ThinnedIndices(0, 10).empty());
    // A large case checks the exact count, the kept ends and strictly rising indices.
    const std::vector<size_t> many = ThinnedIndices(100000, 2000);
    ASSERT_EQ(many.size(), 2000u);
    EXPECT_EQ(many.front(), 0u);
    EXPECT_EQ(many.back(), 99999u);
    for (size_t i = 1; i < many.size(); ++i) EXPECT_LT(many[i - 1], many[i]);
}

}  // namespace
