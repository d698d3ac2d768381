// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Statistics window's figures in whole sentences, in the player's
// language: shown under each chart and given to a screen reader as the
// chart's description. No Qt here.
#include <string>

#include "history/HistorySummary.h"

// "Novice", "Intermediate", "Expert"; "Any level" for any other.
const char* LevelName(int level);

// "Win rate: 34 of 80 finished games won (42 %); the last 10 games: 6 won."
std::string WinRateSentence(const HistorySummary& s);
// "Rounds per won game: 34 won games, most often 12 rounds (8 games)."
std::string RoundsSentence(const HistorySummary& s);
// "Rounds trend: the last 10 won games took 12.4 rounds on average (all won games: 13.2)."
std::string RoundsTrendSentence(const HistorySummary& s);
// "Results by level: Novice 10 won, 5 lost, 2 wrong accusations, 1 abandoned; ..."
std::string LevelsSentence(const HistorySummary& s);
// The streaks, the best and the average, one sentence a line.
std::string StreaksText(const HistorySummary& s);
