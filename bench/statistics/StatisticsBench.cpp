// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What opening the Statistics window costs over a history of 100,000 games:
// the text parsed and summarised; the window's first frame, painted while
// the history is read; and the whole window read, built and painted once.
// Beside them one pass over the same bytes (a copy of the text). Run
// offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/statistics_bench
// The window should be up within a screen refresh or two (16-33 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "history/HistorySummary.h"
#include "statistics/StatisticsWindow.h"

namespace {

constexpr int GAMES = 100000;

// A plausible history: one main player and two others, every level, games
// won more often as the player learns; the same text every run.
std::string MakeHistory(int games) {
    std::string text = HistoryFileHeader();
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    const char* players[] = {"Ada", "Ada", "Ada", "Bob, the second", "Cy"};
    for (int i = 0; i < games; ++i) {
        GameHistoryEntry e;
        char when[32];
        std::snprintf(when, sizeof when, "2026-%02d-%02dT%02d:%02d:00+01:00", 1 + i / 9000 % 12,
                      1 + i / 300 % 28, i / 12 % 24, i % 60);
        e.when = when;
        e.player = players[next(5)];
        e.level = static_cast<int>(next(3));
        e.motives = next(2) == 1;
        e.cardSet = "starship.vtl";
        const unsigned roll = next(100);
        e.outcome = roll < 40u + static_cast<unsigned>(20 * i / games) ? GameOutcome::Won
                    : roll < 80                                        ? GameOutcome::LostToComputer
                    : roll < 94                                        ? GameOutcome::WrongAccusation
                                                                       : GameOutcome::Abandoned;
        e.rounds = 6 + static_cast<int>(next(20));
        e.winner = e.outcome == GameOutcome::Won              ? e.player
                   : e.outcome == GameOutcome::LostToComputer ? "Commander Rask"
                                                              : "";
        e.suggestions = static_cast<int>(next(12));
        e.hints = static_cast<int>(next(3));
        text += FormatHistoryLine(e);
    }
    return text;
}

const std::string& History() {
    static const std::string text = MakeHistory(GAMES);
    return text;
}

// The yardstick: the same bytes copied once.
void BM_CopyHistoryText(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = History();
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["bytes"] = static_cast<double>(History().size());
}
BENCHMARK(BM_CopyHistoryText)->Unit(benchmark::kMillisecond);

// What the window does with the text before it draws: parse, list the
// players, summarise for one.
void BM_ParseAndSummarise(benchmark::State& state) {
    for (auto _ : state) {
        const HistoryReading reading = ParseHistory(History());
        benchmark::DoNotOptimize(HistoryPlayers(reading.entries).size());
        benchmark::DoNotOptimize(SummariseHistory(reading.entries, {"Ada", -1, MotivesFilter::Any}).winRate);
    }
}
BENCHMARK(BM_ParseAndSummarise)->Unit(benchmark::kMillisecond);

// The parse alone: most of the work above.
void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ParseHistory(History()).entries.size());
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// Summarising again when a choice changes, the entries read already.
void BM_SummariseOnly(benchmark::State& state) {
    const HistoryReading reading = ParseHistory(History());
    for (auto _ : state)
        benchmark::DoNotOptimize(SummariseHistory(reading.entries, {"Ada", 1, MotivesFilter::With}).winRate);
}
BENCHMARK(BM_SummariseOnly)->Unit(benchmark::kMillisecond);

// The window as it first shows: its choosers and "Reading..." painted, the
// history still being read. Closing (which waits for the reading) is not
// counted.
void BM_OpenWindowFirstFrame(benchmark::State& state) {
    const std::string path = "/tmp/vestrel-statistics-bench.csv";
    std::ofstream(path, std::ios::binary) << History();
    for (auto _ : state) {
        OpenStatisticsWindowOf(nullptr, path, "Ada");
        benchmark::DoNotOptimize(StatisticsWindowImage(false).width());
        state.PauseTiming();
        CloseStatisticsWindow();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole window: the file read, the charts built, laid out and painted
// once. Closing is not counted.
void BM_OpenAndPaintWindow(benchmark::State& state) {
    const std::string path = "/tmp/vestrel-statistics-bench.csv";
    std::ofstream(path, std::ios::binary) << History();
    for (auto _ : state) {
        OpenStatisticsWindowOf(nullptr, path, "Ada");
        benchmark::DoNotOptimize(StatisticsWindowImage().width());
        state.PauseTiming();
        CloseStatisticsWindow();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenAndPaintWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
