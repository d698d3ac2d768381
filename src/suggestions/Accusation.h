#pragma once
// Accusations: naming the envelope's cards and the verdict.
#include <cstdint>

#include "platform/Types.h"

// -1: the human cancelled; 1: correct; 0: wrong.
int16_t MakeAccusation(HWND owner, int16_t player);

// The accusation in Suggestion matches the envelope (the motive counts only
// when motives are in play).
bool AccusationMatchesSolution();
