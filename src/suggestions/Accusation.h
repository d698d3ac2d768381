// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Accusations: naming the envelope's cards and the verdict.
#include <cstdint>

#include "platform/Types.h"

// The accuser names the envelope (the human in the suggestion dialog, a
// computer through its announcement of what it has deduced), the accusation
// is judged and its result shown: the result dialog for the human and for a
// computer that is right, a box for a computer that is wrong.
// Returns 1 when the accusation was right, 0 when wrong, -1 when the human
// cancelled or the dialog could not be opened (nothing was judged).
int16_t MakeAccusation(HWND owner, int16_t player);

// The accusation in Suggestion matches the envelope (the motive counts only
// when motives are in play).
bool AccusationMatchesSolution();
