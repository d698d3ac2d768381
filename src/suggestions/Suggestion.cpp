// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Suggestion.h"

#include "Announcement.h"
#include "RefutationDialogs.h"
#include "SuggestionDialog.h"
#include "Summon.h"
#include "TurnDialogSupport.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "shell/MainWindow.h"

namespace {

int16_t ShownOrNot(INT_PTR result) { return result == 1 ? 1 : 0; }

// The players after p in turn order, each asked until one shows a card.
void AskTheOthers(HWND owner, int16_t p) {
    for (int16_t step = 1; step < PLAYER_COUNT; ++step) {
        const int16_t asked = static_cast<int16_t>((p + step) % PLAYER_COUNT);
        int16_t shown = 0;
        if (p == 0)
            shown = AskComputerToShow(owner, asked);
        else if (asked == 0)
            shown = AskHumanToShow(owner, p);
        else
            shown = AskComputerToShowComputer(owner, p, asked);
        if (shown) return;
    }
}

}  // namespace

int16_t AskComputerToShow(HWND owner, int16_t computer) {
    Game.DialogPlayer = computer;
    return ShownOrNot(RunModuleDialog(ScreensModule, SHOWCARDPC_TEMPLATE, owner, SHOWCARDPCPROC));
}

int16_t AskHumanToShow(HWND owner, int16_t suggester) {
    Game.DialogPlayer = suggester;
    return ShownOrNot(RunModuleDialog(ScreensModule, SHOWCARD_TEMPLATE, owner, SHOWCARDPROC));
}

int16_t AskComputerToShowComputer(HWND owner, int16_t suggester, int16_t asked) {
    Game.DialogPlayer = suggester;
    Game.ShowingPlayer = asked;
    return ShownOrNot(RunModuleDialog(ScreensModule, SHOWCARDNDSP_TEMPLATE, owner, SHOWCARDNDSPPROC));
}

int16_t MakeSuggestion(HWND owner, int16_t p) {
    if (p < 0 || p >= PLAYER_COUNT) return 0;
    // A computer suggests in the room it stands in; in no room it has nothing to ask about.
    if (p != 0 && (Game.Players[p].room < 0 || Game.Players[p].room >= ROOM_COUNT)) return 0;
    Game.SuggestionMode = 1;
    Game.DialogPlayer = p;
    if (p == 0) {
        // Only OK makes a suggestion: Cancel, or a dialog that could not open, asks nobody.
        if (RunSuggestionDialog(owner) != 1) return 0;
    } else {
        // The cards are chosen before the announcement opens, so the words
        // asked about are this suggestion's whatever the dialog does.
        ChooseComputerSuggestion(p);
        // OK calls the suggested character in; without the dialog it is called all the same.
        if (RunAnnouncement(owner) != 1) SummonSuggestedPiece(0);
    }
    if (SuggestionIsComplete()) AskTheOthers(owner, p);
    return 1;
}
