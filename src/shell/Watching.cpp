// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Watching.h"

namespace {
GameWatcher Watcher = nullptr;
// Set and cleared by the watcher while it plays; StartWatchingGame ignores a start while it is
// set.
bool On = false;
// Stays set after watching stops, until ForgetWatchedGame, so the whole game counts as watched.
bool Watched = false;
}  // namespace

void SetGameWatcher(GameWatcher watcher) { Watcher = watcher; }
bool HasGameWatcher() { return Watcher != nullptr; }

void StartWatchingGame(HWND window) {
    if (Watcher && !On) Watcher(window);
}

void SetWatchingOn(bool on) { On = on; }
bool WatchingOn() { return On; }

void MarkGameWatched() { Watched = true; }
bool GameWasWatched() { return Watched; }
void ForgetWatchedGame() { Watched = false; }
