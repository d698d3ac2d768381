// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accusation.h"

#include "AccusationResult.h"
#include "Announcement.h"
#include "SuggestionDialog.h"
#include "model/GameState.h"
#include "platform/Windows.h"

bool AccusationMatchesSolution() {
    const CardQuad& a = Game.Suggestion;
    const CardQuad& s = Game.Solution;
    const bool motiveMatches = !Game.UseMotives || a.motive == s.motive;
    return a.suspect == s.suspect && a.weapon == s.weapon && a.room == s.room && motiveMatches;
}

int16_t MakeAccusation(HWND owner, int16_t player) {
    if (player < 0 || player >= PLAYER_COUNT) return -1;
    Game.SuggestionMode = 0;
    Game.DialogPlayer = player;
    if (player == 0) {
        // Only OK accuses: Cancel, or a dialog that could not open, judges nothing.
        if (RunSuggestionDialog(owner) != 1) return -1;
    } else {
        RunAnnouncement(owner);  // what the computer has deduced is its accusation, told or not
    }
    Game.AccusationCorrect = AccusationMatchesSolution() ? 1 : 0;
    if (Game.AccusationCorrect || player == 0) {
        // The verdict is the judgement above, not what the result dialog returns.
        ShowAccusationResult(owner);
    } else {
        char text[NAME_WIDTH + sizeof " is INCORRECT"];
        wsprintf(text, "%.15s is INCORRECT", Game.ComputerNames[player]);
        MessageBox(nullptr, text, "ACCUSATION RESULT", MB_OK);
    }
    return Game.AccusationCorrect;
}
