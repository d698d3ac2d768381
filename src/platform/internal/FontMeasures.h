// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text metrics in the classic sense, measured from a Qt font: the character
// cell (ascent and descent), the leading inside it, and the average width of
// the letters. Fonts are sized in whole pixels at 96 logical dots per inch.
#include <QFont>

struct FontMeasures {
    int height = 0;           // the character cell: ascent + descent
    int ascent = 0;           // from the cell's top to the baseline
    int descent = 0;          // from the baseline to the cell's bottom
    int internalLeading = 0;  // the cell less the character height
    int aveCharWidth = 0;     // the letters a..z and A..Z on average, rounded
    int maxCharWidth = 0;
};

// The font's measures; a cell taller than the font's own puts the difference
// above the characters, as leading.
FontMeasures MeasureFont(const QFont& font, int cellHeight = 0);

// `base` at a character height of `pixels` (the em size).
QFont FontOfCharacterHeight(QFont base, int pixels);
// `base` at the largest size whose cell is at most `cellHeight` pixels high.
QFont FontOfCellHeight(QFont base, int cellHeight);

// Pixels of a size in points at 96 dots per inch, rounded.
int PixelsOfPoints(int points);
