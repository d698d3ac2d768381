// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Summon.h"

#include "model/GameState.h"
#include "shell/BoardView.h"
#include "shell/MainWindow.h"

// A negative firstPlayer starts the search at player 0. Only the first player found who plays the
// suggested suspect is moved.
void SummonSuggestedPiece(int16_t firstPlayer) {
    const CardQuad& s = Game.Suggestion;
    if (s.room < 0 || s.room >= ROOM_COUNT) return;
    for (int16_t k = firstPlayer < 0 ? int16_t(0) : firstPlayer; k < PLAYER_COUNT; ++k) {
        PlayerRecord& player = Game.Players[k];
        if (player.character != s.suspect) continue;
        player.room = s.room;
        // InvalidatePiece is called once before the coordinates change and once after, so both the
        // square the piece left and its room place are covered.
        InvalidatePiece(MainWindow, k);
        SetOccupied(player.col, player.row, false);
        const Square place = PlayerRoomPlace(s.room, k);
        player.col = place.col;
        player.row = place.row;
        InvalidatePiece(MainWindow, k);
        return;
    }
}
