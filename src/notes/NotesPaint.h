// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Painting the notes sheet from the working copies and the human's memos.
#include "platform/Types.h"

void PaintNotes(HWND dialog);
