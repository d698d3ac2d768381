// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WatchGame.h"

#include "DialogAnswers.h"
#include "HumanTurn.h"
#include "PlayState.h"
#include "engine/TurnEngine.h"
#include "model/GameState.h"
#include "platform/DialogObserver.h"
#include "platform/InputObserver.h"
#include "platform/MessageWait.h"
#include "shell/GameNews.h"
#include "shell/MainWindow.h"
#include "shell/PhaseControls.h"
#include "shell/Watching.h"

namespace {

constexpr UINT WATCH_TIMER = 0x5741;

struct Watch {
    HWND window = nullptr;
    bool busy = false;  // a step is being played (its dialogs and walks run inside it)
    int dialogs = 0;    // the dialog observer's token
    int presses = 0;    // the input observer's token, 0 before the first step
};
Watch Watching;
WatchPace Pace;

// Waits while the game shows; false when watching ended meanwhile.
bool Pause(unsigned ms) {
    if (!WatchingOn()) return false;
    WaitMessages(ms);
    return WatchingOn();
}

// The dialog stays up a while; once handed back, the person answers it.
void AnswerAtPace(const OpenedWindow& opened) {
    if (Pause(Pace.dialogMs)) AnswerOpenedWindow(opened);
}

bool PersonPressed() {
    StopWatching();
    return true;  // the press only takes the game back
}

void PlayStep() {
    Play.rounds = Game.Round;
    if (CanStartGame())
        ChooseMenu(CMD_START_GAME);
    else if (Game.CurrentPlayer == 0)
        PlayHumanStep();
    else if (CanPassTurn())
        PressButton(DoneButton);
    if (Game.Phase != GamePhase::NotStarted) MarkGameWatched();
}

void Tick(HWND, UINT, UINT, DWORD) {
    if (!WatchingOn() || Watching.busy) return;
    // From the first step on: the press that chose "Watch a Game" is over by now.
    if (!Watching.presses) Watching.presses = AddInputObserver(PersonPressed);
    Watching.busy = true;
    PlayStep();
    Watching.busy = false;
    if (WatchingOn() && IsGameOver()) {
        StopWatching();
        ShowGameOverNews();
    }
}

}  // namespace

void SetWatchPace(const WatchPace& pace) { Pace = pace; }

void WatchGame(HWND window) {
    if (WatchingOn() || IsGameOver()) return;
    Play = PlayState{};
    Play.stepPause = [] { return Pause(Pace.walkMs); };
    SetWatchingOn(true);
    if (Game.Phase != GamePhase::NotStarted) MarkGameWatched();
    Watching = {window, false, AddDialogObserver(AnswerAtPace), 0};
    SetTimer(window, WATCH_TIMER, Pace.stepMs, Tick);
    ShowNews("Watching: the built-in player plays your seat. Press any key or click to take the game back.");
    ShowPhase(window);
}

void StopWatching() {
    if (!WatchingOn()) return;
    SetWatchingOn(false);
    KillTimer(Watching.window, WATCH_TIMER);
    RemoveDialogObserver(Watching.dialogs);
    if (Watching.presses) RemoveInputObserver(Watching.presses);
    Watching.presses = 0;
    Play.stepPause = {};
    EndMessageWaits();
    ShowNews("The game is yours again from here.");
    if (IsWindow(Watching.window)) ShowPhase(Watching.window);
}
