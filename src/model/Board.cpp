// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Board.h"

#include <initializer_list>

#include "GameState.h"

// Rooms are tried in order and the first rectangle holding the square wins: (17, 8) lies in room
// 0, whose origin is (16, 7), since 16 <= 17 < 23 and 7 <= 8 < 17.
int16_t RoomAt(int16_t col, int16_t row) {
    for (int16_t room = 0; room < ROOM_COUNT; ++room) {
        const Square o = RoomOrigin(room);
        if (o.col <= col && col < o.col + ROOM_WIDTH && o.row <= row && row < o.row + ROOM_HEIGHT)
            return room;
    }
    return -1;
}

namespace {

int16_t HasFlag(int16_t col, int16_t row, int16_t flag) {
    // IsOnBoard is tested first, so cell is never indexed off the board.
    return IsOnBoard(col, row) && (Game.Board.cell[col][row] & flag) ? 1 : 0;
}

}  // namespace

int16_t IsRoom(int16_t col, int16_t row) { return HasFlag(col, row, ROOM); }
int16_t IsOccupied(int16_t col, int16_t row) { return HasFlag(col, row, OCCUPIED); }
int16_t IsDoor(int16_t col, int16_t row) { return HasFlag(col, row, DOOR); }

void SetOccupied(int16_t col, int16_t row, bool on) {
    if (!IsOnBoard(col, row)) return;
    int16_t& cell = Game.Board.cell[col][row];
    cell = static_cast<int16_t>(on ? (cell | OCCUPIED) : (cell & ~OCCUPIED));
}

void SetPieceOccupied(int16_t player, bool on) {
    if (player < 0 || player >= PLAYER_COUNT) return;
    SetOccupied(Game.Players[player].col, Game.Players[player].row, on);
}

void NewGameBoard() {
    for (PlayerRecord& player : Game.Players) {
        player.inGame = 1;
        player.room = -1;
        player.lastRoom = -1;
    }
    for (int16_t p : {1, 2, 0, 3}) {
        Game.Players[p].col = StartSquares[p].col;
        Game.Players[p].row = StartSquares[p].row;
    }
    // Every cell is zeroed before the rooms, doors and start squares are laid.
    Game.Board = BoardCells{};
    for (int16_t room = 0; room < ROOM_COUNT; ++room) {
        const Square o = RoomOrigin(room);
        for (int16_t c = 0; c < ROOM_WIDTH; ++c)
            for (int16_t r = 0; r < ROOM_HEIGHT; ++r) Game.Board.cell[o.col + c][o.row + r] = ROOM;
    }
    // |= keeps ROOM on a door square inside a room's rectangle, such as (19, 7) in room 0.
    for (const Square door : DoorSquares) Game.Board.cell[door.col][door.row] |= DOOR;
    // = replaces every flag on a start square with OCCUPIED alone.
    for (const Square start : StartSquares) Game.Board.cell[start.col][start.row] = OCCUPIED;
}

void UpdatePlayerRoom(int16_t player) {
    PlayerRecord& record = Game.Players[player];
    // RoomAt gives -1 when the square lies in no room's rectangle.
    record.room = RoomAt(record.col, record.row);
}
