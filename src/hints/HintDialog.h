// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hint window: the facts the human's notes prove but do not show yet,
// the reason of the one chosen in the list, the nearest room whose card is
// still open, and "Mark in Notes" to write the facts into the notes.
#include "platform/Types.h"

inline constexpr const char* HINT_TEMPLATE = "HINT";
inline constexpr int HINT_FACT_LIST = 3181;
inline constexpr int HINT_REASON_STATIC = 3182;
inline constexpr int HINT_ROOM_STATIC = 3183;
inline constexpr int HINT_MARK_BUTTON = 3184;

// Runs the program's template HINT over the owner; nothing without notes.
void ShowHintDialog(HWND owner);

INT_PTR HINTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
