// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet as the human sees it, and single clicks on its boxes, through
// the real dialog.
#include "NotesFixture.h"

namespace {

class NotesSheet : public NotesWindow {};

TEST_F(NotesSheet, AfterTheDealShowsTheHumansCardsAndRulesItOutOfTheRest) {
    // The same checks run for the standard and the motives template; motives are turned on only
    // for the second pass.
    for (bool motives : {false, true}) {
        SCOPED_TRACE(motives ? "with motives" : "without motives");
        if (motives) UseMotives(true);
        WithNotes([&](HWND dialog) {
            // No memo exists yet, so not even the first memo button (3117) is created.
            EXPECT_EQ(GetDlgItem(dialog, 3117), nullptr) << "no memo, no memo button";
            const SheetGeometry g = MeasureSheet(dialog, motives);
            const QImage image = Grab(dialog);
            for (int16_t c = 0; c < CARD_COUNT; ++c) {
                if (g.SectionOfCard(c) < 0) continue;  // motives off: no motive rows
                SCOPED_TRACE(testing::Message() << "card " << c);
                const bool own = HolderSheet()->cell[c] == 1;
                EXPECT_EQ(image.pixelColor(g.BoxOf(c, 0)), own ? Yellow : Black);
                // Columns 1 to 3 are black where the human holds the card, since nobody else can
                // hold it, and white where the row is open.
                for (int j = 1; j < 4; ++j) EXPECT_EQ(image.pixelColor(g.BoxOf(c, j)), own ? Black : White);
                // The mark lies between the marks column and the grid's left line; dark pixels
                // there must appear exactly when the human owns the card.
                const QRect mark =
                    g.Text(g.SectionOfCard(c), g.RowOfCard(c), g.marksX, g.gridX - g.marksX - 1);
                EXPECT_EQ(CountPixels(image, mark, IsDark) > 0, own) << "the mark \" 1\"";
            }
            SendDialogCommand(dialog, IDCANCEL);
        });
    }
}

TEST_F(NotesSheet, ClicksOnTheHumansColumnOrOnAKnownRowChangeNothing) {
    // The sheets are copied before opening so the OK at the end can be checked to have stored
    // nothing new.
    const Sheet holder = Cells(HolderSheet()), exclusion = Cells(ExclusionSheet());
    const int16_t open = OpenCard(WEAPON_FIRST, WEAPON_COUNT), own = OwnCard(ROOM_FIRST, ROOM_COUNT);
    ASSERT_GE(open, 0);
    ASSERT_GE(own, 0);
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        // Column 0 belongs to the human and a click never toggles it, nor any box of a row the
        // human holds.
        Press(dialog, g.BoxOf(open, 0));
        for (int j = 0; j < 4; ++j) Press(dialog, g.BoxOf(own, j));
        const QImage image = Grab(dialog);
        EXPECT_EQ(image.pixelColor(g.BoxOf(open, 0)), Black);
        EXPECT_EQ(image.pixelColor(g.BoxOf(own, 0)), Yellow);
        for (int j = 1; j < 4; ++j) EXPECT_EQ(image.pixelColor(g.BoxOf(own, j)), Black);
        PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(Cells(HolderSheet()), holder);
    EXPECT_EQ(Cells(ExclusionSheet()), exclusion);
}

// A click on column 2 toggles its box: set, cleared, set again, and Cancel then drops the pending
// change.
TEST_F(NotesSheet, AClickSetsABoxASecondClearsItAndCancelDropsBoth) {
    const Sheet exclusion = Cells(ExclusionSheet());
    const int16_t card = OpenCard(SUSPECT_FIRST, SUSPECT_COUNT);
    ASSERT_GE(card, 0);
    WithNotes([&](HWND dialog) {
        const QPoint box = MeasureSheet(dialog, false).BoxOf(card, 2);
        Press(dialog, box);
        EXPECT_EQ(Grab(dialog).pixelColor(box), Black);
        Press(dialog, box);
        EXPECT_EQ(Grab(dialog).pixelColor(box), White);
        Press(dialog, box);
        EXPECT_EQ(Grab(dialog).pixelColor(box), Black);
        PressDialogButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(Cells(ExclusionSheet()), exclusion);
    // The same click kept with OK.
    WithNotes([&](HWND dialog) {
        Press(dialog, MeasureSheet(dialog, false).BoxOf(card, 2));
        PressDialogButton(dialog, IDOK);
    });
    // Kept with OK, only bit 2 (0x4) is added to the earlier mask, and with that alone the card
    // stays open (holder 0).
    EXPECT_EQ(ExclusionMask(ExclusionSheet()->cell[card]), ExclusionMask(exclusion[card]) | 0x4);
    EXPECT_EQ(HolderSheet()->cell[card], 0);
}

// The human's bit plus columns 1 to 3 fill all four bits, which puts the card in the envelope.
TEST_F(NotesSheet, ThreeExclusionsPutTheCardInTheEnvelopeAndLockItsRow) {
    const int16_t card = OpenCard(ROOM_FIRST, ROOM_COUNT);
    ASSERT_GE(card, 0);
    auto expectEnvelope = [&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        const QImage image = Grab(dialog);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(image.pixelColor(g.BoxOf(card, j)), Red) << "column " << j;
        const int s = g.SectionOfCard(card), row = g.RowOfCard(card);
        EXPECT_GT(CountPixels(image, g.Text(s, row, g.namesX, 40), IsRed), 0) << "the name in red";
        EXPECT_GT(CountPixels(image, g.Text(s, row, g.marksX, g.gridX - g.marksX - 1), IsRed), 0)
            << "the red \" X\"";
    };
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        for (int j = 1; j < 4; ++j) Press(dialog, g.BoxOf(card, j));
        expectEnvelope(dialog);
        PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(HolderSheet()->cell[card], IN_ENVELOPE);
    // Only the four low bits are checked, since a normalised envelope row may carry more set bits.
    EXPECT_EQ(ExclusionMask(ExclusionSheet()->cell[card]) & 0xF, 0xF);
    WithNotes([&](HWND dialog) {
        expectEnvelope(dialog);
        Press(dialog, MeasureSheet(dialog, false).BoxOf(card, 2));  // kept: the row is locked now
        expectEnvelope(dialog);
        PressDialogButton(dialog, IDCANCEL);
    });
}

// Within one opening a box the player marked clears again, even after the
// paint has put its card in the envelope: the row is open again, and OK
// keeps the other two marks only.
TEST_F(NotesSheet, AThirdExclusionCanBeTakenBackInTheSameOpening) {
    // Each of columns 1 to 3 in turn is taken back after the row has turned red.
    for (int takenBack = 1; takenBack < 4; ++takenBack) {
        SCOPED_TRACE(testing::Message() << "column " << takenBack << " taken back");
        const int16_t card = OpenCard(ROOM_FIRST, ROOM_COUNT, takenBack - 1);
        ASSERT_GE(card, 0);
        const uint16_t before = ExclusionMask(ExclusionSheet()->cell[card]);
        WithNotes([&](HWND dialog) {
            const SheetGeometry g = MeasureSheet(dialog, false);
            const int s = g.SectionOfCard(card), row = g.RowOfCard(card);
            for (int j = 1; j < 4; ++j) Press(dialog, g.BoxOf(card, j));
            ASSERT_EQ(Grab(dialog).pixelColor(g.BoxOf(card, 1)), Red) << "the paint made it the envelope's";
            Press(dialog, g.BoxOf(card, takenBack));
            const QImage image = Grab(dialog);
            for (int j = 1; j < 4; ++j)
                EXPECT_EQ(image.pixelColor(g.BoxOf(card, j)), j == takenBack ? White : Black)
                    << "column " << j;
            EXPECT_EQ(CountPixels(image, g.Text(s, row, g.namesX, 40), IsRed), 0) << "the name black again";
            PressDialogButton(dialog, IDOK);
        });
        // With one bit taken back the row is open again, so the holder stays 0.
        EXPECT_EQ(HolderSheet()->cell[card], 0);
        // The taken-back bit is removed from 0xE: taking back column 2 leaves 0xE & ~0x4 = 0xA,
        // the marks of columns 1 and 3.
        EXPECT_EQ(ExclusionMask(ExclusionSheet()->cell[card]), before | (0xE & ~(1u << takenBack)));
    }
}

// The second click of a double click must not toggle the box back: it ends black and bit 3 (0x8)
// is stored.
TEST_F(NotesSheet, ADoubleClickOnTheGridTogglesOnce) {
    const int16_t card = OpenCard(WEAPON_FIRST, WEAPON_COUNT);
    ASSERT_GE(card, 0);
    WithNotes([&](HWND dialog) {
        const QPoint box = MeasureSheet(dialog, false).BoxOf(card, 3);
        DoubleClick(dialog, box, box);
        EXPECT_EQ(Grab(dialog).pixelColor(box), Black);
        PressDialogButton(dialog, IDOK);
    });
    EXPECT_TRUE(ExclusionMask(ExclusionSheet()->cell[card]) & 0x8);
}

}  // namespace
