// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathToRoom.h"

#include <algorithm>
#include <queue>

namespace {

// A step's offsets and its arrow; its index in Steps is what cameBy stores for each reached
// square.
struct Step {
    int16_t dcol, drow;
    StepDirection direction;
};
// The order fixes which of several equally short walks is found: a square is claimed by the first
// direction to reach it, tried Left, Up, Right, Down.
constexpr Step Steps[] = {{-1, 0, StepDirection::Left},
                          {0, -1, StepDirection::Up},
                          {1, 0, StepDirection::Right},
                          {0, 1, StepDirection::Down}};

}  // namespace

std::vector<StepDirection> PathToRoom(Square from, const bool (&wanted)[ROOM_COUNT]) {
    // Breadth first over the board; each square remembers the step that reached it.
    int cameBy[BOARD_COLS][BOARD_ROWS];
    // -1 marks a square not yet reached.
    for (auto& column : cameBy) std::fill(std::begin(column), std::end(column), -1);
    if (!IsOnBoard(from.col, from.row)) return {};
    std::queue<Square> open;
    open.push(from);
    // 4 marks the start as reached apart from the step indices 0 to 3; the walk back stops at the
    // start, so it is never used to index Steps.
    cameBy[from.col][from.row] = 4;
    while (!open.empty()) {
        const Square at = open.front();
        open.pop();
        // A start on a room square is expanded like a corridor square, not taken as the end of the
        // walk.
        const bool onRoomSquare = IsRoom(at.col, at.row) != 0;
        if (onRoomSquare && !(at == from)) {
            const int16_t room = RoomAt(at.col, at.row);
            // A room with a negative number or not wanted ends the search along this branch.
            if (room >= 0 && wanted[room]) {
                std::vector<StepDirection> path;
                for (Square s = at; !(s == from);) {
                    const Step& step = Steps[cameBy[s.col][s.row]];
                    path.push_back(step.direction);
                    // Each step is undone by subtracting its offsets: a square reached by Right
                    // (index 2) at (5, 3) leads back to (4, 3).
                    s = {static_cast<int16_t>(s.col - step.dcol), static_cast<int16_t>(s.row - step.drow)};
                }
                std::reverse(path.begin(), path.end());
                return path;
            }
            continue;  // a door of another room ends a move: no way through it
        }
        for (int i = 0; i < 4; ++i) {
            const Square to{static_cast<int16_t>(at.col + Steps[i].dcol), static_cast<int16_t>(at.row + Steps[i].drow)};
            // The first visit wins; breadth first, that visit is along a shortest walk.
            if (!IsOnBoard(to.col, to.row) || cameBy[to.col][to.row] != -1) continue;
            // The rule is told whether the step is vertical.
            if (!HumanStepAllowed(to, Steps[i].drow != 0)) continue;
            cameBy[to.col][to.row] = i;
            open.push(to);
        }
    }
    // The queue ran out without reaching a wanted room.
    return {};
}
