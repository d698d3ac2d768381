// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finished game's result counted in the player's record at the game's
// level, and the game appended to the history of games. A file that cannot
// be written (read-only, a full disk, a link in its place) is told once a
// run in a box; play goes on.
//
// Both are called only after the saved game of the game is gone, so a crash
// in between never counts a game twice.
#include "history/GameHistory.h"

// Counts the result of the game that just ended.
void CountGameResult();

// The history entry of the game as it stands now, ending with `outcome`.
GameHistoryEntry HistoryEntryOfGame(GameOutcome outcome);
// The outcome of the game that just ended, from its winner.
GameOutcome OutcomeOfEndedGame();
// Appends the game to the history file (every player, "Human" too, unless
// only named players are kept).
void AppendGameToHistory(GameOutcome outcome);

// Automatic play keeps the history only of a named player, so a run under
// the default name leaves no trace there.
void KeepHistoryOnlyOfNamedPlayers(bool onlyNamed);
