// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the notes sheet lies in its dialog, and which part of it a point
// hits. Plain arithmetic on pixel values measured from the template's
// controls; every division is a signed one that truncates toward zero.
#include <cstdint>

// The four sections of the sheet, one per card category.
inline constexpr int16_t SUSPECT_SECTION = 0;
inline constexpr int16_t WEAPON_SECTION = 1;
inline constexpr int16_t MOTIVE_SECTION = 2;
inline constexpr int16_t ROOM_SECTION = 3;
inline constexpr int16_t SECTION_COUNT = 4;

inline constexpr int16_t PLAYER_COLUMNS = 4;
// The most memo columns a sheet shows, as many as the memo area holds.
inline constexpr int16_t MEMO_COLUMNS_WITH_MOTIVES = 28;
inline constexpr int16_t MEMO_COLUMNS_WITHOUT_MOTIVES = 18;
// Characters per memo column.
inline constexpr int16_t MEMO_COLUMN_CHARS = 3;

struct NotesLayout {
    int16_t NamesX;  // counted from the dialog window's left edge, frame included
    int16_t MarksX;  // the same
    int16_t SuspectTop, SuspectHeight;
    int16_t WeaponTop, WeaponHeight;
    int16_t MotiveTop, MotiveHeight;
    int16_t RoomTop, RoomHeight;
    int16_t GridX, GridWidth;
    int16_t MemoX, MemoWidth;
    int16_t SuspectMid, WeaponMid, MotiveMid;
    int16_t RoomThird1, RoomThird2;
    int16_t MaxMemoColumns;
    int16_t LayoutValid;
};

// One section's rows: top and height in client pixels, the number of rows
// and the card index of row 0.
struct NotesSection {
    int16_t top;
    int16_t height;
    int16_t rows;
    int16_t firstCard;
};

struct BoxRect {
    int left, top, right, bottom;  // right and bottom excluded
};

// A memo column and section under a point; -1 where there is none.
struct MemoHit {
    int16_t column;
    int16_t section;
};

// A player box under a point, or section -1.
struct GridHit {
    int16_t section;
    int16_t row;
    int16_t column;
};

bool SectionShown(int16_t section, bool motives);
NotesSection SectionOf(const NotesLayout& layout, int16_t section);

// The middle and third lines, from the measured tops and heights.
void ComputeGuideLines(NotesLayout& layout);

// Memo columns of 3 characters each that fit whole in a memo area of
// `memoWidth` pixels (its right edge ruled too), at most `most`. A character
// width below 1 shows no columns.
int16_t MemoColumnsThatFit(int16_t memoWidth, int16_t charWidth, int16_t most);

// The section whose rows hold y strictly inside, or -1.
int16_t SectionAt(const NotesLayout& layout, bool motives, int y);

// Box of player column `column` (0..3) in row `row` of a section.
BoxRect SheetBox(const NotesLayout& layout, int16_t section, int16_t row, int16_t column);

// Memo column i spans MemoX + MemoColumnX(i) up to the next column's x.
int MemoColumnX(int16_t charWidth, int column);

// Whether a press at (x, y) falls in the shown memo columns (`shownColumns`
// of them), and then which column and section it hits.
bool InMemoArea(const NotesLayout& layout, int16_t charWidth, int16_t shownColumns, int x, int y);
MemoHit MemoHitAt(const NotesLayout& layout, bool motives, int16_t charWidth, int16_t shownColumns, int x,
                  int y);

// The player box strictly inside the grid at (x, y), or section -1.
GridHit GridHitAt(const NotesLayout& layout, bool motives, int x, int y);

// The memo button of memo i: under its own column, as wide as the column.
struct ButtonPlace {
    int x, y, width, height;
};
ButtonPlace MemoButtonPlace(const NotesLayout& layout, bool motives, int16_t charWidth, int16_t lineHeight,
                            int16_t memo);
