// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet as a screen reader reads it: each box's name follows the sheet
// at once, each memo column and its strike button say which memo they are.
#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "NotesFixture.h"
#include "notes/NotesKeys.h"
#include "notes/NotesState.h"
#include "services/CardNames.h"

namespace {

// Walks the accessibility tree depth first, a node's own Name before its children's, stopping at a
// null node or below depth 8.
std::vector<std::string> NamesIn(QAccessibleInterface* at, int depth = 0) {
    std::vector<std::string> names;
    if (!at || depth > 8) return names;
    names.push_back(at->text(QAccessible::Name).toStdString());
    for (int i = 0; i < at->childCount(); ++i)
        for (std::string& n : NamesIn(at->child(i), depth + 1)) names.push_back(std::move(n));
    return names;
}

// Looks for an exact name anywhere under the active modal widget, which inside WithNotes is the
// notes dialog.
bool Named(const std::string& name) {
    const std::vector<std::string> names =
        NamesIn(QAccessible::queryAccessibleInterface(QApplication::activeModalWidget()));
    return std::find(names.begin(), names.end(), name) != names.end();
}

class NotesReadAloud : public NotesWindow {};

TEST_F(NotesReadAloud, ABoxSaysTheEnvelopeAsSoonAsTheThirdPlayerIsRuledOut) {
    const int16_t card = OpenCard(WEAPON_FIRST, WEAPON_COUNT);
    ASSERT_GE(card, 0);
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        for (int j = 1; j < 4; ++j) Press(dialog, g.BoxOf(card, j));  // no paint in between
        for (int16_t j = 0; j < 4; ++j)
            EXPECT_NE(DescribeNotesCell(card, j).find(": in the envelope"), std::string::npos) << j;
        EXPECT_TRUE(
            Named(std::string(Game.ComputerNames[3]) + ", " + CardNameOf(card) + ": in the envelope"));
        PressDialogButton(dialog, IDCANCEL);
    });
}

TEST_F(NotesReadAloud, MemoColumnsAndTheirStrikeButtonsSayTheirMemo) {
    const int16_t suspect = OpenCard(SUSPECT_FIRST, SUSPECT_COUNT);
    const int16_t weapon = OpenCard(WEAPON_FIRST, WEAPON_COUNT);
    const int16_t room = OpenCard(ROOM_FIRST, ROOM_COUNT);
    ASSERT_NE(AddMemo(2, {suspect, weapon, room}), nullptr);
    // Memos are counted from 1, and the name lists the shower and the three cards in the order
    // given to AddMemo.
    const std::string memo = "Memo 1: " + std::string(Game.ComputerNames[2]) + " showed one of " +
                             CardNameOf(suspect) + ", " + CardNameOf(weapon) + ", " + CardNameOf(room);
    WithNotes([&](HWND dialog) {
        EXPECT_TRUE(Named(memo));
        EXPECT_TRUE(Named("Strike " + memo));
        // Striking renames both the memo's column and its button with ", struck" while the dialog
        // is still open.
        PressDialogButton(dialog, FIRST_MEMO_BUTTON);
        EXPECT_TRUE(Named(memo + ", struck"));
        EXPECT_TRUE(Named("Strike " + memo + ", struck"));
        PressDialogButton(dialog, IDCANCEL);
    });
}

}  // namespace
