// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint window through the real main window: the menu item and its key,
// the facts of the human's notes, and marking them.
#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include "GameWindowFixture.h"
#include "hints/HintDialog.h"

namespace {

class HintWindow : public GameWindow {
protected:
    // What the window showed each time it opened.
    struct Seen {
        std::vector<std::string> facts;
        std::string reason, room;
        bool markEnabled = false;
    };
    std::vector<Seen> seen;
    // Pressed in the window before OK closes it.
    bool pressMark = false;

    void SetUp() override {
        GameWindow::SetUp();
        onDialog = [this](const OpenedWindow& w) {
            if (w.kind != OpenedKind::Dialog || w.resourceName != HINT_TEMPLATE) return false;
            Read(w.hwnd);
            if (pressMark) {
                PressDialogButton(w.hwnd, HINT_MARK_BUTTON);
                Read(w.hwnd);
            }
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
    }

    void Read(HWND dialog) {
        Seen s;
        const LRESULT count = SendDlgItemMessage(dialog, HINT_FACT_LIST, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char line[256] = "";
            SendDlgItemMessage(dialog, HINT_FACT_LIST, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(line));
            s.facts.push_back(line);
        }
        s.reason = DialogItemText(dialog, HINT_REASON_STATIC);
        s.room = DialogItemText(dialog, HINT_ROOM_STATIC);
        s.markEnabled = IsWindowEnabled(GetDlgItem(dialog, HINT_MARK_BUTTON)) != 0;
        seen.push_back(s);
    }

    // True notes that leave one suspect open: the envelope's.
    static int16_t PlaceEverySuspectButTheEnvelopes() {
        KnowledgeNode* notes = Game.KnowledgeHeads[0];
        for (int16_t p = 1; p < PLAYER_COUNT; ++p)
            for (int16_t card : Game.Hands[p].cards) {
                const int16_t c = CardIndexOfNumber(card);
                if (card == 0 || CategoryOfCard(c) != CardCategory::Suspect) continue;
                notes->cell[c] = static_cast<int16_t>(p + 1);
                notes->next->cell[c] = static_cast<int16_t>(~(1 << p));
            }
        return static_cast<int16_t>(SUSPECT_FIRST + Game.Solution.suspect);
    }
};

TEST_F(HintWindow, ShowsWhatTheNotesProveWithItsReasonAndMarksItInTheNotes) {
    EXPECT_FALSE(MenuOn(CMD_HINT));  // no game yet
    Command(CMD_START_GAME);
    ASSERT_TRUE(MenuOn(CMD_HINT));
    const int16_t envelope = PlaceEverySuspectButTheEnvelopes();

    pressMark = true;
    ASSERT_TRUE(Command(CMD_HINT));
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_EQ(seen[0].facts.size(), 1u);
    const std::string claim = seen[0].facts[0];
    EXPECT_EQ(claim.substr(claim.size() - 19), " is in the envelope");
    EXPECT_EQ(seen[0].reason, "Because every other suspect is placed.");
    EXPECT_EQ(seen[0].room.rfind("Nearest room whose card is still open: ", 0), 0u) << seen[0].room;
    EXPECT_TRUE(seen[0].markEnabled);
    // Marked: in the notes, and the button spent.
    EXPECT_EQ(Game.KnowledgeHeads[0]->cell[envelope], IN_ENVELOPE);
    EXPECT_EQ(seen[1].reason, "Marked in your notes.");
    EXPECT_FALSE(seen[1].markEnabled);

    // Asked again, the notes show it all.
    pressMark = false;
    ASSERT_TRUE(Command(CMD_HINT));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[2].facts.empty());
    EXPECT_EQ(seen[2].reason, "Your notes already show everything they prove.");
    EXPECT_FALSE(seen[2].markEnabled);
}

TEST_F(HintWindow, OkLeavesTheNotesAsTheyWere) {
    Command(CMD_START_GAME);
    const int16_t envelope = PlaceEverySuspectButTheEnvelopes();
    ASSERT_TRUE(Command(CMD_HINT));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].facts.size(), 1u);
    EXPECT_EQ(Game.KnowledgeHeads[0]->cell[envelope], 0);
}

TEST_F(HintWindow, HOpensItWhileTheMenuItemIsEnabled) {
    QMainWindow* frame = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<QMainWindow*>(w); candidate && candidate->isVisible())
            frame = candidate;
    ASSERT_NE(frame, nullptr);
    QApplication::setActiveWindow(frame);
    auto h = [&] {
        QTest::keyClick(frame, Qt::Key_H);
        PumpMessages();
    };
    h();
    EXPECT_TRUE(seen.empty());  // gray before the game: the key does nothing
    Command(CMD_START_GAME);
    h();
    EXPECT_EQ(seen.size(), 1u);
    // The key is no step: the piece has not moved.
    EXPECT_EQ(Where(0), StartSquares[0]);
}

}  // namespace
