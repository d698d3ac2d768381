// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatisticsSentences.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string Games(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Percent(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

}  // namespace

const char* LevelName(int level) {
    switch (level) {
        case 0:
            return "Novice";
        case 1:
            return "Intermediate";
        case 2:
            return "Expert";
    }
    return "Any level";
}

std::string WinRateSentence(const HistorySummary& s) {
    const int finished = s.results.Finished();
    std::string text = "Win rate: ";
    if (finished == 0) {
        text += "no finished games yet.";
    } else {
        text += std::to_string(s.results.won) + " of " + Games(finished, "finished game", "finished games") +
                " won (" + Percent(s.winRate) + "); the last " + Games(s.lastWindowGames, "game", "games") +
                ": " + std::to_string(s.lastWindowWon) + " won.";
    }
    if (s.results.abandoned > 0)
        text +=
            " " + Games(s.results.abandoned, "abandoned game is", "abandoned games are") + " not counted.";
    return text;
}

std::string RoundsSentence(const HistorySummary& s) {
    if (s.results.won == 0) return "Rounds per won game: no won games yet.";
    std::pair<int, int> most = s.roundsOfWins.front();
    for (const auto& bar : s.roundsOfWins)
        if (bar.second > most.second) most = bar;
    return "Rounds per won game: " + Games(s.results.won, "won game", "won games") + ", most often " +
           Games(most.first, "round", "rounds") + " (" + Games(most.second, "game", "games") + ").";
}

std::string RoundsTrendSentence(const HistorySummary& s) {
    if (s.roundsTrend.empty()) return "Rounds trend: no won games yet.";
    const int last = static_cast<int>(std::min<std::size_t>(s.roundsTrend.size(), ROLLING_WINDOW));
    return "Rounds trend: the last " + Games(last, "won game", "won games") + " took " +
           OneDecimal(s.roundsTrend.back()) +
           " rounds on average (all won games: " + OneDecimal(s.averageRounds) + ").";
}

std::string LevelsSentence(const HistorySummary& s) {
    std::string text = "Results by level:";
    for (int level = 0; level < 3; ++level) {
        const ResultCounts& c = s.byLevel[static_cast<std::size_t>(level)];
        text += std::string(level == 0 ? " " : "; ") + LevelName(level) + " ";
        if (c.Games() == 0) {
            text += "no games";
            continue;
        }
        text += std::to_string(c.won) + " won, " + std::to_string(c.lost) + " lost, " +
                Games(c.wrong, "wrong accusation", "wrong accusations") + ", " + std::to_string(c.abandoned) +
                " abandoned";
    }
    return text + ".";
}

std::string StreaksText(const HistorySummary& s) {
    std::string text = "Longest winning streak: " + Games(s.longestWinStreak, "game", "games") + ".\n";
    text += "Current streak: ";
    if (s.currentStreak == 0)
        text += "none.\n";
    else
        text += Games(s.currentStreak, "game", "games") + (s.currentStreakWins ? " won" : " not won") +
                " in a row.\n";
    if (s.results.won == 0) return text + "Fewest rounds in a won game: none yet.";
    text += "Fewest rounds in a won game: " + std::to_string(s.fewestRounds) + ".\n";
    return text + "Average rounds per won game: " + OneDecimal(s.averageRounds) + ".";
}
