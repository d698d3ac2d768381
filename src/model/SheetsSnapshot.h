// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A copy of one player's holder and exclusion sheets, to tell cheaply whether
// they are still what some work was last done on: the rule checks after every
// turn and the computers' deduction skip what they did on the same sheets.
#include <cstdint>
#include <cstring>

#include "Knowledge.h"

struct SheetsSnapshot {
    int16_t holder[CARD_COUNT];
    int16_t exclusion[CARD_COUNT];
    int16_t useMotives;
    bool valid;

    bool Matches(const KnowledgeNode* holders, const KnowledgeNode* exclusions, int16_t motives) const {
        return valid && useMotives == motives && std::memcmp(holder, holders->cell, sizeof holder) == 0 &&
               std::memcmp(exclusion, exclusions->cell, sizeof exclusion) == 0;
    }
    void Take(const KnowledgeNode* holders, const KnowledgeNode* exclusions, int16_t motives) {
        std::memcpy(holder, holders->cell, sizeof holder);
        std::memcpy(exclusion, exclusions->cell, sizeof exclusion);
        useMotives = motives;
        valid = true;
    }
};
