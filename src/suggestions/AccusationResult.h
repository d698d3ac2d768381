// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The result of an accusation (template 2011): the accusation in words, the
// envelope's pictures (suspect, room, weapon, motive) and the result line.
#include <cstdint>

#include "platform/Types.h"

INT_PTR ACCUSATIONSHOW(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// Runs template 2011 over `owner` for the accusation of `player` in
// Suggestion, judged `correct`. Returns the dialog's value (-1 when it could not open).
INT_PTR ShowAccusationResult(HWND owner, int16_t player, bool correct);
