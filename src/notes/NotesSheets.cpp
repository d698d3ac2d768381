// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesSheets.h"

#include "NotesLayout.h"
#include "model/Cards.h"
#include "model/Knowledge.h"

namespace {

// Every bit but the holder's; a holder beyond the 16 bits (the envelope)
// leaves every bit set.
int16_t AllBut(int16_t holder) {
    const int bit = holder - 1;
    const uint16_t mask = bit >= 0 && bit < 16 ? static_cast<uint16_t>(~(1u << bit)) : 0xFFFF;
    return static_cast<int16_t>(mask);
}

}  // namespace

void NormaliseSheets(int16_t* holder, int16_t* exclusion, int16_t rows) {
    for (int16_t i = 0; i < rows; ++i) {
        if ((ExclusionMask(exclusion[i]) & EVERY_PLAYER) == EVERY_PLAYER)
            holder[i] = IN_ENVELOPE;
        else if (holder[i] != 0)
            exclusion[i] = AllBut(holder[i]);
    }
}

void NormaliseAllSections(int16_t* holder, int16_t* exclusion, bool motives) {
    for (int16_t s = 0; s < SECTION_COUNT; ++s) {
        if (!SectionShown(s, motives)) continue;
        const int16_t first = CategoryFirstCard(static_cast<CardCategory>(s));
        NormaliseSheets(holder + first, exclusion + first, CategorySize(static_cast<CardCategory>(s)));
    }
}

ToggleResult ToggleExclusion(int16_t holder, int16_t& exclusion, int16_t column) {
    if (holder != 0 || column <= 0 || column >= PLAYER_COLUMNS) return ToggleResult::Unchanged;
    const uint16_t bit = static_cast<uint16_t>(1u << column);
    const uint16_t mask = ExclusionMask(exclusion) ^ bit;
    exclusion = static_cast<int16_t>(mask);
    return (mask & bit) ? ToggleResult::Excluded : ToggleResult::Cleared;
}

int16_t AssignMemoCard(int16_t* holder, const int16_t* memo, int16_t rows) {
    for (int16_t i = 0; i < rows; ++i) {
        if (memo[i] != 0 && holder[i] == 0) {
            holder[i] = memo[i];
            return i;
        }
    }
    return -1;
}
