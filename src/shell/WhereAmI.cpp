// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WhereAmI.h"

#include <algorithm>

#include "GameNews.h"
#include "language/Translate.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "model/RoomWays.h"
#include "services/CardWords.h"

namespace {

std::string RoomName(int16_t room) { return CardWords(ROOM_FIRST + room, CardForm::Name); }

bool MoveOpen() { return Game.Phase == GamePhase::HumanMoving && Game.Moving; }

// The separator of a list whose entries hold commas themselves.
const char* EntrySeparator() { return TrC("between items of a list that hold commas", "; "); }

std::string HereSentence(const PlayerRecord& me) {
    const int16_t room = IsOnBoard(me.col, me.row) ? RoomAt(me.col, me.row) : int16_t{-1};
    if (room < 0)
        return Fill(Tr("You are in a corridor at column {column}, row {row}."),
                    {{"column", std::to_string(me.col + 1)}, {"row", std::to_string(me.row + 1)}});
    if (MoveOpen() && Game.StepsTaken == 0 && IsDoor(me.col, me.row))
        // TRANSLATORS: {room} is a room ("the Mess Hall"), {key} an arrow key ("Left").
        return Fill(
            Tr("You stand in the door of {room}: {key} steps out; any other key ends the move in the room."),
            {{"room", PlaceName(me.col, me.row)}, {"key", KeyName(ExitDirection(room))}});
    // TRANSLATORS: {room} is the room's phrase, "in the Mess Hall".
    return Fill(Tr("You are {room}."), {{"room", PlacePhrase(me.col, me.row)}});
}

std::string MoveSentence() {
    if (!MoveOpen()) return Tr("No move under way.");
    const int left = std::max(0, Game.MoveAllowance - Game.StepsTaken);
    const auto count = static_cast<uint64_t>(left);
    if (Game.MoveAllowance == ROLL_OF_TWELVE && Game.StepsTaken == 0)
        return Fill(TrN("You rolled 12: Return chooses any room to go into, or walk {count} step.",
                        "You rolled 12: Return chooses any room to go into, or walk {count} steps.", count),
                    {{"count", std::to_string(left)}});
    return Fill(TrN("{count} step left.", "{count} steps left.", count), {{"count", std::to_string(left)}});
}

// The way out of the room the piece stands in, when the next move begins there.
std::string DoorSentence(const PlayerRecord& me) {
    if (MoveOpen() || !IsOnBoard(me.col, me.row)) return "";
    const int16_t room = RoomAt(me.col, me.row);
    if (room < 0) return "";
    // TRANSLATORS: {room} is a room ("the Mess Hall"), {key} an arrow key ("Left").
    return " " + Fill(Tr("A move out of {room} begins on its door; {key} steps out."),
                      {{"room", PlaceName(me.col, me.row)}, {"key", KeyName(ExitDirection(room))}});
}

std::string WaysSentence(const PlayerRecord& me) {
    const std::vector<RoomWay> ways = WaysToRooms(WalkStart({me.col, me.row}));
    if (ways.empty()) return std::string(" ") + Tr("No room can be walked to from here.");
    std::string list;
    for (size_t i = 0; i < ways.size(); ++i) {
        if (i > 0) list += EntrySeparator();
        // TRANSLATORS: a way to a room: its name, the steps to it and the arrow key of the first step.
        list += Fill(TrN("{room}, {count} step, first {key}", "{room}, {count} steps, first {key}",
                         static_cast<uint64_t>(std::max<int16_t>(0, ways[i].steps))),
                     {{"room", RoomName(ways[i].room)},
                      {"count", std::to_string(ways[i].steps)},
                      {"key", KeyName(ways[i].first)}});
    }
    // TRANSLATORS: {ways} is a list, "Bridge, 5 steps, first Left; Mess Hall, 3 steps, first Up".
    return " " + Fill(Tr("Ways: {ways}."), {{"ways", list}});
}

std::string PiecesSentence() {
    std::string list;
    for (int16_t p = 1; p < PLAYER_COUNT; ++p) {
        const PlayerRecord& other = Game.Players[p];
        if (p > 1) list += EntrySeparator();
        const std::string who = SeatedPlayer(p), place = PlacePhrase(other.col, other.row);
        // TRANSLATORS: a piece in the list of pieces: {player} "2 Inspector Rook", {place} "in the Bridge".
        list += other.inGame
                    ? Fill(Tr("{player} {place}"), {{"player", who}, {"place", place}})
                    : Fill(Tr("{player} {place}, out of the game"), {{"player", who}, {"place", place}});
    }
    // TRANSLATORS: {pieces} is a list, "2 Inspector Rook in the Bridge; 3 Sergeant Wren in the Mess Hall".
    return " " + Fill(Tr("Pieces: {pieces}."), {{"pieces", list}});
}

}  // namespace

const char* KeyName(StepDirection direction) {
    switch (direction) {
        case StepDirection::Left:
            return TrC("an arrow key", "Left");
        case StepDirection::Up:
            return TrC("an arrow key", "Up");
        case StepDirection::Right:
            return TrC("an arrow key", "Right");
        case StepDirection::Down:
            return TrC("an arrow key", "Down");
    }
    return "";
}

std::string PlaceName(int16_t col, int16_t row) {
    const int16_t room = IsOnBoard(col, row) ? RoomAt(col, row) : int16_t{-1};
    if (room >= 0) return CardWords(ROOM_FIRST + room, CardForm::Object);
    // TRANSLATORS: a square off the rooms as the object of a verb; counted from 1.
    return Fill(Tr("a corridor at column {column}, row {row}"),
                {{"column", std::to_string(col + 1)}, {"row", std::to_string(row + 1)}});
}

std::string PlacePhrase(int16_t col, int16_t row) {
    const int16_t room = IsOnBoard(col, row) ? RoomAt(col, row) : int16_t{-1};
    if (room >= 0) return CardWords(ROOM_FIRST + room, CardForm::Phrase);
    // TRANSLATORS: where a piece is, on a square off the rooms; counted from 1.
    return Fill(Tr("in a corridor at column {column}, row {row}"),
                {{"column", std::to_string(col + 1)}, {"row", std::to_string(row + 1)}});
}

std::string WhereAmIText() {
    // TRANSLATORS: "Start Game" is the command on the menu bar.
    if (Game.Phase == GamePhase::NotStarted)
        return Tr("The game has not started: Start Game deals the cards.");
    const PlayerRecord& me = Game.Players[0];
    return HereSentence(me) + " " + MoveSentence() + DoorSentence(me) + WaysSentence(me) + PiecesSentence();
}
