#pragma once
// A player's suggestion in the room it has entered, and the answers to it.
#include <cstdint>

#include "platform/Types.h"

// Returns 0 when the human cancelled, non-zero when a suggestion was made.
int16_t MakeSuggestion(HWND owner, int16_t player);
