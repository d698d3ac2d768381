// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A suggestion or an accusation of one player, played in the real window by
// the engine's rules with the window's dialogs.
#include <cstdint>

#include "engine/Suggestions.h"
#include "platform/Types.h"

int16_t MakeSuggestion(HWND owner, int16_t player);
int16_t MakeAccusation(HWND owner, int16_t player);
