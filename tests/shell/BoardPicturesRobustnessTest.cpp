// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board drawn from a card set with odd pictures: a piece of the wrong
// size stays inside its square, a corridor tile that cannot be decoded is
// drawn as a marked blank tile, and standard error names both.
#include <map>
#include <string>

#include "../turnflow/GameWindowFixture.h"
#include "model/Board.h"
#include "services/BoardPixels.h"
#include "modules/ModuleLoading.h"

namespace {

using BoardPictures = GameWindow;

TEST_F(BoardPictures, OddPicturesStayInTheirSquaresAndAreNamed) {
    std::map<std::string, QByteArray> files;
    for (int n = 1; n <= 27; ++n) files[std::to_string(n) + ".png"] = SolidPng(112, 160, Qt::darkGray);
    for (int n = 31; n <= 34; ++n) files[std::to_string(n) + ".png"] = SolidPng(24, 24, Qt::red);
    const QByteArray tile = SolidPng(16, 16, Qt::white);
    files["SQUARE.png"] = tile.left(tile.indexOf("IDAT") + 12);  // its picture data cut short
    ASSERT_TRUE(WriteZip(dir.path() + "/odd.vtl", files));

    ::testing::internal::CaptureStderr();
    HINSTANCE odd = LoadCardSetModule("odd.vtl");
    ASSERT_TRUE(IsModuleHandle(odd));
    HINSTANCE own = CardSetModule;
    CardSetModule = odd;
    const QImage board = Board();
    CardSetModule = own;
    ReleaseModule(odd);
    Board();
    const std::string said = ::testing::internal::GetCapturedStderr();

    const PlayerRecord& human = Game.Players[0];
    const int x = BOARD_LEFT + SQUARE_SIZE * human.col;
    const int y = SQUARE_SIZE * human.row;
    EXPECT_EQ(board.pixelColor(x + 15, y + 15), QColor(Qt::red)) << "the piece fills its square";
    EXPECT_NE(board.pixelColor(x + 17, y + 8), QColor(Qt::red)) << "and stays inside it";
    EXPECT_NE(board.pixelColor(x + 8, y + 17), QColor(Qt::red));
    // A corridor square far from every piece: the blank tile's grey.
    int blank = 0;
    for (int16_t col = 0; col < BOARD_COLS; ++col)
        for (int16_t row = 0; row < BOARD_ROWS; ++row)
            if (Game.Board.cell[col][row] == 0)
                blank += board.pixelColor(BOARD_LEFT + SQUARE_SIZE * col + 4, SQUARE_SIZE * row + 8) ==
                         QColor(0xC0, 0xC0, 0xC0);
    EXPECT_GT(blank, 100) << "corridors show the blank tile, not the plain background";
    EXPECT_NE(said.find("odd.vtl: picture 31 is 24 x 24 pixels; it is drawn at 16 x 16\n"), std::string::npos)
        << said;
    EXPECT_NE(said.find("odd.vtl: picture SQUARE.png cannot be decoded ("), std::string::npos) << said;
}

}  // namespace
