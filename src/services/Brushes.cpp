// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Brushes.h"

#include "platform/Windows.h"

// Null until CreateGameBrushes runs, and null again after DeleteGameBrushes.
HBRUSH RedBrush = nullptr;
HBRUSH YellowBrush = nullptr;
HBRUSH BlackBrush = nullptr;
HBRUSH WhiteBrush = nullptr;

namespace {

// Nulling the handle lets a second DeleteGameBrushes, or one made before any CreateGameBrushes,
// delete nothing.
void DeleteBrush(HBRUSH& brush) {
    if (brush) DeleteObject(brush);
    brush = nullptr;
}

}  // namespace

void CreateGameBrushes() {
    // COLORREF is 0x00BBGGRR, so 0x000000FF is pure red and 0x0000FFFF is red plus green, which
    // gives yellow.
    RedBrush = CreateSolidBrush(0x000000FF);
    YellowBrush = CreateSolidBrush(0x0000FFFF);
    BlackBrush = CreateSolidBrush(0x00000000);
    WhiteBrush = CreateSolidBrush(0x00FFFFFF);
}

void DeleteGameBrushes() {
    DeleteBrush(RedBrush);
    DeleteBrush(YellowBrush);
    DeleteBrush(BlackBrush);
    DeleteBrush(WhiteBrush);
}
