// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One game per saved game at a time. The copy of the program that plays the
// game kept in a folder holds a lock file beside the saved game
// ("vestrel.sav.lock"; the lock of a copy that is no longer running is taken
// over) and answers a second start: the second start asks it to bring its
// window to the front and ends, so one game is never played, saved and
// counted by two copies at once.
#include <string>

enum class GameClaim {
    Ours,        // this copy holds the lock: it plays the saved game
    NoLock,      // no lock can be kept in the folder (it may not be written): played without one
    Raised,      // another copy plays this game and brought its window to the front
    Unanswered,  // another copy holds the lock but did not answer
    Taken,       // another copy holds the lock (asked with raiseOther false)
};

// Claims the game kept at `savedGamePath`. With raiseOther, a copy that holds
// it is asked to bring its window to the front; a copy that is just starting
// or ending is given a few seconds. Without, the answer is at once.
GameClaim ClaimSavedGame(const std::string& savedGamePath, bool raiseOther);

// Gives the claim up: the lock file goes and second starts are no longer
// answered. Called before the program ends or starts itself again.
void ReleaseSavedGame();

// Holds the claim for a scope: released when it ends (before the
// application object goes).
struct SavedGameClaimScope {
    SavedGameClaimScope() = default;
    SavedGameClaimScope(const SavedGameClaimScope&) = delete;
    SavedGameClaimScope& operator=(const SavedGameClaimScope&) = delete;
    ~SavedGameClaimScope() { ReleaseSavedGame(); }
};

// The name a second automatic play in the same folder keeps its own game
// under, so that the two never share a saved game.
std::string PrivateSavedGameName();
