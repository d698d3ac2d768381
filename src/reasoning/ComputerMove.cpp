// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerMove.h"

#include <cstdlib>

#include "MoveSteps.h"
#include "model/GameRandom.h"
#include "model/HumanMoveRules.h"
#include "model/GameState.h"

namespace {

constexpr int16_t FAR_AWAY = 0x7FFF;

// p's holder sheet cell of a room card; -1 (a known holder) when p has no sheet.
int16_t RoomCell(int16_t player, int16_t room) {
    const KnowledgeNode* holder = Game.KnowledgeHeads[player];
    return holder ? holder->cell[ROOM_FIRST + room] : static_cast<int16_t>(-1);
}

template <typename Qualifies>
int16_t NearestDoor(int16_t player, int16_t startRoom, Qualifies qualifies) {
    if (player < 0 || player >= PLAYER_COUNT) return 0;
    const PlayerRecord& piece = Game.Players[player];
    int best = FAR_AWAY;
    int16_t result = 0;
    for (int16_t door = 0; door < DOOR_COUNT; ++door) {
        const int16_t room = RoomOfDoor(door);
        const int distance =
            std::abs(piece.col - DoorApproach[door].col) + std::abs(piece.row - DoorApproach[door].row);
        if (room != startRoom && distance < best && qualifies(RoomCell(player, room))) {
            best = distance;
            result = door;
        }
    }
    return result;
}

// A roll of 12 takes the piece straight to the lowest-numbered other room whose card is open.
bool TakeLongRoll(Walk& walk) {
    for (int16_t room = 0; room < ROOM_COUNT; ++room) {
        if (room == walk.startRoom || RoomCell(walk.player, room) != 0) continue;
        PlacePiece(walk, ExitDoor(room));
        return true;
    }
    return false;
}

// From the exit door of the start room to the square outside it; false when that is taken.
bool LeaveRoom(Walk& walk) {
    if (walk.startRoom == 0) {
        // Room 0 leaves by its bottom door, or by its top door when the bottom one is blocked.
        for (int16_t door : {1, 0}) {
            const Square outside = DoorApproach[door];
            if (!IsOccupied(outside.col, outside.row)) {
                PlacePiece(walk, outside);
                return true;
            }
        }
        return false;
    }
    const Square outside = DoorApproach[walk.startRoom + 1];
    if (IsOccupied(outside.col, outside.row)) return false;
    PlacePiece(walk, outside);
    return true;
}

Square SquareOf(const PlayerRecord& piece) { return {piece.col, piece.row}; }

}  // namespace

int16_t NearestOpenRoomDoor(int16_t player, int16_t startRoom) {
    return NearestDoor(player, startRoom, [](int16_t cell) { return cell == 0; });
}

int16_t NearestOwnRoomDoor(int16_t player, int16_t startRoom) {
    return NearestDoor(player, startRoom, [player](int16_t cell) { return cell == player + 1; });
}

namespace {

// The walk of a roll already drawn into walk.allowance.
void WalkTheRoll(Walk& walk) {
    const int16_t player = walk.player;
    PlayerRecord& piece = Game.Players[player];
    if (!IsOnBoard(piece.col, piece.row)) return;  // no piece on the board: nothing to walk
    UpdatePlayerRoom(player);
    walk.startRoom = piece.room;

    if (walk.allowance == ROLL_OF_TWELVE && TakeLongRoll(walk)) return;

    if (walk.startRoom >= 0) {
        if (!LeaveRoom(walk)) return;
        --walk.allowance;  // leaving costs one square
    }

    int16_t target = NearestOpenRoomDoor(player, walk.startRoom);
    int16_t targetRoom = RoomOfDoor(target);
    bool firstPass = true;

    for (;;) {
        if (walk.steps >= walk.allowance) return;
        const Square before = SquareOf(piece);
        const Square approach = DoorApproach[target];

        if (piece.row != approach.row) StepTowardRow(walk, target);
        if (piece.col != approach.col) StepTowardColumn(walk, target);
        if (SquareOf(piece) == approach && walk.steps < walk.allowance && targetRoom != walk.startRoom) {
            PlacePiece(walk, DoorSquares[target]);  // onto the door, uncounted
            return;
        }
        if (piece.row != approach.row) StepTowardRow(walk, target);
        if (IsRoomSquare(piece.col, piece.row)) return;  // a door passed on the way

        if (SquareOf(piece) == before) {
            SlideAlongHorizontalWall(walk);
            SlideAlongVerticalWall(walk, target);
            SlideAlongHorizontalWall(walk);
        }
        if (SquareOf(piece) == before) DetourTowardCentre(walk);
        if (SquareOf(piece) != before) continue;

        // Stuck: head for one of its own rooms instead, once.
        if (!firstPass) return;
        target = NearestOwnRoomDoor(player, walk.startRoom);
        targetRoom = RoomOfDoor(target);
        firstPass = false;
    }
}

}  // namespace

int16_t ComputerMove(int16_t player, const MoveObserver& observer) {
    if (player < 0 || player >= PLAYER_COUNT) return 0;
    Walk walk{player, -1, 0, 0, &observer};
    // Two dice, drawn in this order.
    walk.allowance = static_cast<int16_t>(GameRand() % 6);
    walk.allowance = static_cast<int16_t>(walk.allowance + GameRand() % 6 + 2);
    const int16_t roll = walk.allowance;
    WalkTheRoll(walk);
    return roll;
}
