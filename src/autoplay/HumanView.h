// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the automatic player knows: only the human's own notes, hand and what
// it was shown. It reasons on a copy of the notes, so the notes themselves
// change only through the notes dialog, as a player's would.
#include <cstdint>

#include "model/GameState.h"

struct HumanView {
    int16_t holder[CARD_COUNT];  // the deduced holder sheet: 0 open, k + 1, IN_ENVELOPE
    CardQuad envelope;           // what is known of the envelope, -1 where open
    bool solved;                 // every category in play is known
};

HumanView ReadHumanView();

// The card of a category the human should name in a suggestion: one whose
// holder is still open, else one of its own, else the first.
int16_t CardToSuggest(const HumanView& view, CardCategory category, int salt);
