// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Making a player's two sheets agree: holder cells (0 open, k + 1 held by
// player k, IN_ENVELOPE) and exclusion masks (bit k: player k does not hold
// the card). The notes paint and keep the sheets this way, and the colour
// coding of the suggestion dialog reads them the same way.
#include <cstdint>

#include "Cards.h"
#include "Knowledge.h"

// The low four bits of an exclusion mask: every player ruled out.
inline constexpr uint16_t EVERY_PLAYER = 0x000F;

// Row by row: a card nobody holds is in the envelope, and a card with a
// holder rules out everybody else.
void NormaliseSheets(int16_t* holder, int16_t* exclusion, int16_t rows);

// NormaliseSheets over every category in play (motives only with motives);
// the arrays hold all 27 cards.
void NormaliseAllSections(int16_t* holder, int16_t* exclusion, bool motives);

// The holder cells of a knowledge list as the notes show them: its two
// sheets copied and normalised, the list itself left as it is. False (and
// every cell open) when the list has no sheets.
bool NormalisedHolderCells(const KnowledgeNode* head, bool motives, int16_t (&holder)[CARD_COUNT]);
