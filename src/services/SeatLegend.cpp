// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeatLegend.h"

#include "LoadedModules.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"

// Seats outside 0..PLAYER_COUNT-1 give an empty name rather than reading past the arrays; seat 0
// reads the human's name, and every other seat reads its own entry of Game.ComputerNames.
const char* SeatPlayerName(int16_t seat) {
    if (seat < 0 || seat >= PLAYER_COUNT) return "";
    return seat == 0 ? Game.PlayerName : Game.ComputerNames[seat];
}

const char* PieceColourName(int16_t piece) {
    // The piece's bitmap id counted from PIECE_BITMAP_FIRST picks the colour, so only the first
    // four ids have one.
    switch (piece - PIECE_BITMAP_FIRST) {
        case 0:
            return TrC("a piece's colour", "red");
        case 1:
            return TrC("a piece's colour", "blue");
        case 2:
            return TrC("a piece's colour", "green");
        case 3:
            return TrC("a piece's colour", "yellow");
        default:
            return "";
    }
}

std::string SeatCharacterName(int16_t seat) {
    if (seat < 0 || seat >= PLAYER_COUNT) return {};
    // Starts empty, so a character out of range leaves the name "".
    char name[CARD_NAME_WIDTH] = "";
    const int16_t character = Game.Players[seat].character;
    if (character >= 0 && character < SUSPECT_COUNT)
        LoadString(CardSetModule, CARD_NAME_STRING_FIRST + character, name, sizeof name);
    return name;
}

std::string DescribeSeatPiece(int16_t seat) {
    if (seat < 0 || seat >= PLAYER_COUNT) return {};
    const char* colour = PieceColourName(Game.Players[seat].piece);
    const std::string character = SeatCharacterName(seat);
    // TRANSLATORS: a piece for a screen reader: {number} is its seat, {player} its player's name.
    const char* pattern = Tr("Piece {number}, {player}");
    // The pattern is chosen by what is known, so a missing colour or character leaves no bare ":"
    // or "plays"; e.g. seat 1 with a blue piece and no character gives "Piece 2, <name>: blue".
    if (*colour && !character.empty())
        // TRANSLATORS: {colour} is the piece's colour ("blue"), {character} the character it plays.
        pattern = Tr("Piece {number}, {player}: {colour}, plays {character}");
    else if (*colour)
        pattern = Tr("Piece {number}, {player}: {colour}");
    else if (!character.empty())
        pattern = Tr("Piece {number}, {player}: plays {character}");
    // The number shown is the seat plus one, so seat 0 is Piece 1.
    return Fill(pattern, {{"number", std::to_string(seat + 1)},
                          {"player", SeatPlayerName(seat)},
                          {"colour", colour},
                          {"character", character}});
}
