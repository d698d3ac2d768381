// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a player's history of games tells: counts, win rate, streaks and
// rounds, for one player and a filter of level and motives. Pure game logic:
// the entries are summarised once, and the charts only draw these numbers.
//
// An abandoned game counts as a game but is shown apart: it is neither a win
// nor a loss, so the win rate, its rolling line, the streaks and the points
// of the games are taken over the finished games only (won, lost, wrong
// accusation). A new game begun over an unfinished one never lowers the rate.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "GameHistory.h"

enum class MotivesFilter { Any, Without, With };

struct HistoryFilter {
    std::string player;  // compared exactly
    int level = -1;      // -1 any level, else 0-2
    MotivesFilter motives = MotivesFilter::Any;

    bool operator==(const HistoryFilter&) const = default;
};

// True when the entry is the filter's player's, at its level and motives.
bool MatchesFilter(const GameHistoryEntry& entry, const HistoryFilter& filter);

struct ResultCounts {
    int won = 0;
    int lost = 0;   // a computer's accusation was right first
    int wrong = 0;  // the player accused wrongly
    int abandoned = 0;
    int Games() const { return won + lost + wrong + abandoned; }
    int Finished() const { return won + lost + wrong; }
};

inline constexpr int ROLLING_WINDOW = 10;  // games in the rolling win rate and the rounds trend

struct HistorySummary {
    ResultCounts results;
    double winRate = 0;  // won / finished games, 0 when none finished
    // One per finished game, in the file's order: won or not, and the share
    // won of it and the games before it, ROLLING_WINDOW at most (0-1).
    std::vector<bool> finishedWon;
    std::vector<double> rollingRate;
    int lastWindowGames = 0;  // finished games in the last window (ROLLING_WINDOW or fewer)
    int lastWindowWon = 0;
    // Rounds of each won game: (rounds, how many won games took that many),
    // fewest rounds first; and their moving average over the won games in
    // order, ROLLING_WINDOW at most.
    std::vector<std::pair<int, int>> roundsOfWins;
    std::vector<double> roundsTrend;
    int fewestRounds = 0;      // 0 when nothing was won
    double averageRounds = 0;  // 0 when nothing was won
    // For the player and the motives filter, whatever the level: 0-2.
    std::array<ResultCounts, 3> byLevel{};
    // Streaks over the finished games: the longest run of wins, and the run
    // the last finished game ends (of wins or of games not won).
    int longestWinStreak = 0;
    int currentStreak = 0;
    bool currentStreakWins = false;
};

HistorySummary SummariseHistory(const std::vector<GameHistoryEntry>& entries, const HistoryFilter& filter);

// The entries the filter lets through, in order.
std::vector<GameHistoryEntry> FilteredEntries(const std::vector<GameHistoryEntry>& entries,
                                              const HistoryFilter& filter);

// Every player named in the history, each once, in the order of their names.
std::vector<std::string> HistoryPlayers(const std::vector<GameHistoryEntry>& entries);

// At most `most` indices of 0 .. count-1, spread evenly, the first and the
// last always among them: what a chart draws of a very long history.
std::vector<std::size_t> ThinnedIndices(std::size_t count, std::size_t most);
