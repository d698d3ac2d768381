// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of keeping the game in progress after a command: capturing it,
// writing it as text, and the file written beside the old one, flushed and
// renamed. The game is one of 15 rounds with memos in every player's notes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "PlayedGame.h"
#include "saving/GameCapture.h"
#include "saving/SaveFile.h"
#include "saving/SaveFormat.h"

namespace {

void MidGame() {
    DealAndStart(11, 2, 1);
    PlayedScreen screen;
    while (Game.Round < 15 && !IsGameOver()) PlayOneTurn(screen);
}

void BM_CaptureAndFormat(benchmark::State& state) {
    MidGame();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = FormatSavedGame(CaptureGame());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CaptureAndFormat);

void BM_WholeSave(benchmark::State& state) {
    MidGame();
    char dir[] = "/tmp/vestrel-save-bench.XXXXXX";
    const std::string path = std::string(mkdtemp(dir)) + "/vestrel.sav";
    for (auto _ : state) benchmark::DoNotOptimize(WriteFileSafely(path, FormatSavedGame(CaptureGame())));
    RemoveSavedFile(path);
}
BENCHMARK(BM_WholeSave)->Unit(benchmark::kMicrosecond);

// The write alone under each flush the game uses: 0 nothing flushed (a step,
// were steps left unflushed), 1 the file (an answer, a command, a step), 2 the
// file and its folder (a turn passed, a deal). Wall time: the flushes wait
// for the disk, not the processor.
void BM_WriteByFlush(benchmark::State& state) {
    MidGame();
    char dir[] = "/tmp/vestrel-save-bench.XXXXXX";
    const std::string path = std::string(mkdtemp(dir)) + "/vestrel.sav";
    const std::string text = FormatSavedGame(CaptureGame());
    SafeWriteOptions options;
    options.flushFile = state.range(0) >= 1;
    options.flushFolder = state.range(0) >= 2;
    for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically(path, text, options));
    RemoveSavedFile(path);
}
BENCHMARK(BM_WriteByFlush)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadAndCheck(benchmark::State& state) {
    MidGame();
    const std::string text = FormatSavedGame(CaptureGame());
    for (auto _ : state) {
        std::string why;
        benchmark::DoNotOptimize(ParseSavedGame(text, &why));
    }
}
BENCHMARK(BM_ReadAndCheck);

}  // namespace

BENCHMARK_MAIN();
