// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "&Watch a Game": the built-in player of automatic play takes the human's
// seat in the real window at a pace a person can follow. It pauses before
// each step and before it answers each dialog; any key or click ends the
// watching at once and hands the game back, a dialog open then included.
#include "platform/Types.h"

struct WatchPace {
    unsigned stepMs = 800;     // between two of the player's commands
    unsigned dialogMs = 1200;  // a dialog stays open this long before it is answered
    unsigned walkMs = 150;     // between two steps of the human's piece
};

// Starts watching (the shell's game watcher). A game not started yet is
// started.
void WatchGame(HWND window);
// Ends watching; the game is the person's again from where it stands.
void StopWatching();

// Tests watch at a faster pace.
void SetWatchPace(const WatchPace& pace);
