// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HumanMoveRules.h"

#include <cstdlib>

#include "Cards.h"
#include "GameState.h"

namespace {

// Player 0 is the human's piece.
PlayerRecord& Human() { return Game.Players[0]; }

// A square off the board is a corridor square for the room rules; the step
// rule refuses it.
int16_t RoomOfSquare(Square s) { return IsOnBoard(s.col, s.row) ? RoomAt(s.col, s.row) : int16_t{-1}; }

// The piece goes to the human's fixed place in the room, not to the square clicked.
void PlaceInRoom(int16_t room) {
    const Square place = HumanRoomPlace(room);
    Human().col = place.col;
    Human().row = place.row;
}

// DoorApproach is offset by one: room r's approach is entry r + 1, so room 3 uses entry 4. Entry 0
// is a second approach, for room 0 only.
bool StandsOnApproachOf(int16_t room) {
    const Square here{Human().col, Human().row};
    if (here == DoorApproach[room + 1]) return true;
    return room == 0 && here == DoorApproach[0];  // room 0's top door
}

// A step is counted only when it is made, so a refused step leaves the allowance unchanged.
bool TryStepTo(Square to, bool vertical) {
    if (!HumanStepAllowed(to, vertical)) return false;
    Human().col = to.col;
    Human().row = to.row;
    ++Game.StepsTaken;
    return true;
}

bool TryStep(int16_t dcol, int16_t drow) {
    return TryStepTo({static_cast<int16_t>(Human().col + dcol), static_cast<int16_t>(Human().row + drow)},
                     drow != 0);
}

}  // namespace

bool HumanMoveAcceptsInput() { return Game.Moving == 1 && Game.StepsTaken < Game.MoveAllowance; }

// The board check comes before the other lookups. A room square can be reached only by a vertical
// step onto a door, never sideways.
bool HumanStepAllowed(Square to, bool vertical) {
    if (!IsOnBoard(to.col, to.row)) return false;
    if (IsOccupied(to.col, to.row)) return false;
    if (vertical) return IsDoor(to.col, to.row) || !IsRoom(to.col, to.row);
    return !IsRoom(to.col, to.row);
}

// The result may lie off the board; HumanStepAllowed then refuses it.
Square StepTarget(Square from, StepDirection direction) {
    switch (direction) {
        case StepDirection::Left:
            --from.col;
            break;
        case StepDirection::Up:
            --from.row;
            break;
        case StepDirection::Right:
            ++from.col;
            break;
        case StepDirection::Down:
            ++from.row;
            break;
    }
    return from;
}

// A refused step is simply dropped; the key then does nothing.
void HumanArrowKey(StepDirection direction) {
    const bool vertical = direction == StepDirection::Up || direction == StepDirection::Down;
    TryStepTo(StepTarget({Human().col, Human().row}, direction), vertical);
}

bool MayGoIntoAnyRoom() { return HumanMoveAcceptsInput() && Game.MoveAllowance == ROLL_OF_TWELVE; }

// Using up the allowance makes HumanMoveFinished true and stops further input.
void HumanGoIntoRoom(int16_t room) {
    if (!MayGoIntoAnyRoom() || room < 0 || room >= ROOM_COUNT) return;
    const Square inside = HumanRoomPlace(room);
    Human().col = inside.col;
    Human().row = inside.row;
    UpdatePlayerRoom(0);
    Game.StepsTaken = Game.MoveAllowance;
}

// The cases are tried in order. On a 12, any room square counts: the piece is set on that square
// so UpdatePlayerRoom finds the room, then moved to its place. Otherwise, entry is only from that
// room's approach square.
void HumanDoubleClick(Square g) {
    const int16_t room = RoomOfSquare(g);
    if (room >= 0 && Game.MoveAllowance == ROLL_OF_TWELVE) {
        Human().col = g.col;
        Human().row = g.row;
        UpdatePlayerRoom(0);
        PlaceInRoom(Human().room);
        Game.StepsTaken = Game.MoveAllowance;
        return;
    }
    if (room >= 0 && StandsOnApproachOf(room)) {
        PlaceInRoom(room);
        Game.StepsTaken = Game.MoveAllowance;
        return;
    }
    // A square in neither the piece's row nor its column leaves n at 0, so nothing moves. From (5,
    // 10), a click on (5, 7) gives n = 3 and drow = -1, stepping until blocked or out of steps.
    int16_t dcol = 0, drow = 0, n = 0;
    if (g.col == Human().col) {
        n = static_cast<int16_t>(std::abs(g.row - Human().row));
        drow = g.row > Human().row ? 1 : -1;
    } else if (g.row == Human().row) {
        n = static_cast<int16_t>(std::abs(g.col - Human().col));
        dcol = g.col > Human().col ? 1 : -1;
    }
    for (; n > 0 && Game.StepsTaken < Game.MoveAllowance; --n)
        if (!TryStep(dcol, drow)) break;
}

// Standing in a room ends the move even with steps left.
bool HumanMoveFinished() {
    return Game.StepsTaken >= Game.MoveAllowance || IsRoom(Human().col, Human().row);
}
