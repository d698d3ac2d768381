// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys desktop games share, pressed on the board as a player does: each
// reaches its menu command, after any use of the menus too.
#include "GameWindowFixture.h"
#include "KeyboardSupport.h"

namespace {

class StandardKeys : public GameWindow {
protected:
    std::vector<std::string> opened;  // resource names of the dialogs opened, and "help"
    void SetUp() override {
        GameWindow::SetUp();
        onDialog = [this](const OpenedWindow& w) {
            if (w.kind == OpenedKind::Help) {
                opened.push_back("help");
                return true;
            }
            const bool watched = w.resourceName == "HINT" || w.resourceName == std::to_string(SCORES_TEMPLATE);
            if (w.kind != OpenedKind::Dialog || !watched) return false;
            opened.push_back(w.resourceName);
            SendDialogCommand(w.hwnd, IDCANCEL);
            return true;
        };
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        TypeKey(key, modifiers);
        PumpMessages();
    }
};

TEST_F(StandardKeys, CtrlZTakesTheStepsBackAndCtrlNAsksBeforeANewGame) {
    Command(CMD_START_GAME);
    Place(0, {15, 11});
    Command(CMD_ROLL_DICE);
    Key(VK_DOWN);
    ASSERT_EQ(Game.StepsTaken, 1);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Game.StepsTaken, 0);
    EXPECT_EQ(Where(0), (Square{15, 11}));
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "New Game|Abandon the game in progress?");
    EXPECT_EQ(Game.Phase, GamePhase::NotStarted);  // answered yes: dealt anew
}

TEST_F(StandardKeys, HelpHintAndScoresHaveTheirKeysAndCtrlQQuits) {
    ASSERT_TRUE(QFile::copy(QString(VESTREL_RUN_DIR) + "/vestrel.hlp", dir.path() + "/vestrel.hlp"));
    Command(CMD_START_GAME);
    Press(Qt::Key_H);
    Press(Qt::Key_H, Qt::ControlModifier);
    Press(Qt::Key_F1);
    WinHelp(MainWindow, "", HELP_QUIT, 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"HINT", std::to_string(SCORES_TEMPLATE), "help"}));
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(IsWindow(MainWindow));
}

}  // namespace
