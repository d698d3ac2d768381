// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesLayout.h"

#include "model/Cards.h"

bool SectionShown(int16_t section, bool motives) {
    return section >= 0 && section < SECTION_COUNT && (section != MOTIVE_SECTION || motives);
}

// Any other value, -1 included, gives the room section.
NotesSection SectionOf(const NotesLayout& layout, int16_t section) {
    switch (section) {
        case SUSPECT_SECTION:
            return {layout.SuspectTop, layout.SuspectHeight, SUSPECT_COUNT, SUSPECT_FIRST};
        case WEAPON_SECTION:
            return {layout.WeaponTop, layout.WeaponHeight, WEAPON_COUNT, WEAPON_FIRST};
        case MOTIVE_SECTION:
            return {layout.MotiveTop, layout.MotiveHeight, MOTIVE_COUNT, MOTIVE_FIRST};
        default:
            return {layout.RoomTop, layout.RoomHeight, ROOM_COUNT, ROOM_FIRST};
    }
}

// Both room lines step by the same truncated third, so the gaps are equal: height 101 from top 200
// gives 233 and 266.
void ComputeGuideLines(NotesLayout& layout) {
    layout.SuspectMid = static_cast<int16_t>(layout.SuspectTop + layout.SuspectHeight / 2);
    layout.WeaponMid = static_cast<int16_t>(layout.WeaponTop + layout.WeaponHeight / 2);
    layout.MotiveMid = static_cast<int16_t>(layout.MotiveTop + layout.MotiveHeight / 2);
    layout.RoomThird1 = static_cast<int16_t>(layout.RoomTop + layout.RoomHeight / 3);
    layout.RoomThird2 = static_cast<int16_t>(layout.RoomTop + 2 * (layout.RoomHeight / 3));
}

// Width 63 with characters of 7 pixels gives 62 / 21 = 2 columns, not 3, because the third
// column's right-hand line would fall at 63, outside the area.
int16_t MemoColumnsThatFit(int16_t memoWidth, int16_t charWidth, int16_t most) {
    if (charWidth < 1 || memoWidth < 1) return 0;
    // The last column's right-hand line must still lie inside the area.
    const int fit = (memoWidth - 1) / (MEMO_COLUMN_CHARS * charWidth);
    return static_cast<int16_t>(fit < most ? fit : most);
}

// Bounds are strict, so a y on a section's top or bottom ruling is in no section; a motive section
// hidden without motives is skipped.
int16_t SectionAt(const NotesLayout& layout, bool motives, int y) {
    for (int16_t s = 0; s < SECTION_COUNT; ++s) {
        if (!SectionShown(s, motives)) continue;
        const NotesSection section = SectionOf(layout, s);
        if (section.top < y && y < section.top + section.height) return s;
    }
    return -1;
}

// Columns split GridWidth in quarters and rows split the section height evenly, each box shrunk by
// a pixel on every side for the rulings: with GridWidth 100, column 1 runs from GridX + 26 to
// GridX + 49.
BoxRect SheetBox(const NotesLayout& layout, int16_t section, int16_t row, int16_t column) {
    const NotesSection s = SectionOf(layout, section);
    return {layout.GridX + layout.GridWidth * column / PLAYER_COLUMNS + 1,
            s.top + s.height * row / s.rows + 1,
            layout.GridX + layout.GridWidth * (column + 1) / PLAYER_COLUMNS - 1,
            s.top + s.height * (row + 1) / s.rows - 1};
}

// The left edge of memo column `column`, counted from MemoX.
int MemoColumnX(int16_t charWidth, int column) { return MEMO_COLUMN_CHARS * charWidth * column; }

bool InMemoArea(const NotesLayout& layout, int16_t charWidth, int16_t shownColumns, int x, int y) {
    return layout.MemoX < x && x < layout.MemoX + MemoColumnX(charWidth, shownColumns) &&
           layout.SuspectTop < y && y < layout.RoomTop + layout.RoomHeight;
}

MemoHit MemoHitAt(const NotesLayout& layout, bool motives, int16_t charWidth, int16_t shownColumns, int x,
                  int y) {
    if (!InMemoArea(layout, charWidth, shownColumns, x, y)) return {-1, -1};
    // charWidth >= 1 here: an empty memo area holds no point.
    const int16_t column = static_cast<int16_t>((x - layout.MemoX) / (MEMO_COLUMN_CHARS * charWidth));
    return {column, SectionAt(layout, motives, y)};
}

// Row and column scale the offset by the count and divide by the size: a section 90 high with 6
// rows puts an offset of 44 in row 264 / 90 = 2.
GridHit GridHitAt(const NotesLayout& layout, bool motives, int x, int y) {
    if (!(layout.GridX < x && x < layout.GridX + layout.GridWidth)) return {-1, 0, 0};
    const int16_t section = SectionAt(layout, motives, y);
    if (section < 0) return {-1, 0, 0};
    // Both heights are positive here: a point lies strictly inside them.
    const NotesSection s = SectionOf(layout, section);
    return {section, static_cast<int16_t>((y - s.top) * s.rows / s.height),
            static_cast<int16_t>((x - layout.GridX) * PLAYER_COLUMNS / layout.GridWidth)};
}

ButtonPlace MemoButtonPlace(const NotesLayout& layout, bool motives, int16_t charWidth, int16_t lineHeight,
                            int16_t memo) {
    // With motives the buttons sit a fixed 8 pixels below the room section, otherwise a line
    // height less 2; each is 4 pixels taller than a line.
    const int gap = motives ? 8 : lineHeight - 2;
    return {layout.MemoX + MemoColumnX(charWidth, memo), layout.RoomTop + layout.RoomHeight + gap,
            MemoColumnX(charWidth, 1), lineHeight + 4};
}
