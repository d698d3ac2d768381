// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine work of one computer turn, averaged over whole self-played games:
// the decision to accuse, the move, the suggestion's card choices and what
// every player records from the answers. No window, no rule checks.
#include <benchmark/benchmark.h>

#include "SelfPlay.h"
#include "model/GameRandom.h"
#include "model/GameState.h"

namespace {

void BM_ComputerTurn(benchmark::State& state) {
    ResetGameState();
    Game.Level = static_cast<int16_t>(state.range(0));
    Game.UseMotives = static_cast<int16_t>(state.range(1));
    SeedGameRandom(99);
    long turns = 0;
    for (auto _ : state) {
        const SelfPlayResult r = PlaySelfGame(500, false);
        turns += r.turns;
    }
    // Seconds per turn (printed with its unit, e.g. 213ns).
    state.counters["per_turn"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("level " + std::to_string(state.range(0)) + (state.range(1) ? ", motives" : ""));
    FreeKnowledgeLists();
}
BENCHMARK(BM_ComputerTurn)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
