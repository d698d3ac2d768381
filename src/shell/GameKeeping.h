// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game in progress kept on disk: written when it is dealt, after every
// command of the game and every answer inside one, taken up again at the
// next start, gone once the game has ended (before its result is counted,
// so that a counted game is never resumed).
//
// A write that fails (a folder that may not be written, a full disk, a link
// in the file's place) is told once a run in a box; play goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/TurnScreen.h"
#include "platform/Types.h"

// When the saved game was written (automatic play cuts a run short at one of them).
// The folder is flushed (the rename made safe from a power cut) only when a
// game is dealt and when a turn passes; a step of a move is the cheapest write.
enum class SaveMoment { Command, TurnPassed, Answer, Step, Dealt };

// A command of the game begins: its starting point is kept, and the screen
// returned keeps the person's answers (giving back those of a cut-off run of
// this command first). Drop it when the command ends, then call CommandEnded.
std::unique_ptr<TurnScreen> BeginGameCommand(int commandId, TurnScreen& screen);
void CommandEnded(int commandId);

// A game was dealt (the first deal of a run, or one that did not go through
// a command): it is kept as dealt, so the same hand comes back after a crash.
void KeepDealtGame();

// The game is over: the saved game goes before its result is counted. False
// when the result must not be counted: the file holding this very game
// could not be removed, and the next start would take it up again (the
// player is told once).
bool ForgetSavedGame();

// At start-up: the saved game comes back as it was, or, when the file cannot
// be used, one message says why, the file is set aside and the new game
// stays. True when a game was resumed; posts the command it was cut off in.
bool ResumeSavedGame(HWND mainWindow);
// A fresh run (a fixed seed) leaves a saved game aside instead.
void SetSavedGameAside();

// The game is written when the program waits for the person's next input;
// this writes what is not yet on disk at once (before the program ends, or
// where a test reads the file).
void WriteSavedGameNow();
// The box saying what could not be kept, when one is due.
void ShowSavingNotice();

// Automatic play keeps a few numbers of its own with the game.
void SetSaveExtras(std::function<std::vector<std::pair<std::string, int64_t>>()> provider);
const std::vector<std::pair<std::string, int64_t>>& ResumedExtras();

// Told after each write.
void SetSaveListener(std::function<void(SaveMoment)> listener);
