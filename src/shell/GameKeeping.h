// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game in progress kept on disk: written after every command of the game
// and every answer inside one, taken up again at the next start, gone once
// the game has ended (before its result is counted, so that a counted game
// is never resumed).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/TurnScreen.h"
#include "platform/Types.h"

// When the saved game was written (automatic play cuts a run short at one of them).
enum class SaveMoment { Command, TurnPassed, Answer };

// A command of the game begins: its starting point is kept, and the screen
// returned keeps the person's answers (giving back those of a cut-off run of
// this command first). Drop it when the command ends, then call CommandEnded.
std::unique_ptr<TurnScreen> BeginGameCommand(int commandId, TurnScreen& screen);
void CommandEnded(int commandId);

// The game is over: the saved game goes before its result is counted.
void ForgetSavedGame();

// At start-up: the saved game comes back as it was, or, when the file cannot
// be used, one message says why, the file is set aside and the new game
// stays. True when a game was resumed; posts the command it was cut off in.
bool ResumeSavedGame(HWND mainWindow);
// A fresh run (a fixed seed) leaves a saved game aside instead.
void SetSavedGameAside();

// Automatic play keeps a few numbers of its own with the game.
void SetSaveExtras(std::function<std::vector<std::pair<std::string, int64_t>>()> provider);
const std::vector<std::pair<std::string, int64_t>>& ResumedExtras();

// Told after each write.
void SetSaveListener(std::function<void(SaveMoment)> listener);
