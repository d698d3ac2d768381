// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <vector>

// The board's fixed layout as far as the pictures need it: where the rooms lie
// and where their doors are, so a room picture can open its wall at the door.
inline constexpr int kBoardColumns = 39;
inline constexpr int kBoardRows = 24;
inline constexpr int kRoomCount = 9;
inline constexpr int kDoorCount = 10;
inline constexpr int kSquare = 16;

QPoint roomOrigin(int room);

struct Doorway {
    int column;  // 0..6 inside the room
    bool top;    // on the room's top edge, else its bottom edge
};
std::vector<Doorway> roomDoorways(int room);

QPoint doorMarkSquare(int door);
QPoint startSquare(int player);
int roomAt(int column, int row);  // -1 in a corridor
