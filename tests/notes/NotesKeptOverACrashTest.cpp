// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks made while the notes are open are kept with the game as they are
// made, as OK would keep them, so a crash does not lose them; OK and Cancel
// still decide while the program runs.
#include "NotesFixture.h"

namespace {

class NotesKept : public NotesWindow {
protected:
    static bool Holds(int16_t player, int16_t card) {
        for (int16_t c : Game.Hands[player].cards)
            if (c == card + 1) return true;
        return false;
    }
    // An open suspect player 3 does not hold: a true mark, so any check of the
    // notes on loading lets it through.
    static int16_t OpenCardNotHeldByPlayer3() {
        for (int skip = 0; skip < SUSPECT_COUNT; ++skip) {
            const int16_t card = OpenCard(SUSPECT_FIRST, SUSPECT_COUNT, skip);
            if (card >= 0 && !Holds(2, card)) return card;
        }
        return -1;
    }
    static int16_t SavedExclusion(int16_t card) {
        const std::optional<SavedGame> saved = SavedOnDisk();
        return saved ? saved->knowledge[0][EXCLUSION_SHEET].cell[card] : int16_t{-1};
    }
};

TEST_F(NotesKept, AMarkInTheOpenNotesIsOnDiskAtOnceAndOutlivesACrash) {
    const int16_t card = OpenCardNotHeldByPlayer3();
    ASSERT_GE(card, 0);
    const int16_t before = ExclusionSheet()->cell[card];
    std::string atTheCrash;
    WithNotes([&](HWND dialog) {
        Press(dialog, MeasureSheet(dialog, false).BoxOf(card, 2));
        EXPECT_EQ(ExclusionMask(SavedExclusion(card)), ExclusionMask(before) | 0x4);
        EXPECT_EQ(ExclusionSheet()->cell[card], before) << "the notes in play change only with OK";
        atTheCrash = SavedText();
        PressDialogButton(dialog, IDCANCEL);
    });
    // Cancel drops the mark, on disk too.
    EXPECT_EQ(ExclusionSheet()->cell[card], before);
    EXPECT_EQ(SavedExclusion(card), before);

    StartAgainWith(atTheCrash);
    ASSERT_TRUE(ExclusionSheet());
    EXPECT_EQ(ExclusionMask(ExclusionSheet()->cell[card]), ExclusionMask(before) | 0x4);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(NotesKept, AStruckMemoIsLeftOutOnDiskUntilCancelBringsItBack) {
    // Memos as a suggestion leaves them: one card of each category in play.
    const int16_t suspect = OpenCard(SUSPECT_FIRST, SUSPECT_COUNT);
    const int16_t weapon = OpenCard(WEAPON_FIRST, WEAPON_COUNT);
    const int16_t motive = OpenCard(MOTIVE_FIRST, MOTIVE_COUNT);
    const int16_t room = OpenCard(ROOM_FIRST, ROOM_COUNT);
    for (int16_t shower = 1; shower <= 3; ++shower) {
        KnowledgeNode* memo = Game.UseMotives ? AddMemo(shower, {suspect, weapon, motive, room})
                                              : AddMemo(shower, {suspect, weapon, room});
        ASSERT_NE(memo, nullptr);
    }
    WithNotes([&](HWND dialog) {
        ASSERT_TRUE(PressDialogButton(dialog, 3117 + 1));
        const std::optional<SavedGame> saved = SavedOnDisk();
        ASSERT_TRUE(saved);
        const KnowledgeCopy& notes = saved->knowledge[0];
        ASSERT_EQ(notes.size(), static_cast<size_t>(FIRST_MEMO + 2));
        EXPECT_EQ(notes[FIRST_MEMO].header, 2);  // player 2's memo (shower 1) and player 4's
        EXPECT_EQ(notes[FIRST_MEMO + 1].header, 4);
        EXPECT_EQ(CountMemos(0), 3) << "the memos in play are all there";
        PressDialogButton(dialog, IDCANCEL);
    });
    const std::optional<SavedGame> saved = SavedOnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->knowledge[0].size(), static_cast<size_t>(FIRST_MEMO + 3));
    EXPECT_EQ(CountMemos(0), 3);
}

}  // namespace
