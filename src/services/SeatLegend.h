// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What tells the four seats apart besides colour: each seat's number (1..4,
// the number on its piece), its player's name, its piece's colour and the
// character it plays.
#include <cstdint>
#include <string>

// The name of the player in the seat (0 the human, 1..3 the computers).
const char* SeatPlayerName(int16_t seat);
// "red", "blue", "green" or "yellow", in the language in use, for the piece
// bitmaps 31..34, else "".
const char* PieceColourName(int16_t piece);
// The name of the character the seat plays, from the card set ("" when the
// card set lacks it).
std::string SeatCharacterName(int16_t seat);
// "Piece 2, Inspector Rook: blue, plays <character>": a piece named by its player.
std::string DescribeSeatPiece(int16_t seat);
