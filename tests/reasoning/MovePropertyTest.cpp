// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of seeded computer moves over varied boards and starts: whatever
// the dice and the pieces in the way, the walk keeps to the rules of the board.
#include <cstdio>
#include <random>

#include "MoveTestSupport.h"
#include "reasoning/ComputerMove.h"

namespace {

using MovePropertyTest = MoveTest;

std::vector<Square> CorridorSquares() {
    std::vector<Square> squares;
    for (int16_t col = 0; col < BOARD_COLS; ++col)
        for (int16_t row = 0; row < BOARD_ROWS; ++row)
            if (!IsRoom(col, row)) squares.push_back({col, row});
    return squares;
}

TEST_F(MovePropertyTest, WalkStaysOnFreeCorridorSquaresAndDoorsOnly) {
    const std::vector<Square> corridor = CorridorSquares();
    ASSERT_EQ(corridor.size(), 306u);
    std::mt19937 shape(2024);
    int moved = 0, enteredRooms = 0, longWalks = 0;

    for (uint32_t trial = 0; trial < 6000; ++trial) {
        ClearPieceFlags();
        const int16_t p = static_cast<int16_t>(1 + shape() % 3);

        // Other pieces and clutter on the corridor; more of it in some trials than others.
        const int clutter = static_cast<int>(shape() % 60);
        for (int i = 0; i < clutter; ++i) Block({corridor[shape() % corridor.size()]});

        // What p knows of the rooms: open, its own, another's, or the envelope.
        for (int16_t r = 0; r < ROOM_COUNT; ++r) {
            const int16_t values[] = {0, static_cast<int16_t>(p + 1), static_cast<int16_t>(1 + (p + 1) % 4),
                                      IN_ENVELOPE};
            Holder(p)->cell[ROOM_FIRST + r] = values[shape() % 4];
        }

        // Start in a corridor, or in a room on its exit door, as the turn flow leaves it.
        Square start;
        if (shape() % 3 == 0) {
            start = ExitDoor(static_cast<int16_t>(shape() % ROOM_COUNT));
        } else {
            start = corridor[shape() % corridor.size()];
        }
        Game.Board.cell[start.col][start.row] &= static_cast<int16_t>(~OCCUPIED);
        Game.Players[p].col = start.col;
        Game.Players[p].row = start.row;

        std::vector<Square> path;
        SeedGameRandom(trial);
        ComputerMove(p, [&path](Square s) { path.push_back(s); });

        const Square end = {Game.Players[p].col, Game.Players[p].row};
        ASSERT_TRUE(IsOnBoard(end.col, end.row)) << "trial " << trial;
        ASSERT_LE(path.size(), 13u) << "trial " << trial;
        for (size_t i = 0; i < path.size(); ++i) {
            const Square s = path[i];
            ASSERT_TRUE(IsOnBoard(s.col, s.row)) << "trial " << trial;
            ASSERT_FALSE(IsOccupied(s.col, s.row)) << "trial " << trial << " at " << s;
            ASSERT_TRUE(!IsRoom(s.col, s.row) || IsDoor(s.col, s.row)) << "trial " << trial << " at " << s;
            if (IsDoor(s.col, s.row)) {
                ASSERT_EQ(i, path.size() - 1) << "a door ends the move; trial " << trial;
            }
        }
        ASSERT_FALSE(IsOccupied(end.col, end.row)) << "trial " << trial;
        ASSERT_TRUE(!IsRoom(end.col, end.row) || IsDoor(end.col, end.row)) << "trial " << trial;
        if (!path.empty()) {
            ASSERT_EQ(path.back(), end);
        }
        moved += !path.empty();
        enteredRooms += IsDoor(end.col, end.row) && !path.empty();
        longWalks += path.size() >= 8;
    }
    // The trials cover real walks: most move, many reach a room, many walk far.
    EXPECT_GT(moved, 5000);
    EXPECT_GT(enteredRooms, 1000);
    EXPECT_GT(longWalks, 1000);
    std::printf("moved %d, entered a room %d, walked 8 or more %d of 6000\n", moved, enteredRooms, longWalks);
}

}  // namespace
