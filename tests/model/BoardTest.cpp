// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "model/Board.h"
#include "model/GameState.h"

namespace {

// The board as the rule book draws it: digit = room, D = door, S = start, . = corridor.
const char* const ExpectedBoard[BOARD_ROWS] = {
    "5555555..S...................S..7777777",  // 0
    "5555555.1111111.........3333333.7777777",  // 1
    "5555555.1111111.........3333333.7777777",  // 2
    "5555555.1111111.........3333333.7777777",  // 3
    "5555555.1111111.........3333333.7777777",  // 4
    "5555555.1111111.........3333333.7777777",  // 5
    "5555555.1111111.........3333333.7777777",  // 6
    "5555555.1111111.000D000.3333333.7777777",  // 7
    "5555555.1111111.0000000.3333333.7777777",  // 8
    "5555D55.1111111.0000000.3333333.7777D77",  // 9
    "........11111D1.0000000.33333D3........",  // 10
    "................0000000................",  // 11
    "................0000000................",  // 12
    "........2D22222.0000000.4D44444........",  // 13
    "66D6666.2222222.0000000.4444444.88D8888",  // 14
    "6666666.2222222.0000000.4444444.8888888",  // 15
    "6666666.2222222.000D000.4444444.8888888",  // 16
    "6666666.2222222.........4444444.8888888",  // 17
    "6666666.2222222.........4444444.8888888",  // 18
    "6666666.2222222.........4444444.8888888",  // 19
    "6666666.2222222.........4444444.8888888",  // 20
    "6666666.2222222.........4444444.8888888",  // 21
    "6666666.2222222.........4444444.8888888",  // 22
    "6666666..S...................S..8888888",  // 23
};

// Each board test starts from a reset game state and a freshly built board.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        NewGameBoard();
    }
};

// Compares each square with the drawing and counts the kinds. 306 corridor and 630 room squares
// make 24 rows by 39 columns.
TEST_F(BoardTest, NewBoardMatchesTheDrawnBoardSquareBySquare) {
    int corridors = 0, rooms = 0, doors = 0, starts = 0;
    for (int16_t row = 0; row < BOARD_ROWS; ++row) {
        ASSERT_EQ(std::string(ExpectedBoard[row]).size(), size_t(BOARD_COLS));
        for (int16_t col = 0; col < BOARD_COLS; ++col) {
            const char ch = ExpectedBoard[row][col];
            // The board is indexed column first, then row.
            const int16_t cell = Game.Board.cell[col][row];
            SCOPED_TRACE(testing::Message() << "square (" << col << ", " << row << ")");
            if (ch == '.') {
                EXPECT_EQ(cell, 0);
                EXPECT_EQ(RoomAt(col, row), -1);
                ++corridors;
            } else if (ch == 'S') {
                EXPECT_EQ(cell, OCCUPIED);
                EXPECT_EQ(RoomAt(col, row), -1);
                ++corridors;
                ++starts;
            } else if (ch == 'D') {
                // A door square carries both flags. Its room number is not in the drawing, so the
                // test only checks that it has a room.
                EXPECT_EQ(cell, ROOM | DOOR);
                EXPECT_NE(RoomAt(col, row), -1);
                ++rooms;
                ++doors;
            } else {
                EXPECT_EQ(cell, ROOM);
                EXPECT_EQ(RoomAt(col, row), ch - '0');
                ++rooms;
            }
            // The Is functions answer 1 or 0 rather than any nonzero value.
            EXPECT_EQ(IsRoom(col, row), ch != '.' && ch != 'S' ? 1 : 0);
            EXPECT_EQ(IsDoor(col, row), ch == 'D' ? 1 : 0);
            EXPECT_EQ(IsOccupied(col, row), ch == 'S' ? 1 : 0);
        }
    }
    EXPECT_EQ(corridors, 306);
    EXPECT_EQ(rooms, 630);
    EXPECT_EQ(doors, 10);
    EXPECT_EQ(starts, 4);
}

// Stale positions, rooms and absence are set first, to show that NewGameBoard resets them all.
TEST_F(BoardTest, NewBoardPutsPlayersOnStartSquaresInNoRoom) {
    Game.Players[2].inGame = 0;
    Game.Players[1].room = 4;
    Game.Players[3].lastRoom = 7;
    Game.Players[0].piece = 33;
    Game.Players[0].character = 4;
    NewGameBoard();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        EXPECT_EQ((Square{Game.Players[p].col, Game.Players[p].row}), StartSquares[p]);
        EXPECT_EQ(Game.Players[p].inGame, 1);
        EXPECT_EQ(Game.Players[p].room, -1);
        EXPECT_EQ(Game.Players[p].lastRoom, -1);
    }
    EXPECT_EQ(Game.Players[0].piece, 33);  // pieces and characters are not the board's business
    EXPECT_EQ(Game.Players[0].character, 4);
    // These raw values pin the cell encoding: a start square, a door, a room square and a
    // corridor.
    EXPECT_EQ(Game.Board.cell[9][0], 1);
    EXPECT_EQ(Game.Board.cell[19][7], 6);
    EXPECT_EQ(Game.Board.cell[16][7], 4);
    EXPECT_EQ(Game.Board.cell[15][11], 0);
}

// Squares outside the 39 by 24 board, such as column -1 or 39 and row -1 or 24, lie in no room.
TEST(BoardGeometry, RoomAtExitDoorsAndPlaces) {
    struct {
        int16_t col, row, room;
    } const cases[] = {{22, 16, 0}, {23, 16, -1}, {0, 23, 6},  {38, 0, 7},  {7, 12, -1},
                       {-1, 0, -1}, {39, 0, -1},  {0, -1, -1}, {0, 24, -1}, {16, 7, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoomAt(c.col, c.row), c.room) << c.col << "," << c.row;

    // Room 0 has doors at (19, 7) and (19, 16), and it is left by the one at (19, 16).
    EXPECT_EQ(ExitDoor(0), (Square{19, 16}));
    EXPECT_EQ(ExitDoor(5), (Square{4, 9}));
    for (int16_t room = 0; room < ROOM_COUNT; ++room) {
        const Square exit = ExitDoor(room);
        EXPECT_EQ(RoomAt(exit.col, exit.row), room);
    }
    // Every door square lies in its room and every approach square lies in the corridor. The
    // origins table is checked only from door 1 onward.
    for (int16_t d = 0; d < DOOR_COUNT; ++d) {
        EXPECT_EQ(RoomAt(DoorSquares[d].col, DoorSquares[d].row), RoomOfDoor(d));
        EXPECT_EQ(RoomAt(DoorApproach[d].col, DoorApproach[d].row), -1);
        if (d >= 1) {
            EXPECT_EQ(RoomOrigins[d], RoomOrigin(RoomOfDoor(d)));
        }
    }
    // In room 3 the places run along row 2: player p at column 26 + p, and the human's own place
    // at column 25.
    EXPECT_EQ(PlayerRoomPlace(3, 1), (Square{27, 2}));
    EXPECT_EQ(PlayerRoomPlace(3, 3), (Square{29, 2}));
    EXPECT_EQ(HumanRoomPlace(3), (Square{25, 2}));
    EXPECT_EQ(PlayerRoomPlace(3, 0), (Square{26, 2}));  // the human summoned
}

// The room follows the piece's square. (25, 13) is a door of room 4, and one row up is corridor.
TEST(BoardGeometry, UpdatePlayerRoomReadsThePieceSquare) {
    ResetGameState();
    NewGameBoard();
    Game.Players[2].col = 25;
    Game.Players[2].row = 13;
    UpdatePlayerRoom(2);
    EXPECT_EQ(Game.Players[2].room, 4);
    Game.Players[2].row = 12;
    UpdatePlayerRoom(2);
    EXPECT_EQ(Game.Players[2].room, -1);
}

// Card indices are zero-based and card numbers one-based. Suspects are 0 to 5, weapons 6 to 11,
// motives 12 to 17 and rooms 18 to 26. Without motives, the walk skips category 2.
TEST(Cards, NumbersNamesAndCategories) {
    EXPECT_EQ(CardNumber(18), 19);
    EXPECT_EQ(CategoryOfCard(CardIndexOfNumber(19)), CardCategory::Room);
    EXPECT_EQ(IndexInCategory(18), 0);
    EXPECT_EQ(IndexInCategory(11), 5);
    EXPECT_EQ(CategoryOfCard(12), CardCategory::Motive);
    for (bool motives : {false, true}) {
        std::string walked;
        ForEachCategory(motives, [&](CardCategory c, int16_t first, int16_t count) {
            walked += std::to_string(static_cast<int>(c)) + ":" + std::to_string(first) + "+" + std::to_string(count) + " ";
        });
        EXPECT_EQ(walked, motives ? "0:0+6 1:6+6 2:12+6 3:18+9 " : "0:0+6 1:6+6 3:18+9 ");
    }
}

// After a reset, every register of the suggestion and the solution reads -1, and no knowledge list
// exists.
TEST(GameStateStart, RegistersStartUnchosen) {
    ResetGameState();
    for (int16_t v : {Game.Suggestion.suspect, Game.Suggestion.weapon, Game.Suggestion.motive,
                      Game.Suggestion.room, Game.Solution.suspect, Game.Solution.weapon,
                      Game.Solution.motive, Game.Solution.room})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(Game.KnowledgeHeads[0], nullptr);
}

}  // namespace
