// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The human's two sheets as the notes dialog edits them: holder cells
// (0 open, k + 1 held by player k, IN_ENVELOPE) and exclusion masks (bit k:
// player k does not hold the card), one section of cells at a time.
#include <cstdint>

// The low four bits of an exclusion mask: every player ruled out.
inline constexpr uint16_t EVERY_PLAYER = 0x000F;

// Makes the two sheets agree, row by row: a card nobody holds is in the
// envelope, and a card with a holder rules out everybody else.
void NormaliseSheets(int16_t* holder, int16_t* exclusion, int16_t rows);

// NormaliseSheets over every section in play (motives only with motives);
// the arrays hold all 27 cards.
void NormaliseAllSections(int16_t* holder, int16_t* exclusion, bool motives);

enum class ToggleResult { Unchanged, Excluded, Cleared };

// A press on the box of `column` for a card: flips that player's exclusion
// bit, except in the human's own column and on a card whose holder is known.
ToggleResult ToggleExclusion(int16_t holder, int16_t& exclusion, int16_t column);

// Gives the memo's card of a section to the memo's shower: the first row
// whose memo cell is set and whose holder is still open. Returns that row,
// or -1 when no row changes.
int16_t AssignMemoCard(int16_t* holder, const int16_t* memo, int16_t rows);
