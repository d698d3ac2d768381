// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontMeasures.h"

#include "platform/Windows.h"

int16_t LineHeight = 0;
int16_t CharWidth = 0;

// Uses the font of the window's own DC; the line height adds the external leading between lines.
// Both values stay as they are until the next call.
void MeasureFont(HWND window) {
    HDC hdc = GetDC(window);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    LineHeight = static_cast<int16_t>(tm.tmHeight + tm.tmExternalLeading);
    CharWidth = static_cast<int16_t>(tm.tmAveCharWidth);
    ReleaseDC(window, hdc);
}
