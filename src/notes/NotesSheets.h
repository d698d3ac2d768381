// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The human's two sheets as the notes dialog edits them: holder cells
// (0 open, k + 1 held by player k, IN_ENVELOPE) and exclusion masks (bit k:
// player k does not hold the card), one section of cells at a time.
#include <cstdint>

#include "model/NormaliseSheets.h"

enum class ToggleResult { Unchanged, Excluded, Cleared };

// A press on the box of `column` for a card: flips that player's exclusion
// bit, except in the human's own column and on a card whose holder is known.
ToggleResult ToggleExclusion(int16_t holder, int16_t& exclusion, int16_t column);

// The same press within one opening of the notes, where `marked` keeps the
// boxes of the card the player has marked since the opening (bit k: column
// k). A box the player marked clears again even after the paint has put the
// card in the envelope for it: the row is then open again.
ToggleResult TogglePlayersBox(int16_t& holder, int16_t& exclusion, uint16_t& marked, int16_t column);

// Gives the memo's card of a section to the memo's shower: the first row
// whose memo cell is set and whose holder is still open. Returns that row,
// or -1 when no row changes.
int16_t AssignMemoCard(int16_t* holder, const int16_t* memo, int16_t rows);
