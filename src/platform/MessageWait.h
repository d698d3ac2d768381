// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pause that keeps the program alive: the windows paint, timers fire and
// input arrives while the caller waits, as inside a modal loop.
#include "Types.h"

// Runs the program's messages for about the given time. Returns FALSE when
// EndMessageWaits ended it early.
BOOL WaitMessages(UINT milliseconds);

// Every WaitMessages running now returns at once.
void EndMessageWaits();
