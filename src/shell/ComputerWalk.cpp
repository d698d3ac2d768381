// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerWalk.h"

#include <string>

#include "GameNews.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/InputObserver.h"
#include "platform/MessageWait.h"
#include "platform/Windows.h"
#include "services/BoardPixels.h"
#include "services/Settings.h"

namespace {

// The one walk being drawn. The board painting reads it through CurrentWalk, and seat -1 means no
// walk is running.
WalkOnBoard Walk;

// The old square and the new one are both invalidated, and UpdateWindow paints them at once, so
// each step is drawn before the next wait.
void DrawWalkAt(HWND window, Square square) {
    InvalidateSquare(window, Walk.at.col, Walk.at.row);
    Walk.at = square;
    InvalidateSquare(window, square.col, square.row);
    UpdateWindow(window);
}

void ShowRoll(int16_t computer, int16_t roll) {
    const std::string text = Fill(Tr("{player} rolled {roll}"),
                                  {{"player", SeatedPlayer(computer)}, {"roll", std::to_string(roll)}});
    ShowNews(text.c_str());
}

}  // namespace

const WalkOnBoard& CurrentWalk() { return Walk; }

void ShowComputerWalk(HWND window, int16_t computer, const std::vector<Square>& walk, int16_t roll) {
    // A walk needs at least two squares to take a step.
    if (!AnimateComputerMoves || walk.size() < 2 || !IsWindow(window)) return;
    ShowRoll(computer, roll);
    // The piece leaves the square the game has it on for the start of its walk.
    InvalidatePiece(window, computer);
    Walk = {computer, walk.front(), 0, walk.size()};
    DrawWalkAt(window, walk.front());
    // A key or a click ends the waits: WaitMessages returns false and the loop stops at the
    // current square.
    const int token = AddInputObserver([] {
        EndMessageWaits();
        return true;  // the press only finishes the walk
    });
    for (size_t i = 1; i < walk.size(); ++i) {
        // For a walk of 4 squares this makes three steps, 50 ms apart.
        if (!WaitMessages(WALK_STEP_MS) || !IsWindow(window)) break;
        Walk.step = i;
        DrawWalkAt(window, walk[i]);
    }
    RemoveInputObserver(token);
    const Square last = Walk.at;
    // Resetting Walk sets seat back to -1, so the next paint draws the piece where the game holds
    // it.
    Walk = {};
    if (!IsWindow(window)) return;
    // The last square drawn can differ from the piece's real square when the walk was cut short,
    // so both are repainted.
    InvalidateSquare(window, last.col, last.row);
    InvalidatePiece(window, computer);
    UpdateWindow(window);
}
