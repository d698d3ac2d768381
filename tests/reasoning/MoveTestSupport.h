// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A board for movement tests: the real rooms and doors, no piece flagged
// OCCUPIED unless a test puts one there, and control of the dice.
#include <vector>

#include "ReasoningTestSupport.h"
#include "reasoning/ComputerMove.h"

class MoveTest : public ReasoningTest {
protected:
    static constexpr int16_t P = 1;  // the moving computer

    void SetUp() override {
        ReasoningTest::SetUp();
        ClearPieceFlags();
        ForgetAll(P);
    }

    static void ClearPieceFlags() {
        for (auto& column : Game.Board.cell)
            for (int16_t& cell : column) cell = static_cast<int16_t>(cell & ~OCCUPIED);
    }
    static void Block(std::vector<Square> squares) {
        for (Square s : squares) Game.Board.cell[s.col][s.row] |= OCCUPIED;
    }
    // Puts P's piece on a square and refreshes its room, as the turn flow leaves it.
    static void Put(Square square) {
        Game.Players[P].col = square.col;
        Game.Players[P].row = square.row;
        UpdatePlayerRoom(P);
    }
    // Only these rooms' cards are open to P; every other room card is known held.
    static void OpenRooms(std::vector<int16_t> rooms) {
        for (int16_t r = 0; r < ROOM_COUNT; ++r) KnowHeld(P, static_cast<int16_t>(ROOM_FIRST + r), 2);
        for (int16_t r : rooms) Holder(P)->cell[ROOM_FIRST + r] = 0;
    }
    static Square Where() { return {Game.Players[P].col, Game.Players[P].row}; }

    // Plays P's move with the dice totalling `roll`; returns every square the piece was put on.
    static std::vector<Square> Move(int roll) {
        SeedGameRandom(SeedForRoll(roll));
        std::vector<Square> path;
        ComputerMove(P, [&path](Square s) { path.push_back(s); });
        return path;
    }
};

inline std::ostream& operator<<(std::ostream& out, Square s) {
    return out << "(" << s.col << "," << s.row << ")";
}
