// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Statistics window's charts, made from a summary. Every mark that a
// colour tells apart is also told by its shape, its pattern or a value label,
// so the charts read the same in grayscale.
#include <QChart>

#include "history/HistorySummary.h"

// A very long history is thinned to these many points per line and per row
// of game marks: more are not told apart on a screen, and the chart opens at
// once however long the history.
inline constexpr std::size_t MOST_LINE_POINTS = 1500;
inline constexpr std::size_t MOST_GAME_MARKS = 300;
// More different round counts than this are drawn as bars of a few counts each.
inline constexpr int MOST_ROUND_BARS = 12;

QChart* WinRateChart(const HistorySummary& s);
QChart* RoundsChart(const HistorySummary& s);
QChart* RoundsTrendChart(const HistorySummary& s);
QChart* LevelsChart(const HistorySummary& s);
