// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The players' legend: each seat's piece with its number, the player's name,
// the piece's colour and the character played.
#include "platform/Types.h"

inline constexpr const char* PLAYERS_TEMPLATE = "PLAYERS";
inline constexpr int FIRST_PLAYER_LINE = 3130;  // 3130..3133, one per seat

void ShowPlayersLegend(HWND owner);
INT_PTR PLAYERSPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
