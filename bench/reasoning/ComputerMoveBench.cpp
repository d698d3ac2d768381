// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one computer move from each start square and out of each room,
// with the other pieces on their start squares and the dice running on.
#include <benchmark/benchmark.h>

#include <string>

#include "model/Deal.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "reasoning/ComputerMove.h"

namespace {

constexpr int16_t P = 1;

// Starts 0..3 are the four start squares; 4..12 the exit doors of rooms 0..8.
Square StartOf(int64_t start) {
    return start < PLAYER_COUNT ? StartSquares[start] : ExitDoor(static_cast<int16_t>(start - PLAYER_COUNT));
}

void BM_ComputerMove(benchmark::State& state) {
    ResetGameState();
    Game.UseMotives = 1;
    NewGameBoard();
    SetFixedSeed(23);
    NewDeal();
    const Square start = StartOf(state.range(0));
    Game.Board.cell[StartSquares[P].col][StartSquares[P].row] &= static_cast<int16_t>(~OCCUPIED);
    Game.Board.cell[start.col][start.row] &= static_cast<int16_t>(~OCCUPIED);
    SeedGameRandom(5);
    for (auto _ : state) {
        Game.Players[P].col = start.col;
        Game.Players[P].row = start.row;
        ComputerMove(P);
        benchmark::DoNotOptimize(Game.Players[P]);
    }
    state.SetLabel(state.range(0) < PLAYER_COUNT ? "start square " + std::to_string(state.range(0))
                                                 : "room " + std::to_string(state.range(0) - PLAYER_COUNT));
    FreeKnowledgeLists();
}
BENCHMARK(BM_ComputerMove)->DenseRange(0, PLAYER_COUNT + ROOM_COUNT - 1);

}  // namespace
