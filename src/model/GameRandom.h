// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one random generator of the game. Every random choice (deal, dice, card
// choices, computer movement) draws from it with GameRand() % n, so a game
// replays exactly from its seed.
#include <cstdint>
#include <optional>

// 0..32767, like the C library's rand().
int GameRand();

// Reseeds the generator.
void SeedGameRandom(uint32_t seed);

// Fixes the seed of the run: the first deal then seeds with it instead of the
// clock, and later deals continue the same sequence. std::nullopt returns to
// seeding from the system.
void SetFixedSeed(std::optional<uint32_t> seed);
std::optional<uint32_t> FixedSeed();

// Called by every deal: seeds from the system's random source, or from the fixed seed on the
// first deal of the run.
void SeedForDeal();

// The generator's whole state, so that a saved game goes on with exactly the
// draws it would have had.
struct GameRandomState {
    uint64_t state;
    bool fixedSeedUsed;
};
GameRandomState SaveGameRandom();
void RestoreGameRandom(const GameRandomState& saved);
