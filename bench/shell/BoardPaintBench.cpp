// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A full repaint of the board into an offscreen bitmap, against one plain copy
// of a prebuilt board picture of the same size. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/board_paint_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "model/Deal.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "platform/Testing.h"
#include "platform/Windows.h"
#include "shell/BoardView.h"
#include "shell/MainWindow.h"

namespace {

constexpr int BoardWidth = 624;
constexpr int BoardHeight = 384;

struct Offscreen {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, BoardWidth + 8, BoardHeight);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ~Offscreen() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }
};

void SetUpGame() {
    SetProgramFileNameForTesting(std::string(VESTREL_RUN_DIR) + "/vestrel");
    CardSetModule = LoadLibrary("starship.vtl");
    ResetGameState();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) Game.Players[p].piece = static_cast<int16_t>(PIECE_RED + p);
    NewGameBoard();
    SetFixedSeed(1);
    NewDeal();
}

void FullRepaint(benchmark::State& state) {
    Offscreen target;
    for (auto _ : state) PaintBoard(target.dc, 0);
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

void PrebuiltCopy(benchmark::State& state) {
    Offscreen prebuilt;
    PaintBoard(prebuilt.dc, 0);
    Offscreen target;
    for (auto _ : state) BitBlt(target.dc, 8, 0, BoardWidth, BoardHeight, prebuilt.dc, 8, 0, SRCCOPY);
}
BENCHMARK(PrebuiltCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpGame();
    if (!IsModuleHandle(CardSetModule)) {
        std::fprintf(stderr, "starship.vtl not found in %s\n", VESTREL_RUN_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeKnowledgeLists();
    return 0;
}
