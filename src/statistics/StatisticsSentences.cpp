// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatisticsSentences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "language/Translate.h"

namespace {

// A count for TrN.
uint64_t N(int n) { return static_cast<uint64_t>(std::max(n, 0)); }

// A counted phrase ("12 rounds"): `pattern` is its form for n, from TrN.
std::string Counted(const char* pattern, int n) { return Fill(pattern, {{"count", std::to_string(n)}}); }

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))); }

// "Novice 10 won, 5 lost, 2 wrong accusations, 1 abandoned".
std::string LevelResults(int level, const ResultCounts& c) {
    // TRANSLATORS: {level} is a level's name ("Novice").
    if (c.Games() == 0) return Fill(Tr("{level} no games"), {{"level", LevelName(level)}});
    const char* results =
        // TRANSLATORS: a level's results: {level} is its name, {count} the wrong accusations.
        TrN("{level} {won} won, {lost} lost, {count} wrong accusation, {abandoned} abandoned",
            "{level} {won} won, {lost} lost, {count} wrong accusations, {abandoned} abandoned", N(c.wrong));
    return Fill(results, {{"level", LevelName(level)},
                          {"won", std::to_string(c.won)},
                          {"lost", std::to_string(c.lost)},
                          {"count", std::to_string(c.wrong)},
                          {"abandoned", std::to_string(c.abandoned)}});
}

}  // namespace

const char* LevelName(int level) {
    switch (level) {
        case 0:
            return Tr("Novice");
        case 1:
            return Tr("Intermediate");
        case 2:
            return Tr("Expert");
    }
    return Tr("Any level");
}

std::string WinRateSentence(const HistorySummary& s) {
    const int finished = s.results.Finished();
    std::string text;
    if (finished == 0) {
        text = Tr("Win rate: no finished games yet.");
    } else {
        // TRANSLATORS: {won} of the {count} finished games were won; {percent} is their share in per cent.
        const std::string share = Fill(TrN("{won} of {count} finished game won ({percent} %)",
                                           "{won} of {count} finished games won ({percent} %)", N(finished)),
                                       {{"won", std::to_string(s.results.won)},
                                        {"count", std::to_string(finished)},
                                        {"percent", Percent(s.winRate)}});
        // TRANSLATORS: {count} games at the end of the history, {won} of them won.
        const char* lastGames = TrN("the last {count} game: {won} won", "the last {count} games: {won} won",
                                    N(s.lastWindowGames));
        const std::string last = Fill(lastGames, {{"count", std::to_string(s.lastWindowGames)},
                                                  {"won", std::to_string(s.lastWindowWon)}});
        // TRANSLATORS: {share} is "34 of 80 finished games won (42 %)", {last} "the last 10 games: 6 won".
        text = Fill(Tr("Win rate: {share}; {last}."), {{"share", share}, {"last", last}});
    }
    if (s.results.abandoned > 0)
        text += " " + Counted(TrN("{count} abandoned game is not counted.",
                                  "{count} abandoned games are not counted.", N(s.results.abandoned)),
                              s.results.abandoned);
    return text;
}

std::string RoundsSentence(const HistorySummary& s) {
    if (s.results.won == 0) return Tr("Rounds per won game: no won games yet.");
    std::pair<int, int> most = s.roundsOfWins.front();
    for (const auto& bar : s.roundsOfWins)
        if (bar.second > most.second) most = bar;
    // TRANSLATORS: {wins} is "34 won games", {rounds} "12 rounds", {games} "8 games".
    const char* sentence = Tr("Rounds per won game: {wins}, most often {rounds} ({games}).");
    return Fill(
        sentence,
        {{"wins", Counted(TrN("{count} won game", "{count} won games", N(s.results.won)), s.results.won)},
         {"rounds", Counted(TrN("{count} round", "{count} rounds", N(most.first)), most.first)},
         {"games", Counted(TrN("{count} game", "{count} games", N(most.second)), most.second)}});
}

std::string RoundsTrendSentence(const HistorySummary& s) {
    if (s.roundsTrend.empty()) return Tr("Rounds trend: no won games yet.");
    const int last = static_cast<int>(std::min<std::size_t>(s.roundsTrend.size(), ROLLING_WINDOW));
    // TRANSLATORS: {average} and {all} are numbers of rounds with one decimal ("12.4").
    return Fill(TrN("Rounds trend: the last {count} won game took {average} rounds on average (all won "
                    "games: {all}).",
                    "Rounds trend: the last {count} won games took {average} rounds on average (all won "
                    "games: {all}).",
                    N(last)),
                {{"count", std::to_string(last)},
                 {"average", OneDecimal(s.roundsTrend.back())},
                 {"all", OneDecimal(s.averageRounds)}});
}

std::string LevelsSentence(const HistorySummary& s) {
    // TRANSLATORS: each is a level's results ("Novice 10 won, 5 lost, 2 wrong accusations, 1 abandoned").
    return Fill(Tr("Results by level: {novice}; {intermediate}; {expert}."),
                {{"novice", LevelResults(0, s.byLevel[0])},
                 {"intermediate", LevelResults(1, s.byLevel[1])},
                 {"expert", LevelResults(2, s.byLevel[2])}});
}

std::string StreaksText(const HistorySummary& s) {
    std::string text = Counted(TrN("Longest winning streak: {count} game.",
                                   "Longest winning streak: {count} games.", N(s.longestWinStreak)),
                               s.longestWinStreak);
    text += "\n";
    if (s.currentStreak == 0)
        text += Tr("Current streak: none.");
    else if (s.currentStreakWins)
        text += Counted(TrN("Current streak: {count} game won in a row.",
                            "Current streak: {count} games won in a row.", N(s.currentStreak)),
                        s.currentStreak);
    else
        text += Counted(TrN("Current streak: {count} game not won in a row.",
                            "Current streak: {count} games not won in a row.", N(s.currentStreak)),
                        s.currentStreak);
    text += "\n";
    if (s.results.won == 0) return text + Tr("Fewest rounds in a won game: none yet.");
    text += Fill(Tr("Fewest rounds in a won game: {rounds}."), {{"rounds", std::to_string(s.fewestRounds)}});
    text += "\n";
    // TRANSLATORS: {average} is a number of rounds with one decimal ("12.4").
    const char* average = Tr("Average rounds per won game: {average}.");
    return text + Fill(average, {{"average", OneDecimal(s.averageRounds)}});
}
