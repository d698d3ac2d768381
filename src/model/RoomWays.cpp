// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoomWays.h"

#include <algorithm>
#include <array>
#include <deque>

#include "model/Cards.h"

namespace {

// Tried in this order, so equal ways always name the same first key.
constexpr std::array<StepDirection, 4> Keys{StepDirection::Left, StepDirection::Up, StepDirection::Right,
                                            StepDirection::Down};

// Breadth-first record of one square: steps is -1 until the square is reached, and first is the
// key of the walk's first step.
struct Reached {
    int16_t steps = -1;
    StepDirection first = StepDirection::Left;
};

}  // namespace

std::vector<RoomWay> WaysToRooms(Square from) {
    std::vector<RoomWay> ways;
    if (!IsOnBoard(from.col, from.row)) return ways;
    // Starting on a door means the move leaves that room, so reaching that room is not counted.
    const int16_t ownRoom = IsDoor(from.col, from.row) ? RoomAt(from.col, from.row) : int16_t{-1};
    Reached reached[BOARD_COLS][BOARD_ROWS];
    reached[from.col][from.row].steps = 0;
    std::array<int16_t, ROOM_COUNT> roomSteps;
    roomSteps.fill(-1);
    // Squares leave the queue in order of their step count, so the first time a square is reached
    // is by a shortest walk.
    std::deque<Square> queue{from};
    while (!queue.empty()) {
        const Square at = queue.front();
        queue.pop_front();
        const Reached here = reached[at.col][at.row];
        for (const StepDirection key : Keys) {
            const Square to = StepTarget(at, key);
            if (!IsOnBoard(to.col, to.row) || reached[to.col][to.row].steps >= 0) continue;
            // The second argument is true for an up or down step.
            if (!HumanStepAllowed(to, to.col == at.col)) continue;
            Reached& next = reached[to.col][to.row];
            next.steps = static_cast<int16_t>(here.steps + 1);
            // The first step records its own key and later squares inherit it. Because of the Keys
            // order, among equal walks the one starting Left, then Up, then Right wins.
            next.first = here.steps == 0 ? key : here.first;
            const int16_t room = RoomAt(to.col, to.row);
            // Only corridor squares are queued. A door ends the walk, so no path goes on through a
            // room.
            if (room < 0) {
                queue.push_back(to);
                continue;
            }
            // A door: the walk ends inside its room.
            if (room == ownRoom || roomSteps[room] >= 0) continue;
            // The first door reached is the nearest, so a room's other doors reached later are
            // ignored.
            roomSteps[room] = next.steps;
            ways.push_back({room, next.steps, next.first});
        }
    }
    // The sort is stable, so ties keep the order in which they were found.
    std::stable_sort(ways.begin(), ways.end(),
                     [](const RoomWay& a, const RoomWay& b) { return a.steps < b.steps; });
    return ways;
}

StepDirection ExitDirection(int16_t room) {
    const Square door = ExitDoor(room);
    const Square approach = DoorApproach[room + 1];
    // The key points from the door toward its approach square: an approach one row above the door
    // gives Up.
    if (approach.row < door.row) return StepDirection::Up;
    if (approach.row > door.row) return StepDirection::Down;
    return approach.col < door.col ? StepDirection::Left : StepDirection::Right;
}

Square WalkStart(Square piece) {
    // Off-board squares and doors are returned unchanged; a corridor square is returned too, since
    // RoomAt gives -1 there.
    if (!IsOnBoard(piece.col, piece.row) || IsDoor(piece.col, piece.row)) return piece;
    const int16_t room = RoomAt(piece.col, piece.row);
    return room >= 0 ? ExitDoor(room) : piece;
}
