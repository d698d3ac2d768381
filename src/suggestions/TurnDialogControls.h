// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Control ids of the turn dialogs of the screens module, and the fixed pixel
// places (client coordinates) where their procedures paint and put controls.

// The suggestion dialog (2005): one plain radio button per card.
inline constexpr int FIRST_SUSPECT_BUTTON = 3001;  // 3001..3006
inline constexpr int FIRST_WEAPON_BUTTON = 3007;   // 3007..3012
inline constexpr int FIRST_MOTIVE_BUTTON = 3013;   // 3013..3018, motives module only
inline constexpr int FIRST_ROOM_BUTTON = 3019;     // 3019..3027
inline constexpr int LAST_ROOM_BUTTON = 3027;

// Names of the suggested cards (2006, 2008, 2009).
inline constexpr int SUSPECT_NAME_STATIC = 3039;
inline constexpr int WEAPON_NAME_STATIC = 3040;
inline constexpr int MOTIVE_NAME_STATIC = 3041;
inline constexpr int ROOM_NAME_STATIC = 3042;
inline constexpr int RECORD_BUTTON = 3043;         // 2008, 2009
inline constexpr int SHOWS_HEADING_STATIC = 3044;  // 2008: "%s shows..."
inline constexpr int ACCUSATION_SENTENCE = 3044;   // 2011
inline constexpr int SHOWCARD_SENTENCE = 3045;     // 2007
inline constexpr int FIRST_SHOW_BUTTON = 3046;     // 2007, created at opening: 3046..3051
inline constexpr int FIRST_SEEN_BY_STATIC = 3052;  // 2007, created at opening: 3052..3057
inline constexpr int FIRST_SLOT_PICTURE = 3140;    // 2007, created at opening: 3140..3145, the pictures' names
// 2006 and 2009: the heading; 2008 and 2009: its right edge starts the picture area.
inline constexpr int HEADING_STATIC = 3073;
inline constexpr int CARD_AREA_MARK = 3073;

inline constexpr int CARD_PICTURE_WIDTH = 112;
inline constexpr int CARD_PICTURE_HEIGHT = 160;
inline constexpr int CARD_SPACING = 120;  // pictures side by side

struct PixelRect {
    int x, y, width, height;
};

// The human's hand in the dialog where it shows a card (2007): five slots in
// one row, or with motives six slots in two rows of three.
constexpr int HandSlotColumn(int slot, bool motives) { return motives ? slot % 3 : slot; }
constexpr int HandSlotRow(int slot, bool motives) { return motives ? slot / 3 : 0; }

constexpr PixelRect HandSlotPicture(int slot, bool motives) {
    const int x = 10 + CARD_SPACING * HandSlotColumn(slot, motives);
    const int y = motives ? (HandSlotRow(slot, motives) ? 270 : 56) : 42;
    return {x, y, CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT};
}
constexpr PixelRect ShowButtonPlace(int slot, bool motives) {
    const int c = CARD_SPACING * HandSlotColumn(slot, motives);
    if (!motives) return {26 + c, 222, 80, 30};
    return {20 + c, HandSlotRow(slot, motives) ? 434 : 220, 50, 30};
}
// With motives the static stands beside the button, two lines high ("Seen
// by:" over the numbers), as wide as the gap up to the next card allows.
constexpr PixelRect SeenByPlace(int slot, bool motives) {
    const int c = CARD_SPACING * HandSlotColumn(slot, motives);
    if (!motives) return {16 + c, 260, 100, 30};
    return {74 + c, HandSlotRow(slot, motives) ? 440 : 226, 54, 30};
}
constexpr PixelRect NoCardsButtonPlace(bool motives) {
    return motives ? PixelRect{60, 226, 260, 30} : PixelRect{180, 236, 260, 30};
}

// The dialogs where a computer answers (2008, 2009): the picture and the
// centre line of the texts, counted from the picture area's left edge X.
inline constexpr int ANSWER_PICTURE_DX = 30;
inline constexpr int ANSWER_TEXT_DX = 84;
inline constexpr int COMPUTER_SHOWS_PICTURE_Y = 40;  // 2008
inline constexpr int ONLOOKER_PICTURE_Y = 30;        // 2009
inline constexpr int SHOWN_TEXT_Y = 60;              // 2009: five lines over the picture
inline constexpr int NONE_TEXT_Y = 140;              // the lines under "NOCARD"
inline constexpr int ANSWER_PICTURE_NAME = 3190;     // created at opening: the answer in words

// The result of an accusation (2011): the envelope's pictures and the result line.
constexpr PixelRect SolutionPicture(int i) {
    return {10 + CARD_SPACING * i, 54, CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT};
}
inline constexpr int RESULT_TEXT_X = 14;
constexpr int ResultTextY(bool motives) { return motives ? 234 : 240; }
constexpr int ResultFontHeight(bool motives) { return motives ? 32 : 24; }
inline constexpr int FIRST_ENVELOPE_NAME = 3191;  // created at opening: 3191..3194, the envelope's cards
inline constexpr int RESULT_TEXT_NAME = 3195;     // the verdict drawn in large letters
