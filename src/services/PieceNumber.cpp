// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieceNumber.h"

#include <cstdio>

#include "modules/ModuleIds.h"
#include "platform/Windows.h"

namespace {

constexpr int DIGIT_HEIGHT = 12;  // pixels of the character, on a 16-pixel piece

// Made once and kept for the whole run.
HFONT DigitFont() {
    static const HFONT font = [] {
        LOGFONT face{};
        face.lfHeight = -DIGIT_HEIGHT;
        face.lfWeight = FW_BOLD;
        std::snprintf(face.lfFaceName, sizeof face.lfFaceName, "%s", "DejaVu Sans");
        return CreateFontIndirect(&face);
    }();
    return font;
}

// The digit's cell is centred on the piece.
int CellTop(HDC hdc) {
    TEXTMETRIC metrics{};
    GetTextMetrics(hdc, &metrics);
    return (SQUARE_BITMAP_SIDE - static_cast<int>(metrics.tmHeight)) / 2;
}

}  // namespace

RECT PieceNumberExtent(HDC hdc, int number) {
    if (number < 1 || number > 9) return {0, 0, 0, 0};
    const char digit[2] = {static_cast<char>('0' + number), '\0'};
    HGDIOBJ oldFont = SelectObject(hdc, DigitFont());
    POINT size{};
    GetTextExtentPoint(hdc, digit, 1, &size);
    const int top = CellTop(hdc);
    SelectObject(hdc, oldFont);
    // The ring adds a pixel all round; a glyph may reach a pixel past its cell.
    constexpr int Edge = 2;
    const int left = SQUARE_BITMAP_SIDE / 2 - size.x / 2;
    return {left - Edge, top - Edge, left + size.x + Edge, top + size.y + Edge};
}

void DrawPieceNumber(HDC hdc, int number, int x, int y) {
    if (number < 1 || number > 9) return;
    const char digit[2] = {static_cast<char>('0' + number), '\0'};
    HGDIOBJ oldFont = SelectObject(hdc, DigitFont());
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const UINT oldAlign = SetTextAlign(hdc, TA_CENTER | TA_TOP);
    const int cx = x + SQUARE_BITMAP_SIDE / 2;
    const int top = y + CellTop(hdc);
    // A ring of black one pixel wide all round, then the white digit on it.
    const COLORREF oldColor = SetTextColor(hdc, 0x00000000);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) TextOut(hdc, cx + dx, top + dy, digit, 1);
    SetTextColor(hdc, 0x00FFFFFF);
    TextOut(hdc, cx, top, digit, 1);
    SetTextColor(hdc, oldColor);
    SetTextAlign(hdc, oldAlign);
    SetBkMode(hdc, oldMode);
    SelectObject(hdc, oldFont);
}
