// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Seats.h"

#include "model/Cards.h"
#include "model/GameState.h"

void GiveOutPiecesAndCharacters() {
    Game.Players[0].piece = Game.PieceSetting;
    Game.Players[0].character = Game.CharacterSetting;
    for (int i = 1; i < PLAYER_COUNT; ++i) {
        const PlayerRecord& before = Game.Players[i - 1];
        Game.Players[i].piece =
            static_cast<int16_t>(before.piece < PIECE_YELLOW ? before.piece + 1 : PIECE_RED);
        // Each seat takes the piece and character after the seat before, wrapping: past
        // PIECE_YELLOW back to PIECE_RED, past SUSPECT_COUNT - 1 back to 0; with six suspects and
        // setting 4, characters run 4, 5, 0, 1.
        Game.Players[i].character =
            static_cast<int16_t>(before.character < SUSPECT_COUNT - 1 ? before.character + 1 : 0);
    }
}
