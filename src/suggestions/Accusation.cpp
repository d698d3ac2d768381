#include "Accusation.h"

#include "model/GameState.h"
#include "platform/Windows.h"

bool AccusationMatchesSolution() {
    const CardQuad& a = Game.Suggestion;
    const CardQuad& s = Game.Solution;
    const bool motiveMatches = !Game.UseMotives || a.motive == s.motive;
    return a.suspect == s.suspect && a.weapon == s.weapon && a.room == s.room && motiveMatches;
}

// The accusation dialogs are not in the game yet. The human's accusation is
// taken as cancelled; a computer's is judged and its verdict shown in a box.
int16_t MakeAccusation(HWND, int16_t player) {
    Game.SuggestionMode = 0;
    Game.DialogPlayer = player;
    if (player == 0) return -1;
    Game.AccusationCorrect = AccusationMatchesSolution() ? 1 : 0;
    char text[64];
    if (Game.AccusationCorrect) {
        wsprintf(text, "%s wins!", Game.ComputerNames[player]);
        MessageBox(nullptr, text, "ACCUSATION RESULT", MB_OK);
        return 1;
    }
    wsprintf(text, "%s is INCORRECT", Game.ComputerNames[player]);
    MessageBox(nullptr, text, "ACCUSATION RESULT", MB_OK);
    return 0;
}
