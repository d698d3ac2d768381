// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 39 x 24 board, its flag words and the fixed geometry of rooms and doors.
#include <cstdint>

inline constexpr int16_t BOARD_COLS = 39;
inline constexpr int16_t BOARD_ROWS = 24;
inline constexpr int16_t ROOM_WIDTH = 7;
inline constexpr int16_t ROOM_HEIGHT = 10;
inline constexpr int16_t DOOR_COUNT = 10;
inline constexpr int16_t PLAYER_COUNT = 4;

constexpr bool IsPlayer(int16_t player) { return player >= 0 && player < PLAYER_COUNT; }

inline constexpr int16_t OCCUPIED = 1;
inline constexpr int16_t DOOR = 2;
inline constexpr int16_t ROOM = 4;

struct Square {
    int16_t col;
    int16_t row;
    friend constexpr bool operator==(Square, Square) = default;
};

struct BoardCells {
    int16_t cell[BOARD_COLS][BOARD_ROWS];
};

// Entry 0 is unused; room r has its origin at entry r + 1, so entry d is the
// origin of the room of door d for every door d >= 1.
inline constexpr Square RoomOrigins[10] = {{0, 0},  {16, 7}, {8, 1},  {8, 13}, {24, 1},
                                           {24, 13}, {0, 0},  {0, 14}, {32, 0}, {32, 14}};

inline constexpr Square DoorSquares[DOOR_COUNT] = {{19, 7}, {19, 16}, {13, 10}, {9, 13}, {29, 10},
                                                   {25, 13}, {4, 9},  {2, 14},  {36, 9}, {34, 14}};
inline constexpr Square DoorApproach[DOOR_COUNT] = {{19, 6}, {19, 17}, {13, 11}, {9, 12}, {29, 11},
                                                    {25, 12}, {4, 10}, {2, 13},  {36, 10}, {34, 13}};
// The upper of the door square and its approach: the door arrow straddles the two.
inline constexpr Square DoorMarks[DOOR_COUNT] = {{19, 6}, {19, 16}, {13, 10}, {9, 12}, {29, 10},
                                                 {25, 12}, {4, 9},  {2, 13},  {36, 9}, {34, 13}};

inline constexpr Square StartSquares[PLAYER_COUNT] = {{9, 0}, {29, 0}, {29, 23}, {9, 23}};

// The room a door leads into.
constexpr int16_t RoomOfDoor(int16_t door) { return door <= 1 ? 0 : static_cast<int16_t>(door - 1); }

constexpr Square RoomOrigin(int16_t room) { return RoomOrigins[room + 1]; }

// The square a piece leaving room r is put on: the door square of door r + 1
// (room 0 leaves by its bottom door).
constexpr Square ExitDoor(int16_t room) { return DoorSquares[room + 1]; }

// Where a piece stands inside a room.
constexpr Square HumanRoomPlace(int16_t room) {
    Square o = RoomOrigin(room);
    return {static_cast<int16_t>(o.col + 1), static_cast<int16_t>(o.row + 1)};
}
// Computer player k entering by its own move, and any player k summoned by a
// suggestion (the human summoned stands at ox + 2).
constexpr Square PlayerRoomPlace(int16_t room, int16_t player) {
    Square o = RoomOrigin(room);
    return {static_cast<int16_t>(o.col + player + 2), static_cast<int16_t>(o.row + 1)};
}

constexpr bool IsOnBoard(int col, int row) {
    return col >= 0 && col < BOARD_COLS && row >= 0 && row < BOARD_ROWS;
}

// Room 0..8 whose rectangle holds the square, else -1. Any square, on the board or not.
int16_t RoomAt(int16_t col, int16_t row);

// Square predicates: 1 when the flag is set, 0 when not or off the board.
int16_t IsRoom(int16_t col, int16_t row);
int16_t IsOccupied(int16_t col, int16_t row);
int16_t IsDoor(int16_t col, int16_t row);

// Sets or clears OCCUPIED on a square; off the board nothing happens.
void SetOccupied(int16_t col, int16_t row, bool on);
// The same for the square where player p's piece stands.
void SetPieceOccupied(int16_t player, bool on);

// Pieces to their start squares, every player in the game and in no room,
// and the board flags rebuilt.
void NewGameBoard();

// Refresh the stored room of player p from its piece's square.
void UpdatePlayerRoom(int16_t player);
