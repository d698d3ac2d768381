// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet rules and the sheet's arithmetic on their own, without a window.
#include <gtest/gtest.h>

#include "model/Knowledge.h"
#include "notes/NotesLayout.h"
#include "notes/NotesSheets.h"

namespace {

// Sheet cells are int16_t, so bit patterns such as 0xFFFE go through this cast rather than being
// written as negative literals.
constexpr int16_t Mask(uint16_t bits) { return static_cast<int16_t>(bits); }

// Bit j of an exclusion stands for sheet column j, holder 0 is an open row and 1 the human; holder
// 3 leaves only bit 2 clear, so holder n keeps bit n - 1 clear and sets every other bit.
TEST(NormaliseSheets, MakesEachRowAgreeWithItself) {
    struct Case {
        const char* what;
        int16_t holder, exclusion, holderAfter, exclusionAfter;
    };
    const Case cases[] = {
        {"open row stays open", 0, Mask(0x0005), 0, Mask(0x0005)},
        {"nobody holds it: envelope", 0, Mask(0x000F), IN_ENVELOPE, Mask(0x000F)},
        {"envelope with every bit", IN_ENVELOPE, Mask(0xFFFF), IN_ENVELOPE, Mask(0xFFFF)},
        {"holder rules out the rest", 3, Mask(0x0001), 3, Mask(0xFFFB)},
        {"the human's own card", 1, Mask(0xFFFE), 1, Mask(0xFFFE)},
        {"envelope by holder: every bit", IN_ENVELOPE, Mask(0x0003), IN_ENVELOPE, Mask(0xFFFF)},
        {"a damaged holder value rules out everybody", -7, 0, -7, Mask(0xFFFF)},
    };
    for (const Case& c : cases) {
        int16_t holder = c.holder, exclusion = c.exclusion;
        // The count of 1 normalises a single card.
        NormaliseSheets(&holder, &exclusion, 1);
        EXPECT_EQ(holder, c.holderAfter) << c.what;
        EXPECT_EQ(ExclusionMask(exclusion), ExclusionMask(c.exclusionAfter)) << c.what;
    }
}

// Every card starts with all four bits set; without motives only the cards from MOTIVE_FIRST up to
// ROOM_FIRST stay open, and a second call with motives puts them in the envelope too.
TEST(NormaliseSheets, LeavesTheMotivesAloneWithoutMotives) {
    int16_t holder[CARD_COUNT] = {}, exclusion[CARD_COUNT] = {};
    for (int16_t& e : exclusion) e = 0xF;
    NormaliseAllSections(holder, exclusion, false);
    for (int c = 0; c < CARD_COUNT; ++c)
        EXPECT_EQ(holder[c], c >= MOTIVE_FIRST && c < ROOM_FIRST ? 0 : IN_ENVELOPE) << "card " << c;
    NormaliseAllSections(holder, exclusion, true);
    for (int c = 0; c < CARD_COUNT; ++c) EXPECT_EQ(holder[c], IN_ENVELOPE) << "card " << c;
}

// Column j toggles bit j only on an open row: 0x0001 at column 2 becomes 0x0005 and then back.
// Column 0, column 4, a held row and an envelope row all give Unchanged.
TEST(ToggleExclusion, FlipsOnlyOtherPlayersBitsOnOpenRows) {
    struct Case {
        int16_t holder, exclusion, column;
        ToggleResult result;
        uint16_t after;
    };
    const Case cases[] = {
        {0, 0x0001, 2, ToggleResult::Excluded, 0x0005},
        {0, 0x0005, 2, ToggleResult::Cleared, 0x0001},
        {0, 0x0001, 3, ToggleResult::Excluded, 0x0009},
        {0, 0x0001, 0, ToggleResult::Unchanged, 0x0001},
        {1, Mask(0xFFFE), 2, ToggleResult::Unchanged, 0xFFFE},
        {IN_ENVELOPE, 0x000F, 1, ToggleResult::Unchanged, 0x000F},
        {0, 0x0001, 4, ToggleResult::Unchanged, 0x0001},
    };
    for (const Case& c : cases) {
        int16_t exclusion = c.exclusion;
        EXPECT_EQ(ToggleExclusion(c.holder, exclusion, c.column), c.result) << "column " << c.column;
        EXPECT_EQ(ExclusionMask(exclusion), c.after) << "column " << c.column;
    }
}

// Card 1 is already held (holder 2), so the first open card the memo names is card 3, which takes
// the memo's value 4; a second call finds no open card and returns -1.
TEST(AssignMemoCard, GivesTheFirstOpenCardOfTheMemoToItsShower) {
    int16_t holder[6] = {0, 2, 0, 0, 0, 0};
    const int16_t memo[6] = {0, 4, 0, 4, 0, 0};  // player 3 showed card 1 or card 3
    EXPECT_EQ(AssignMemoCard(holder, memo, 6), 3);
    EXPECT_EQ(holder[3], 4);
    EXPECT_EQ(holder[1], 2);
    EXPECT_EQ(AssignMemoCard(holder, memo, 6), -1) << "nothing left open: at most one card per click";
    const int16_t none[6] = {};
    int16_t open[6] = {};
    EXPECT_EQ(AssignMemoCard(open, none, 6), -1);
}

// A sheet laid out like the template without motives: rows of 16 pixels.
NotesLayout StandardLayout() {
    NotesLayout l{};
    l.SuspectTop = 26, l.SuspectHeight = 96;
    l.WeaponTop = 146, l.WeaponHeight = 96;
    l.RoomTop = 266, l.RoomHeight = 144;
    l.GridX = 192, l.GridWidth = 112;
    l.MemoX = 320, l.MemoWidth = 380;
    // ComputeGuideLines fills the derived lines, such as RoomThird1 and RoomThird2, from the tops
    // and heights set above.
    ComputeGuideLines(l);
    l.MaxMemoColumns = MemoColumnsThatFit(l.MemoWidth, 6, MEMO_COLUMNS_WITHOUT_MOTIVES);
    l.LayoutValid = 1;
    return l;
}

// The count is min(most, (width - 1) / (3 * charWidth)): 380 at 7 gives 379 / 21 = 18, 400 at 8
// gives 399 / 24 = 16, 673 gives 28 but 672 only 27, and a zero width or character width gives 0.
TEST(NotesLayout, MemoColumnsAreCappedAtWhatTheAreaHolds) {
    struct Case {
        int16_t width, charWidth, most, columns;
    };
    const Case cases[] = {
        {380, 7, 18, 18}, {380, 6, 18, 18}, {400, 8, 28, 16}, {673, 8, 28, 28},
        {672, 8, 28, 27}, {200, 8, 28, 8},  {380, 0, 18, 0},  {0, 7, 18, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemoColumnsThatFit(c.width, c.charWidth, c.most), c.columns)
            << c.width << " pixels at " << c.charWidth;
}

TEST(NotesLayout, PointsHitBoxesAndMemoColumnsStrictlyInside) {
    const NotesLayout l = StandardLayout();
    // The room section is cut into thirds of 48 pixels.
    EXPECT_EQ(l.RoomThird1, 266 + 48);
    EXPECT_EQ(l.RoomThird2, 266 + 96);
    struct Case {
        int x, y;
        GridHit grid;
    };
    // A point on a line misses: x 192 and 304 = 192 + 112 are the grid's edges, y 26 is the
    // suspect top, and 130 lies between suspects (ending at 122) and weapons (from 146). Inside,
    // row and column are integer divisions: 303,121 gives (121 - 26) / 16 = 5 and (303 - 192) / 28
    // = 3.
    const Case grid[] = {
        {193, 27, {SUSPECT_SECTION, 0, 0}},
        {303, 121, {SUSPECT_SECTION, 5, 3}},
        {250, 170, {WEAPON_SECTION, 1, 2}},
        {219, 409, {ROOM_SECTION, 8, 0}},
        {192, 50, {-1, 0, 0}},
        {304, 50, {-1, 0, 0}},
        {250, 26, {-1, 0, 0}},
        {250, 130, {-1, 0, 0}},
    };
    for (const Case& c : grid) {
        const GridHit hit = GridHitAt(l, false, c.x, c.y);
        EXPECT_EQ(hit.section, c.grid.section) << c.x << "," << c.y;
        if (c.grid.section < 0) continue;
        EXPECT_EQ(hit.row, c.grid.row) << c.x << "," << c.y;
        EXPECT_EQ(hit.column, c.grid.column) << c.x << "," << c.y;
    }
    // Two memos shown, columns of 18 pixels.
    EXPECT_TRUE(InMemoArea(l, 6, 2, 321, 27));
    EXPECT_FALSE(InMemoArea(l, 6, 2, 320, 27));
    EXPECT_FALSE(InMemoArea(l, 6, 2, 356, 27)) << "no third column";
    const MemoHit second = MemoHitAt(l, false, 6, 2, 340, 300);
    EXPECT_EQ(second.column, 1);
    EXPECT_EQ(second.section, ROOM_SECTION);
    // x 330 is in column 0, but y 130 falls between the suspect and weapon sections, so the
    // section is -1.
    const MemoHit between = MemoHitAt(l, false, 6, 2, 330, 130);
    EXPECT_EQ(between.column, 0);
    EXPECT_EQ(between.section, -1);
    EXPECT_EQ(MemoHitAt(l, false, 0, 2, 330, 50).column, -1) << "no character width, no columns";
}

TEST(NotesLayout, BoxesAndButtonsFollowTheGridAndTheColumns) {
    const NotesLayout l = StandardLayout();
    // A box sits one pixel inside its grid lines: weapon row 2 spans 146 + 32 to 146 + 48, and
    // column 1 spans 192 + 28 to 192 + 56.
    const BoxRect box = SheetBox(l, WEAPON_SECTION, 2, 1);
    EXPECT_EQ(box.left, 192 + 28 + 1);
    EXPECT_EQ(box.right, 192 + 56 - 1);
    EXPECT_EQ(box.top, 146 + 32 + 1);
    EXPECT_EQ(box.bottom, 146 + 48 - 1);
    for (bool motives : {false, true}) {
        // At a character width of 8 each button fills a 24-pixel column from its left edge, and
        // sits 8 pixels below the room section with motives and 12 without.
        const ButtonPlace b = MemoButtonPlace(l, motives, 8, 14, 5);
        EXPECT_EQ(b.x, 320 + 5 * 24) << "under its own column";
        EXPECT_EQ(b.width, 24);
        EXPECT_EQ(b.y, 266 + 144 + (motives ? 8 : 12));
        EXPECT_EQ(b.height, 18);
    }
}

}  // namespace
