// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoveSteps.h"

#include <cstdlib>

#include "model/GameState.h"

namespace {

// The centre the detour heads for.
constexpr int16_t CENTRE_ROW = 12;
constexpr int16_t CENTRE_COL = 20;

// The reference points into Game.Players, so routines that hold `piece` across a loop see each
// StepTo's new column and row on the next test.
PlayerRecord& PieceOf(const Walk& walk) { return Game.Players[walk.player]; }

bool AllowanceLeft(const Walk& walk) { return walk.steps < walk.allowance; }

bool IsValidDoor(int16_t door) { return door >= 0 && door < DOOR_COUNT; }

// Differs from PlacePiece only in counting the square, so only real steps use up the allowance.
void StepTo(Walk& walk, int col, int row) {
    PlacePiece(walk, {static_cast<int16_t>(col), static_cast<int16_t>(row)});
    ++walk.steps;
}

// Open to a column walk: on the board, no room square at all, not OCCUPIED.
bool IsOpenCorridor(int col, int row) {
    // Stricter than IsFreeSquare: a door is a room square, so it blocks here too.
    return IsOnBoard(col, row) && !IsRoom(static_cast<int16_t>(col), static_cast<int16_t>(row)) &&
           !IsOccupied(static_cast<int16_t>(col), static_cast<int16_t>(row));
}

bool HasRoomAboveOrBelow(int col, int row) {
    return IsRoomSquare(col, row - 1) || IsRoomSquare(col, row + 1);
}

bool HasRoomBeside(int col, int row) { return IsRoomSquare(col - 1, row) || IsRoomSquare(col + 1, row); }

}  // namespace

bool IsFreeSquare(int col, int row) {
    if (!IsOnBoard(col, row)) return false;
    const auto c = static_cast<int16_t>(col);
    const auto r = static_cast<int16_t>(row);
    // A door is a room square yet counts as free, which is how a walk can end on it.
    return !IsOccupied(c, r) && (!IsRoom(c, r) || IsDoor(c, r));
}

bool IsRoomSquare(int col, int row) {
    return IsOnBoard(col, row) && IsRoom(static_cast<int16_t>(col), static_cast<int16_t>(row));
}

void PlacePiece(Walk& walk, Square square) {
    PlayerRecord& piece = PieceOf(walk);
    piece.col = square.col;
    piece.row = square.row;
    // The observer is called only when both the pointer and the object it points to test true.
    if (walk.observer && *walk.observer) (*walk.observer)(square);
}

void StepTowardColumn(Walk& walk, int16_t door) {
    if (!IsValidDoor(door)) return;
    const PlayerRecord& piece = PieceOf(walk);
    const int target = DoorApproach[door].col;
    // When the piece already stands on the target column the direction is -1, but the loop count
    // is 0, so it makes no step.
    const int direction = target > piece.col ? 1 : -1;
    // At most |target - col| steps, so the walk stops on the target column; a blocked square ends
    // the routine at once.
    for (int n = std::abs(target - piece.col); n > 0 && AllowanceLeft(walk); --n) {
        if (!IsOpenCorridor(piece.col + direction, piece.row)) return;
        StepTo(walk, piece.col + direction, piece.row);
    }
}

void StepTowardRow(Walk& walk, int16_t door) {
    if (!IsValidDoor(door)) return;
    const PlayerRecord& piece = PieceOf(walk);
    const int target = DoorApproach[door].row;
    const int direction = target > piece.row ? 1 : -1;
    if (walk.startRoom >= 0 && walk.startRoom < ROOM_COUNT) {
        // Never straight back through the door the piece has just left by.
        const Square exit = ExitDoor(walk.startRoom);
        // Example: the exit door at (7, 9), the piece at (7, 8) and direction +1: the routine
        // returns without moving at all, not only without that one step.
        if (piece.col == exit.col && piece.row + direction == exit.row) return;
    }
    for (int n = std::abs(target - piece.row); n > 0 && AllowanceLeft(walk); --n) {
        if (!IsFreeSquare(piece.col, piece.row + direction)) return;
        StepTo(walk, piece.col, piece.row + direction);
    }
}

void SlideAlongHorizontalWall(Walk& walk) {
    const PlayerRecord& piece = PieceOf(walk);
    // The wall's ends; a scan reaching the edge ends just beyond it.
    int left = piece.col;
    while (HasRoomAboveOrBelow(left, piece.row)) --left;
    int right = piece.col;
    while (HasRoomAboveOrBelow(right, piece.row)) ++right;
    // Example: piece.col 10, left ends at 7 and right at 14; 14 - 10 = 4 is not less than 10 - 7 =
    // 3, so the slide goes left.
    const int direction = (right - piece.col < piece.col - left) ? 1 : -1;  // a tie goes left

    while (AllowanceLeft(walk)) {
        // The test is made on the square the piece stands on before it steps, so the slide ends
        // one square past the wall's end.
        if (!IsFreeSquare(piece.col + direction, piece.row) || !HasRoomAboveOrBelow(piece.col, piece.row))
            return;
        StepTo(walk, piece.col + direction, piece.row);
    }
}

void SlideAlongVerticalWall(Walk& walk, int16_t door) {
    if (!IsValidDoor(door)) return;
    const PlayerRecord& piece = PieceOf(walk);
    const int target = DoorApproach[door].row;
    int direction;
    if (target != piece.row)
        direction = target > piece.row ? 1 : -1;
    else
        direction = piece.row < CENTRE_ROW ? 1 : -1;

    // The slide does not stop at the target row: it follows the wall.
    while (AllowanceLeft(walk)) {
        // As in the horizontal slide, the piece can stop one square beyond the last square with a
        // room beside it.
        if (!IsFreeSquare(piece.col, piece.row + direction) || !HasRoomBeside(piece.col, piece.row)) return;
        StepTo(walk, piece.col, piece.row + direction);
    }
}

void DetourTowardCentre(Walk& walk) {
    const PlayerRecord& piece = PieceOf(walk);

    const int down = piece.row < CENTRE_ROW ? 1 : -1;
    const int centreSide = piece.col < CENTRE_COL ? 1 : -1;
    for (int n = std::abs(CENTRE_ROW - piece.row); n > 0 && AllowanceLeft(walk); --n) {
        // break, not return: the column leg below still runs from wherever the row leg stopped.
        if (!IsFreeSquare(piece.col, piece.row + down) || !IsRoomSquare(piece.col + centreSide, piece.row))
            break;
        StepTo(walk, piece.col, piece.row + down);
    }

    // Worked out after the first leg, because that leg has moved the piece.
    const int across = piece.col < CENTRE_COL ? 1 : -1;
    const int rowSide = piece.row < CENTRE_ROW ? 1 : -1;  // from the row reached
    for (int n = std::abs(CENTRE_COL - piece.col); n > 0 && AllowanceLeft(walk); --n) {
        if (!IsFreeSquare(piece.col + across, piece.row) || !IsRoomSquare(piece.col, piece.row + rowSide))
            break;
        StepTo(walk, piece.col + across, piece.row);
    }
}
