// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardGeometry.h"

namespace {
// Indexed by room 0..8, in board squares. roomAt takes each room to span 7 columns and 10 rows
// from its origin.
const QPoint kOrigins[kRoomCount] = {{16, 7}, {8, 1},  {8, 13}, {24, 1}, {24, 13},
                                     {0, 0},  {0, 14}, {32, 0}, {32, 14}};
// Indexed by door. A door's mark square is its door square or the square one row above it; for
// example, door 0 has door square (19, 7) and mark square (19, 6).
const QPoint kDoorSquares[kDoorCount] = {{19, 7},  {19, 16}, {13, 10}, {9, 13}, {29, 10},
                                         {25, 13}, {4, 9},   {2, 14},  {36, 9}, {34, 14}};
const QPoint kDoorMarks[kDoorCount] = {{19, 6},  {19, 16}, {13, 10}, {9, 12}, {29, 10},
                                       {25, 12}, {4, 9},   {2, 13},  {36, 9}, {34, 13}};
const QPoint kStarts[4] = {{9, 0}, {29, 0}, {29, 23}, {9, 23}};

// Doors 0 and 1 both belong to room 0, and each later door d belongs to room d − 1, so door 9 is
// room 8's.
int roomOfDoor(int door) { return door <= 1 ? 0 : door - 1; }
}  // namespace

QPoint roomOrigin(int room) { return kOrigins[room]; }

std::vector<Doorway> roomDoorways(int room) {
    std::vector<Doorway> doorways;
    for (int door = 0; door < kDoorCount; ++door) {
        if (roomOfDoor(door) != room) continue;
        const QPoint square = kDoorSquares[door];
        // The column is taken relative to the room's origin, and the door counts as top only when
        // it lies on the origin row. For example, door 0 at (19, 7) in room 0 at (16, 7) gives
        // column 3, top. Door 1 at (19, 16) gives column 3, bottom.
        doorways.push_back({square.x() - kOrigins[room].x(), square.y() == kOrigins[room].y()});
    }
    return doorways;
}

QPoint doorMarkSquare(int door) { return kDoorMarks[door]; }
QPoint startSquare(int player) { return kStarts[player]; }

// Returns the first room whose 7 × 10 rectangle holds the square. The other lookups expect indices
// inside their tables.
int roomAt(int column, int row) {
    for (int room = 0; room < kRoomCount; ++room) {
        const QPoint o = kOrigins[room];
        if (column >= o.x() && column < o.x() + 7 && row >= o.y() && row < o.y() + 10) return room;
    }
    return -1;
}
