// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A full repaint of the board into an offscreen bitmap, against one plain copy
// of a prebuilt board picture of the same size. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/board_paint_bench [--cards-dir=DIR]
// The card set starship.vtl is read from DIR, else from the folder the bench
// itself lies in, so a copied folder of the bench and its card set runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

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

// The folder of --cards-dir=DIR, taken out of the arguments; else the bench's own.
std::string CardsFolder(int* argc, char** argv) {
    constexpr const char* Option = "--cards-dir=";
    std::string folder;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp(argv[i], Option, std::strlen(Option)) == 0)
            folder = argv[i] + std::strlen(Option);
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    if (!folder.empty()) return folder;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(argv[0]) : self).parent_path().string();
}

void SetUpGame(const std::string& folder) {
    SetProgramFileNameForTesting(folder + "/vestrel");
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

// The target is made before the picture copied into it, as in FullRepaint
// (whose backdrop is made at its first paint). A plain copy is sensitive to
// where the two pictures lie: made the other way round here, the source and
// target rows were 4 KiB apart in memory and the copy took ten times as long.
void PrebuiltCopy(benchmark::State& state) {
    Offscreen target;
    Offscreen prebuilt;
    PaintBoard(prebuilt.dc, 0);
    for (auto _ : state) BitBlt(target.dc, 8, 0, BoardWidth, BoardHeight, prebuilt.dc, 8, 0, SRCCOPY);
}
BENCHMARK(PrebuiltCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string folder = CardsFolder(&argc, argv);
    SetUpGame(folder);
    if (!IsModuleHandle(CardSetModule)) {
        std::fprintf(stderr, "starship.vtl not found in %s (give its folder with --cards-dir=DIR)\n",
                     folder.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeKnowledgeLists();
    return 0;
}
