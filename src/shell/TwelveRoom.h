// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A roll of 12 goes straight into any room: the mouse double-clicks the room,
// the keys choose it from a list (Return during the move opens it).
#include <cstdint>

#include "platform/Windows.h"

inline constexpr const char* TWELVE_TEMPLATE = "TWELVE";
inline constexpr int TWELVE_ROOM_LIST = 3170;

// The room chosen, or -1 when the list was cancelled or could not open.
int16_t ChooseRoomOfTwelve(HWND owner);
