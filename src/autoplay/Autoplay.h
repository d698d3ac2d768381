// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Automatic play: whole games in the real program, the human's turns played
// by a built-in player through the same buttons, keys and dialogs a person
// uses, with the rules of play checked after every command.
#include <cstdint>
#include <optional>
#include <string>

struct AutoplaySettings {
    int games = 1;
    std::optional<int> level;    // for this run only, not written to the settings
    std::optional<int> motives;  // likewise
    std::string shotsDir;        // when set: a picture of every dialog the first time it opens
    std::string caseLogDir;      // when set: each game's case log as DIR/game-K.txt
    std::optional<int> interruptAfter;  // end abruptly after this many turns of the run
    int interruptAt = 0;                // 0 at once, 1 in the human's next move, 2 after the next answer
    bool checkTexts = false;            // every dialog's texts measured (TextChecks.h)
};

// Runs after the main window is up; returns the program's exit status (0 when
// every game ended and every rule held).
int RunAutoplay(const AutoplaySettings& settings);
