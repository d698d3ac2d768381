// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole games without windows: four seats played by the computers' own
// reasoning, on the game's model and rules, with the rules of play checked
// after every turn.
#include <cstdint>
#include <string>

struct SelfPlayResult {
    int winner = -1;          // seat 0..3, -1 when nobody won
    int rounds = 0;
    int wrongAccusations = 0;
    long turns = 0;           // turns played, those of seats out of the game included
    bool guessed = false;     // seat 0 ended a standstill with its best guess
    std::string brokenRule;   // empty when every rule held
};

// Plays one game at the settings in Game (Level, UseMotives); the generator
// must be seeded. Seat 0 records like a human with auto-record on. With
// checkRules the rules of play are checked after every turn.
SelfPlayResult PlaySelfGame(int maxRounds, bool checkRules = true);
