// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system font's line height and average character width, measured once
// on the main window; the dialogs place their painted texts by them.
#include <cstdint>

#include "platform/Types.h"

extern int16_t LineHeight;
extern int16_t CharWidth;

void MeasureFont(HWND window);
