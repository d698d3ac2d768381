// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesSheets.h"

#include "NotesLayout.h"
#include "model/Cards.h"
#include "model/Knowledge.h"

// Returns Unchanged for a known holder, for column 0 and for a column past the grid, leaving
// exclusion untouched. Otherwise it flips one bit. Example: column 2 flips bit 4, giving Excluded
// if that bit is now set and Cleared if not.
ToggleResult ToggleExclusion(int16_t holder, int16_t& exclusion, int16_t column) {
    if (holder != 0 || column <= 0 || column >= PLAYER_COLUMNS) return ToggleResult::Unchanged;
    const uint16_t bit = static_cast<uint16_t>(1u << column);
    const uint16_t mask = ExclusionMask(exclusion) ^ bit;
    exclusion = static_cast<int16_t>(mask);
    return (mask & bit) ? ToggleResult::Excluded : ToggleResult::Cleared;
}

ToggleResult TogglePlayersBox(int16_t& holder, int16_t& exclusion, uint16_t& marked, int16_t column) {
    if (column <= 0 || column >= PLAYER_COLUMNS) return ToggleResult::Unchanged;
    const uint16_t bit = static_cast<uint16_t>(1u << column);
    // Only this opening's marks can have made the envelope of a row that was
    // open when they were made.
    if ((marked & bit) && holder == IN_ENVELOPE && (ExclusionMask(exclusion) & bit)) holder = 0;
    // Runs after any reopening above, so a row just set back to open can take the toggle.
    const ToggleResult result = ToggleExclusion(holder, exclusion, column);
    // `marked` follows the result, so it holds only the bits this opening set and has not cleared.
    if (result == ToggleResult::Excluded) marked = static_cast<uint16_t>(marked | bit);
    if (result == ToggleResult::Cleared) marked = static_cast<uint16_t>(marked & ~bit);
    return result;
}

// Scans in row order and changes at most one row per call, skipping rows whose holder is already
// set.
int16_t AssignMemoCard(int16_t* holder, const int16_t* memo, int16_t rows) {
    for (int16_t i = 0; i < rows; ++i) {
        if (memo[i] != 0 && holder[i] == 0) {
            holder[i] = memo[i];
            return i;
        }
    }
    return -1;
}
