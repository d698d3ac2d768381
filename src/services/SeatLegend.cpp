// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeatLegend.h"

#include "LoadedModules.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"

const char* SeatPlayerName(int16_t seat) {
    if (seat < 0 || seat >= PLAYER_COUNT) return "";
    return seat == 0 ? Game.PlayerName : Game.ComputerNames[seat];
}

const char* PieceColourName(int16_t piece) {
    constexpr const char* names[] = {"red", "blue", "green", "yellow"};
    if (piece < PIECE_BITMAP_FIRST || piece > PIECE_BITMAP_LAST) return "";
    return names[piece - PIECE_BITMAP_FIRST];
}

std::string SeatCharacterName(int16_t seat) {
    if (seat < 0 || seat >= PLAYER_COUNT) return {};
    char name[CARD_NAME_WIDTH] = "";
    const int16_t character = Game.Players[seat].character;
    if (character >= 0 && character < SUSPECT_COUNT)
        LoadString(CardSetModule, CARD_NAME_STRING_FIRST + character, name, sizeof name);
    return name;
}

std::string DescribeSeatPiece(int16_t seat) {
    if (seat < 0 || seat >= PLAYER_COUNT) return {};
    std::string text = "Piece " + std::to_string(seat + 1) + ", " + SeatPlayerName(seat);
    const char* colour = PieceColourName(Game.Players[seat].piece);
    const std::string character = SeatCharacterName(seat);
    if (*colour) text += std::string(": ") + colour;
    if (!character.empty()) text += (*colour ? ", plays " : ": plays ") + character;
    return text;
}
