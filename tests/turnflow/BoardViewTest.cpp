// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted board, read back from the window's pixels.
#include "GameWindowFixture.h"

namespace {

const QColor Tile(200, 200, 180);  // the fixture card set's corridor tile
const QColor PieceColours[4] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};

QColor RoomColour(int room) { return QColor((19 + room) * 9, 100, 200); }
QColor Centre(const QImage& image, int col, int row) {
    return image.pixelColor(8 + 16 * col + 8, 16 * row + 8);
}
// A piece's own colour, left of the number drawn over its middle.
QColor PieceColour(const QImage& image, int col, int row) {
    return image.pixelColor(8 + 16 * col + 1, 16 * row + 8);
}

// A door arrow covers the centres of its door square and its approach square.
bool IsDoorMarkSquare(int col, int row) {
    for (Square mark : DoorMarks)
        if (mark.col == col && (mark.row == row || mark.row + 1 == row)) return true;
    return false;
}

TEST_F(GameWindow, NewGameBoardShowsTilesRoomsAndPiecesWhereTheyBelong) {
    const QImage image = Board();
    int tiles = 0;
    for (int16_t col = 0; col < BOARD_COLS; ++col) {
        for (int16_t row = 0; row < BOARD_ROWS; ++row) {
            if (IsDoorMarkSquare(col, row)) continue;  // the arrow covers the centre there
            const QColor c = Centre(image, col, row);
            const int16_t room = RoomAt(col, row);
            SCOPED_TRACE(testing::Message() << "square " << col << "," << row);
            if (room >= 0) {
                EXPECT_EQ(c, RoomColour(room));
            } else if (Game.Board.cell[col][row] == 0) {
                EXPECT_EQ(c, Tile);
                ++tiles;
            }
        }
    }
    // 302 free corridor squares less the ten approach squares under door arrows.
    EXPECT_EQ(tiles, 302 - 10);
    for (int16_t p = 0; p < PLAYER_COUNT; ++p)
        EXPECT_EQ(PieceColour(image, StartSquares[p].col, StartSquares[p].row), PieceColours[p])
            << "player " << p;
}

TEST_F(GameWindow, DoorArrowOfDoorZeroStraddlesRowsSixAndSeven) {
    const QImage image = Board();
    int white = 0;
    for (int y = 106; y < 118; ++y)
        for (int x = 313; x < 327; ++x) white += image.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 12);  // a 2-pixel arrow with two heads
    // Black pixels of the arrow leave the board: the tile shows beside it, the room below.
    EXPECT_EQ(image.pixelColor(313, 100), Tile);
    EXPECT_EQ(image.pixelColor(313, 117), RoomColour(0));
}

TEST_F(GameWindow, MoveMarkerShowsOnlyWhileTheHumansMoveIsOpen) {
    const int x = 8 + 16 * 9 + 7, y = 7;  // on the plus sign over the human's start square
    EXPECT_NE(Board().pixelColor(x, y), QColor(Qt::white));
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    ASSERT_EQ(Game.Moving, 1);
    EXPECT_EQ(Board().pixelColor(x, y), QColor(Qt::white));
    Command(CMD_DONE);  // ends the move, then the computers play
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_NE(Board().pixelColor(x, y), QColor(Qt::white));
}

TEST_F(GameWindow, PlayerOutOfTheGameStaysOnTheBoard) {
    Game.Players[2].inGame = 0;
    EXPECT_EQ(PieceColour(Board(), StartSquares[2].col, StartSquares[2].row), PieceColours[2]);
}

}  // namespace
