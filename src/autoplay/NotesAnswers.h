// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The automatic player in its detective notes: a box marked and unmarked
// again, memos settled where the notes leave only one card for the shower,
// memos struck once their shower is known to hold one of their cards.
#include "platform/Types.h"

void WorkInTheNotes(HWND dialog);
