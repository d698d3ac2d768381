// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WhereAmI.h"

#include "model/Cards.h"
#include "model/GameState.h"
#include "model/RoomWays.h"
#include "services/CardNames.h"
#include "services/SeatLegend.h"

namespace {

std::string RoomName(int16_t room) { return CardNameOf(ROOM_FIRST + room); }

std::string Steps(int n) { return std::to_string(n) + (n == 1 ? " step" : " steps"); }

bool MoveOpen() { return Game.Phase == GamePhase::HumanMoving && Game.Moving; }

std::string HereSentence(const PlayerRecord& me) {
    const int16_t room = IsOnBoard(me.col, me.row) ? RoomAt(me.col, me.row) : int16_t{-1};
    if (room < 0) return "You are in " + PlaceName(me.col, me.row) + ".";
    if (MoveOpen() && Game.StepsTaken == 0 && IsDoor(me.col, me.row))
        return "You stand in the door of the " + RoomName(room) + ": " + KeyName(ExitDirection(room)) +
               " steps out; any other key ends the move in the room.";
    return "You are in the " + RoomName(room) + ".";
}

std::string MoveSentence() {
    if (!MoveOpen()) return "No move under way.";
    const int left = std::max(0, Game.MoveAllowance - Game.StepsTaken);
    if (Game.MoveAllowance == ROLL_OF_TWELVE && Game.StepsTaken == 0)
        return "You rolled 12: Return chooses any room to go into, or walk " + Steps(left) + ".";
    return Steps(left) + " left.";
}

// The way out of the room the piece stands in, when the next move begins there.
std::string DoorSentence(const PlayerRecord& me) {
    if (MoveOpen() || !IsOnBoard(me.col, me.row)) return "";
    const int16_t room = RoomAt(me.col, me.row);
    if (room < 0) return "";
    return " A move out of the " + RoomName(room) + " begins on its door; " + KeyName(ExitDirection(room)) +
           " steps out.";
}

std::string WaysSentence(const PlayerRecord& me) {
    const std::vector<RoomWay> ways = WaysToRooms(WalkStart({me.col, me.row}));
    if (ways.empty()) return " No room can be walked to from here.";
    std::string text = " Ways:";
    for (size_t i = 0; i < ways.size(); ++i) {
        text += (i == 0 ? " " : "; ") + RoomName(ways[i].room) + ", " + Steps(ways[i].steps) + ", first " +
                KeyName(ways[i].first);
    }
    return text + ".";
}

std::string PiecesSentence() {
    std::string text = " Pieces:";
    for (int16_t p = 1; p < PLAYER_COUNT; ++p) {
        const PlayerRecord& other = Game.Players[p];
        text += (p == 1 ? " " : "; ") + std::to_string(p + 1) + " " + SeatPlayerName(p) + " in " +
                PlaceName(other.col, other.row);
        if (!other.inGame) text += ", out of the game";
    }
    return text + ".";
}

}  // namespace

const char* KeyName(StepDirection direction) {
    switch (direction) {
        case StepDirection::Left:
            return "Left";
        case StepDirection::Up:
            return "Up";
        case StepDirection::Right:
            return "Right";
        case StepDirection::Down:
            return "Down";
    }
    return "";
}

std::string PlaceName(int16_t col, int16_t row) {
    const int16_t room = IsOnBoard(col, row) ? RoomAt(col, row) : int16_t{-1};
    if (room >= 0) return "the " + RoomName(room);
    return "a corridor at column " + std::to_string(col + 1) + ", row " + std::to_string(row + 1);
}

std::string WhereAmIText() {
    if (Game.Phase == GamePhase::NotStarted) return "The game has not started: Start Game deals the cards.";
    const PlayerRecord& me = Game.Players[0];
    return HereSentence(me) + " " + MoveSentence() + DoorSentence(me) + WaysSentence(me) + PiecesSentence();
}
