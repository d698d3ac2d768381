// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of games read from any text, then summarised: every game read
// is written again as one line that reads back as a game written the same
// way (a carriage return inside a name is written as a space), every line
// is either a game, the format's own or counted as damaged, and the
// summaries of any history stay within their counts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "history/GameHistory.h"
#include "history/HistorySummary.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const HistoryReading reading = ParseHistory(text);
    Check(reading.damagedLines >= 0);
    Check((reading.damagedLines == 0) == (reading.firstDamagedLine == 0));
    for (const GameHistoryEntry& e : reading.entries) {
        const std::string line = FormatHistoryLine(e);
        Check(line.find('\n') == line.size() - 1);
        const HistoryReading again = ParseHistory(HistoryFileHeader() + line);
        Check(again.damagedLines == 0 && again.entries.size() == 1 && FormatHistoryLine(again.entries[0]) == line);
        if (e.player.find('\r') == std::string::npos &&
            e.winner.find('\r') == std::string::npos && e.cardSet.find('\r') == std::string::npos &&
            e.when.find('\r') == std::string::npos)
            Check(again.entries[0] == e);
    }
    if (!reading.entries.empty()) {
        HistoryFilter filter;
        filter.player = reading.entries.front().player;
        const HistorySummary summary = SummariseHistory(reading.entries, filter);
        Check(summary.results.won <= summary.results.Finished());
        Check(summary.winRate >= 0 && summary.winRate <= 1);
        Check(summary.longestWinStreak <= summary.results.won);
        Check(summary.rollingRate.size() == summary.finishedWon.size());
    }
    return 0;
}
