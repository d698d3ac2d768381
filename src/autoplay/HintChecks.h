// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Automatic play asks for a hint at each of the human's turns, through the
// same function the hint window uses, and checks every fact it states
// against the true deal. A false fact fails the run.
#include <string>

#include "reasoning/Hints.h"

struct HintTally {
    int given = 0;       // hints asked for
    int facts = 0;       // facts they stated
    int falseFacts = 0;  // facts the deal contradicts
    std::string firstFalse;
    bool pictured = false;  // the hint window opened once for the pictures
};

// The fact against the deal: the card is in the envelope, or in that player's hand.
bool HintFactIsTrue(const HintFact& fact);

// Asks for the human's hint and checks it; with pictures asked for, the
// first hint that states a fact is opened in its window.
void CheckHumanHint(int game);

HintTally& HintTallyOfRun();
