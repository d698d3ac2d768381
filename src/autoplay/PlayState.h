// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the automatic player keeps between its commands, and the small
// helpers every part of it presses the program's controls with.
#include <functional>
#include <optional>
#include <string>

#include "model/GameState.h"
#include "platform/Windows.h"

struct PlayState {
    bool takeShots = false;
    bool openedEveryDialog = false;
    bool gameStarted = false;
    int game = 0;
    int rounds = 0;
    int humanTurns = 0;
    int winner = 0;  // player number 1..4 of the game's winner, 0 none
    bool accusationRight = false;
    CardQuad accusation{-1, -1, -1, -1};  // what the human names when it accuses
    bool accusing = false;                // the naming dialog is for an accusation
    std::string broken;                   // the first broken rule of the run
    bool walkedAMove = false;             // false only before the first move of the run is walked
    int turnsOfRun = 0;                   // turns passed in this run, every player's
    std::optional<int> interruptAfter;    // the run is cut short after this many turns
    int interruptAt = 0;                  // 0 at once, 1 at a step of the human's move, 2 after an answer
    // Before each step of the human's walk, when a person watches: false
    // when the walk is to stop there. Automatic play walks without pausing.
    std::function<bool()> stepPause;

    void BeginGame(int number) {
        game = number;
        rounds = 0;
        winner = 0;
        accusationRight = false;
        gameStarted = false;
    }
};

extern PlayState Play;

// Automatic play ends the process here when the run is to be cut short at
// this kind of point (0 a turn's end, 1 a step, 2 an answer) and its turns are played.
void CutShortWhen(int point);

bool MenuEnabled(UINT id);
// A menu item, only while it is enabled; then every posted message is run.
bool ChooseMenu(UINT id);
// A button under the board the game allows now (the caller asked the
// engine); a button gray while the game allows it breaks the rules of the
// window. Then every posted message is run.
bool PressButton(HWND button);
