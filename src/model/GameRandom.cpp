// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRandom.h"

#include <random>

namespace {

// A small permuted congruential generator: good statistics, tiny state, and
// the same sequence on every machine for the same seed.
uint64_t State = 0x853C49E6748FEA9BULL;
std::optional<uint32_t> Fixed;
bool FixedSeedUsed = false;

uint32_t NextWord() {
    const uint64_t old = State;
    State = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

int GameRand() { return static_cast<int>(NextWord() >> 17); }

void SeedGameRandom(uint32_t seed) {
    State = 0;
    NextWord();
    State += 0x853C49E6748FEA9BULL + seed;
    NextWord();
}

void SetFixedSeed(std::optional<uint32_t> seed) {
    Fixed = seed;
    FixedSeedUsed = false;
}

std::optional<uint32_t> FixedSeed() { return Fixed; }

void SeedForDeal() {
    if (Fixed) {
        if (!FixedSeedUsed) SeedGameRandom(*Fixed);
        FixedSeedUsed = true;
        return;
    }
    // From the system's source of randomness, all 64 bits of the state: a
    // deal must not be rebuilt from the clock, nor two windows deal alike.
    std::random_device source;
    const uint64_t high = source(), low = source();
    State = (high << 32) ^ low;
    NextWord();
}

GameRandomState SaveGameRandom() { return {State, FixedSeedUsed}; }

void RestoreGameRandom(const GameRandomState& saved) {
    State = saved.state;
    FixedSeedUsed = saved.fixedSeedUsed;
}
