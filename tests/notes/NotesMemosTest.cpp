// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memos on the sheet: settled with a double click, struck with their
// buttons, and no more columns than the sheet holds.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "NotesFixture.h"

namespace {

class NotesMemos : public NotesWindow {
protected:
    // Memo column width of the sheet without motives.
    static int ColumnWidth() { return 3 * CharWidth; }
    // The list is walked from player 0's FIRST_MEMO node along next; the tests compare node
    // pointers, so any reordering or replacement would show up.
    static std::vector<KnowledgeNode*> Memos() {
        std::vector<KnowledgeNode*> memos;
        for (KnowledgeNode* n = NthKnowledgeNode(0, FIRST_MEMO); n; n = n->next) memos.push_back(n);
        return memos;
    }
    // Twenty memos from players 1, 2, 3 in turn, each naming open cards.
    void AddTwentyMemos() {
        // Showers cycle 1, 2, 3 and the skips vary the cards; for example m = 5 gives shower 3,
        // the second open suspect, the third open weapon and the second open room.
        for (int m = 0; m < 20; ++m) {
            ASSERT_NE(AddMemo(static_cast<int16_t>(1 + m % 3), {OpenCard(SUSPECT_FIRST, SUSPECT_COUNT, m % 2),
                                                                OpenCard(WEAPON_FIRST, WEAPON_COUNT, m % 3),
                                                                OpenCard(ROOM_FIRST, ROOM_COUNT, m % 4)}),
                      nullptr);
        }
    }
};

// The memos are stored with header shower + 1, so memo column 1 belongs to shower 2; settling its
// weapon sets the holder cell to 3, colours box column 2 yellow, and leaves an exclusion mask of
// 0xFFFB, with only bit 2 clear.
TEST_F(NotesMemos, ADoubleClickOnAMemosWeaponGivesItToTheShower) {
    const int16_t suspect = OpenCard(SUSPECT_FIRST, SUSPECT_COUNT);
    const int16_t weapon = OpenCard(WEAPON_FIRST, WEAPON_COUNT);
    const int16_t room = OpenCard(ROOM_FIRST, ROOM_COUNT);
    ASSERT_NE(AddMemo(1, {suspect, weapon, room}), nullptr);  // player 1 showed one of them
    ASSERT_NE(AddMemo(2, {suspect, weapon, room}), nullptr);  // and player 2
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        const int weapons = g.SectionOfCard(weapon);
        // Any row of the weapons part of memo column 1 (player 2's) will do.
        const QPoint point = g.Memo(ColumnWidth(), 1, weapons, (g.RowOfCard(weapon) + 3) % 6);
        DoubleClick(dialog, point, point);
        const QImage image = Grab(dialog);
        // The settled card's other boxes turn black, while the suspect still held open stays
        // white.
        for (int j = 0; j < 4; ++j) EXPECT_EQ(image.pixelColor(g.BoxOf(weapon, j)), j == 2 ? Yellow : Black);
        EXPECT_EQ(image.pixelColor(g.BoxOf(suspect, 2)), White) << "only the weapon changes";
        EXPECT_GT(CountPixels(image, g.Text(weapons, g.RowOfCard(weapon), g.marksX, g.gridX - g.marksX - 1),
                              IsDark),
                  0)
            << "the mark \" 3\"";
        // Player 1's room, settled and kept before any paint.
        const QPoint rooms = g.Memo(ColumnWidth(), 0, g.SectionOfCard(room), 0);
        // The room is settled without a grab or paint in between and is then kept with OK, giving
        // holder 2 and mask 0xFFFD.
        DoubleClick(dialog, rooms, rooms);
        PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(HolderSheet()->cell[weapon], 3);
    EXPECT_EQ(ExclusionMask(ExclusionSheet()->cell[weapon]), 0xFFFB);
    EXPECT_EQ(HolderSheet()->cell[room], 2);
    EXPECT_EQ(ExclusionMask(ExclusionSheet()->cell[room]), 0xFFFD);
    EXPECT_EQ(HolderSheet()->cell[suspect], 0);
}

// A double click of the mouse as the window system delivers it: to the
// widget under the pointer, the memo area's static there.
void MouseDoubleClick(QPoint p) {
    // Qt events go to the child under the point, and the dialog takes them when there is none; as
    // in Qt, the second press arrives as MouseButtonDblClick.
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QWidget* target = dialog->childAt(p) ? dialog->childAt(p) : dialog;
    const QPoint local = target->mapFrom(dialog, p);
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// The memo comes from shower 3, so a double click in any rooms row of column 0 must give holder 4
// and a yellow box in column 3.
TEST_F(NotesMemos, AMouseDoubleClickOnTheMemoAreaSettlesTheRoom) {
    const int16_t room = OpenCard(ROOM_FIRST, ROOM_COUNT, 1);
    ASSERT_NE(
        AddMemo(3, {OpenCard(SUSPECT_FIRST, SUSPECT_COUNT), OpenCard(WEAPON_FIRST, WEAPON_COUNT), room}),
        nullptr);
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        MouseDoubleClick(g.Memo(ColumnWidth(), 0, g.SectionOfCard(room), 4));
        EXPECT_EQ(Grab(dialog).pixelColor(g.BoxOf(room, 3)), Yellow);
        PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(HolderSheet()->cell[room], 4);
}

TEST_F(NotesMemos, ADoubleClickWhoseSecondPressLandsElsewhereDoesNothing) {
    const int16_t suspect = OpenCard(SUSPECT_FIRST, SUSPECT_COUNT);
    const int16_t weapon = OpenCard(WEAPON_FIRST, WEAPON_COUNT);
    const int16_t room = OpenCard(ROOM_FIRST, ROOM_COUNT);
    ASSERT_NE(AddMemo(1, {suspect, weapon, room}), nullptr);
    ASSERT_NE(AddMemo(3, {suspect, weapon, room}), nullptr);
    const Sheet holder = Cells(HolderSheet());
    struct Case {
        const char* what;
        int column, section;
    };
    for (const Case& second :
         {Case{"another memo column", 1, 1}, Case{"another section", 0, 2}, Case{"the player grid", -1, 1}}) {
        SCOPED_TRACE(second.what);
        WithNotes([&](HWND dialog) {
            const SheetGeometry g = MeasureSheet(dialog, false);
            const QPoint first = g.Memo(ColumnWidth(), 0, 1, 2);
            const QPoint other =
                second.column < 0 ? g.Box(1, 2, 1) : g.Memo(ColumnWidth(), second.column, second.section, 2);
            SendMessage(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.x(), first.y()));
            SendMessage(dialog, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(other.x(), other.y()));
            PressDialogButton(dialog, IDOK);
        });
        EXPECT_EQ(Cells(HolderSheet()), holder);
    }
}

// Buttons 3117 to 3134 cover eighteen memos; memos 19 and 20 get no button and no column, yet
// CountMemos still reports 20, so they are left undrawn rather than dropped.
TEST_F(NotesMemos, TwentyMemosWithoutMotivesShowEighteenColumnsAndButtons) {
    AddTwentyMemos();
    const Sheet holder = Cells(HolderSheet());
    WithNotes([&](HWND dialog) {
        for (int i = 0; i < 18; ++i) EXPECT_NE(GetDlgItem(dialog, 3117 + i), nullptr) << "button " << i;
        EXPECT_EQ(GetDlgItem(dialog, 3117 + 18), nullptr);
        EXPECT_EQ(GetDlgItem(dialog, 3117 + 19), nullptr);
        const SheetGeometry g = MeasureSheet(dialog, false);
        // Memo 19's column would lie here: nothing is drawn there, and a
        // double click there settles nothing.
        const int end = g.memoX + 18 * ColumnWidth();
        const QImage image = Grab(dialog);
        for (const SheetSection& s : g.sections)
            EXPECT_EQ(
                CountPixels(image, QRect(end + 2, s.top, g.memoX + g.memoWidth - end - 2, s.height), IsDark),
                0);
        for (int s = 0; s < 3; ++s) {
            const QPoint past = g.Memo(ColumnWidth(), 18, s, 0);
            DoubleClick(dialog, past, past);
        }
        PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(Cells(HolderSheet()), holder);
    EXPECT_EQ(CountMemos(0), 20);
}

// The memo area is ruled at every card row, as the grid beside it, with and
// without motives: each row boundary is a dark line across a memo column.
TEST_F(NotesMemos, TheMemoAreaIsRuledAtEveryCardRow) {
    for (bool motives : {false, true}) {
        UseMotives(motives);
        WithNotes([&](HWND dialog) {
            const SheetGeometry g = MeasureSheet(dialog, motives);
            const QImage image = Grab(dialog);
            const int x = g.memoX + ColumnWidth() / 2;  // inside the first memo column
            for (size_t s = 0; s < g.sections.size(); ++s)
                for (int row = 1; row < g.sections[s].rows; ++row) {
                    // Row boundaries fall at top + height * row / rows; for a 9-row rooms section
                    // of height 180, the first lies 20 pixels below its top.
                    const int y = g.sections[s].top + g.sections[s].height * row / g.sections[s].rows;
                    EXPECT_TRUE(IsDark(image.pixelColor(x, y)))
                        << "motives " << motives << ", section " << s << ", row " << row;
                }
            PressDialogButton(dialog, IDCANCEL);
        });
    }
}

// Striking memo 3 disables its button and makes its header negative while the dialog is open;
// Cancel restores every node in its place, and OK removes exactly that node.
TEST_F(NotesMemos, AStruckMemoComesBackWithCancelAndGoesWithOk) {
    AddTwentyMemos();
    const std::vector<KnowledgeNode*> before = Memos();
    WithNotes([&](HWND dialog) {
        ASSERT_TRUE(PressDialogButton(dialog, 3117 + 2));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 3117 + 2)));
        EXPECT_LT(before[2]->header, 0);
        PressDialogButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(Memos(), before);
    for (KnowledgeNode* memo : Memos()) EXPECT_GT(memo->header, 0);

    std::vector<KnowledgeNode*> expected = before;
    expected.erase(expected.begin() + 2);
    WithNotes([&](HWND dialog) {
        ASSERT_TRUE(PressDialogButton(dialog, 3117 + 2));
        PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(Memos(), expected);
    for (KnowledgeNode* memo : Memos()) EXPECT_GT(memo->header, 0);
}

}  // namespace
