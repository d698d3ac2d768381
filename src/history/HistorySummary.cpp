// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HistorySummary.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Adds one to the counter for the outcome; an abandoned game lands in Games() but not in
// Finished().
void Count(ResultCounts* counts, GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::Won:
            ++counts->won;
            break;
        case GameOutcome::LostToComputer:
            ++counts->lost;
            break;
        case GameOutcome::WrongAccusation:
            ++counts->wrong;
            break;
        case GameOutcome::Abandoned:
            ++counts->abandoned;
            break;
    }
}

// The mean of each value and the ones before it, `window` at most.
template <typename T>
std::vector<double> MovingAverage(const std::vector<T>& values, int window) {
    // Keeps a running sum: each value is added, and once `window` values are in, the one leaving
    // the window is taken out. With window 3 and values 1,0,1,1 the means are 1, 0.5, 0.667, then
    // (3-1)/3 = 0.667.
    std::vector<double> averages;
    averages.reserve(values.size());
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += static_cast<double>(values[i]);
        if (i >= static_cast<std::size_t>(window)) sum -= static_cast<double>(values[i - window]);
        const std::size_t n = std::min<std::size_t>(i + 1, static_cast<std::size_t>(window));
        averages.push_back(sum / static_cast<double>(n));
    }
    return averages;
}

}  // namespace

bool MatchesFilter(const GameHistoryEntry& e, const HistoryFilter& filter) {
    // The player must match exactly: no filter value lets every player through.
    if (e.player != filter.player) return false;
    if (filter.level >= 0 && e.level != filter.level) return false;
    if (filter.motives == MotivesFilter::Without && e.motives) return false;
    if (filter.motives == MotivesFilter::With && !e.motives) return false;
    return true;
}

HistorySummary SummariseHistory(const std::vector<GameHistoryEntry>& entries, const HistoryFilter& filter) {
    HistorySummary s;
    // With the level widened, byLevel counts the player's games at every level, while the rest of
    // the summary keeps the filter's own level.
    HistoryFilter anyLevel = filter;
    anyLevel.level = -1;
    std::vector<int> winRounds;
    std::map<int, int> roundCounts;
    int run = 0;  // the current run: positive wins, negative games not won
    for (const GameHistoryEntry& e : entries) {
        if (!MatchesFilter(e, anyLevel)) continue;
        // Only levels 0-2 have a slot in byLevel; any other level is left out of it.
        if (e.level >= 0 && e.level <= 2) Count(&s.byLevel[static_cast<std::size_t>(e.level)], e.outcome);
        if (filter.level >= 0 && e.level != filter.level) continue;
        Count(&s.results, e.outcome);
        // An abandoned game counts in results but adds no point and leaves the run as it was, so
        // it neither breaks nor extends a streak.
        if (e.outcome == GameOutcome::Abandoned) continue;
        const bool won = e.outcome == GameOutcome::Won;
        s.finishedWon.push_back(won);
        if (won) {
            winRounds.push_back(e.rounds);
            ++roundCounts[e.rounds];
            // The sign of `run` tells the kind of streak: won, won, lost gives 1, 2, then -1.
            run = run > 0 ? run + 1 : 1;
            s.longestWinStreak = std::max(s.longestWinStreak, run);
        } else {
            run = run < 0 ? run - 1 : -1;
        }
    }
    s.currentStreak = run < 0 ? -run : run;
    s.currentStreakWins = run > 0;
    const int finished = s.results.Finished();
    s.winRate = finished > 0 ? static_cast<double>(s.results.won) / finished : 0.0;
    std::vector<int> wins01(s.finishedWon.begin(), s.finishedWon.end());
    s.rollingRate = MovingAverage(wins01, ROLLING_WINDOW);
    // `finished` equals finishedWon's size, since both count the same non-abandoned games, so the
    // start index below never goes under zero.
    s.lastWindowGames = std::min(finished, ROLLING_WINDOW);
    for (std::size_t i = wins01.size() - static_cast<std::size_t>(s.lastWindowGames); i < wins01.size(); ++i)
        s.lastWindowWon += wins01[i];
    // The map keeps its keys in order, so the pairs come fewest rounds first.
    s.roundsOfWins.assign(roundCounts.begin(), roundCounts.end());
    s.roundsTrend = MovingAverage(winRounds, ROLLING_WINDOW);
    if (!winRounds.empty()) {
        s.fewestRounds = *std::min_element(winRounds.begin(), winRounds.end());
        double sum = 0;
        for (int r : winRounds) sum += r;
        s.averageRounds = sum / static_cast<double>(winRounds.size());
    }
    return s;
}

std::vector<GameHistoryEntry> FilteredEntries(const std::vector<GameHistoryEntry>& entries,
                                              const HistoryFilter& filter) {
    std::vector<GameHistoryEntry> kept;
    for (const GameHistoryEntry& e : entries)
        if (MatchesFilter(e, filter)) kept.push_back(e);
    return kept;
}

std::vector<std::string> HistoryPlayers(const std::vector<GameHistoryEntry>& entries) {
    std::set<std::string> players;
    for (const GameHistoryEntry& e : entries) players.insert(e.player);
    return {players.begin(), players.end()};
}

std::vector<std::size_t> ThinnedIndices(std::size_t count, std::size_t most) {
    std::vector<std::size_t> kept;
    if (count == 0 || most == 0) return kept;
    if (count <= most) {
        for (std::size_t i = 0; i < count; ++i) kept.push_back(i);
        return kept;
    }
    // A single index is the last one, so the newest game stays in the chart.
    if (most == 1) return {count - 1};
    kept.reserve(most);
    // The spacing is floored; k = 0 gives 0 and k = most-1 gives count-1. For example, count 5 and
    // most 3 give 0, 2 and 4.
    for (std::size_t k = 0; k < most; ++k) kept.push_back(k * (count - 1) / (most - 1));
    return kept;
}
