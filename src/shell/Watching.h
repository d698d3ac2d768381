// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "&Watch a Game": the built-in player plays the human's seat in the window
// at a pace a person can follow. The player lives above the shell; the
// program's entry hands it in here, and the shell knows only this hook.
#include "platform/Types.h"

using GameWatcher = void (*)(HWND window);
void SetGameWatcher(GameWatcher watcher);
bool HasGameWatcher();
// Starts watching in the main window (nothing without a watcher).
void StartWatchingGame(HWND window);

// The watcher says while it plays.
void SetWatchingOn(bool on);
bool WatchingOn();

// A game the built-in player took part in is not counted in the records.
// "Start &Game" begins a game nobody has watched.
void MarkGameWatched();
bool GameWasWatched();
void ForgetWatchedGame();
