// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window tells and keeps of the game: the steps left, where a
// computer went, the question before a game is given up, the case log and
// the game kept on disk.
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "engine/CaseLog.h"
#include "platform/InputObserver.h"
#include "saving/SaveFile.h"
#include "services/Paths.h"
#include "shell/CaseLogWindow.h"
#include "shell/GameKeeping.h"
#include "shell/Watching.h"

namespace {

class GameMemory : public GameWindow {
protected:
    std::string News() const {
        char text[200];
        GetWindowText(MessageLine, text, sizeof text);
        return text;
    }
    bool Saved() const {
        WriteSavedGameNow();
        return QFileInfo::exists(QString::fromUtf8(SavedGamePath));
    }
};

TEST_F(GameMemory, StepsLeftFollowEveryStepAndUndo) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);  // 3 + 4
    EXPECT_EQ(News(), "Steps left: 7 of 7");
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(News(), "Steps left: 5 of 7");
    Command(CMD_UNDO_MOVE);
    EXPECT_EQ(News(), "Steps left: 7 of 7");
    for (int i = 0; i < 7; ++i) Key(VK_RIGHT);
    EXPECT_EQ(News(), "");  // the move is over
}

TEST_F(GameMemory, AComputersTurnSaysItsRollAndWhereItIs) {
    Command(CMD_START_GAME);
    Command(CMD_DONE);
    ASSERT_EQ(Game.CurrentPlayer, 1);
    const CaseEvent& last = CaseLogEvents().back();
    ASSERT_EQ(last.kind, CaseEventKind::Rolled);
    EXPECT_EQ(News().rfind("2 Inspector Rook rolled " + std::to_string(last.value) + ", in ", 0), 0u) << News();
}

TEST_F(GameMemory, NewGameAsksBeforeGivingUpAGameUnderWay) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    ASSERT_TRUE(Saved());
    bool answerYes = false;
    int asked = 0;
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::MessageBox) return false;
        ++asked;
        EXPECT_EQ(w.text, "Abandon the game in progress?");
        PressDialogButton(w.hwnd, answerYes ? IDYES : IDNO);
        return true;
    };
    Command(CMD_NEW_GAME);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Game.Phase, GamePhase::HumanMoving);  // no: the game goes on
    answerYes = true;
    Command(CMD_NEW_GAME);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Game.Phase, GamePhase::NotStarted);
    // The game given up is not kept; the new deal is, as dealt.
    ASSERT_TRUE(Saved());
    std::string why;
    WriteSavedGameNow();
    const auto kept = ReadSavedFile(SavedGamePath, &why);
    ASSERT_TRUE(kept) << why;
    EXPECT_NE(kept->find("\nphase 0\n"), std::string::npos);
    Command(CMD_NEW_GAME);  // nothing under way: no question
    EXPECT_EQ(asked, 2);
}

TEST_F(GameMemory, TheCaseLogWindowFollowsTheGame) {
    Command(CMD_START_GAME);
    Command(CMD_CASE_LOG);
    HWND log = CaseLogWindow();
    ASSERT_TRUE(log);
    HWND list = GetDlgItem(log, CASE_LOG_LIST_ID);
    const LRESULT before = SendMessage(list, LB_GETCOUNT, 0, 0);
    EXPECT_EQ(before, static_cast<LRESULT>(CaseLogEvents().size()));
    Command(CMD_DONE);  // the human's pass and a computer's turn come in
    EXPECT_GT(SendMessage(list, LB_GETCOUNT, 0, 0), before);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(CaseLogEvents().size()));
    SendMessage(log, WM_COMMAND, IDCANCEL, 0);
    PumpMessages();
    EXPECT_EQ(CaseLogWindow(), nullptr);
}

// A crash in a move loses at most the step under way: every step is kept,
// and the move goes on from the square reached with the steps left.
TEST_F(GameMemory, AMoveCutOffByACrashGoesOnFromTheLastStep) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);  // 3 + 4
    const Square start = Where(0);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    const Square reached = Where(0);
    ASSERT_EQ(reached.col, start.col + 2);
    const std::optional<SavedGame> saved = SavedOnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state.StepsTaken, 2);
    EXPECT_EQ(saved->state.Players[0].col, reached.col);
    EXPECT_EQ(saved->state.Moving, 1);

    StartAgainWith(SavedText());
    EXPECT_EQ(Where(0), reached);
    EXPECT_EQ(Game.StepsTaken, 2);
    EXPECT_EQ(News(), "The game in progress was resumed (round 1). Steps left: 5 of 7.");
    EXPECT_TRUE(MenuOn(CMD_UNDO_MOVE));
    Key(VK_RIGHT);
    EXPECT_EQ(Where(0).col, reached.col + 1);
    EXPECT_EQ(News(), "Steps left: 4 of 7");
    Command(CMD_UNDO_MOVE);  // the start of the move is kept as well
    EXPECT_EQ(Where(0), start);
}

// A press below the board (on the news line) is no square of the board: the
// game kept after it can still be taken up.
TEST_F(GameMemory, APressBesideTheBoardLeavesAGameThatCanBeTakenUp) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    SendMessage(MainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 440));
    SendMessage(MainWindow, WM_LBUTTONUP, 0, MAKELPARAM(300, 440));
    Key(VK_RIGHT);
    StartAgainWith(SavedText());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(Game.Phase, GamePhase::HumanMoving);
}

// After a crash at the end of a computer's turn the window shows that turn:
// the computer on the status line, "Done!" to go on, no dice.
TEST_F(GameMemory, AComputersTurnDoneIsShownAsSuchAfterACrash) {
    Command(CMD_START_GAME);
    Command(CMD_DONE);
    ASSERT_EQ(Game.Phase, GamePhase::ComputerDone);
    const std::string status = Status();
    ASSERT_EQ(status.rfind(" 2 ", 0), 0u) << status;

    StartAgainWith(SavedText());
    EXPECT_EQ(Game.Phase, GamePhase::ComputerDone);
    EXPECT_EQ(Status(), status);
    EXPECT_TRUE(Enabled(DoneButton));
    EXPECT_FALSE(Enabled(RollDiceButton));
    EXPECT_TRUE(Command(CMD_DONE));
    EXPECT_EQ(Status().rfind(" 3 ", 0), 0u) << Status();
}

// The mark of a game the built-in player took part in goes with the game kept.
TEST_F(GameMemory, AWatchedGameStaysWatchedWhenTakenUpAgain) {
    Command(CMD_START_GAME);
    MarkGameWatched();
    Command(CMD_DONE);
    ASSERT_TRUE(Saved());
    ForgetWatchedGame();
    ASSERT_TRUE(ResumeSavedGame(MainWindow));
    EXPECT_TRUE(GameWasWatched());
    PumpMessages();
}

}  // namespace

namespace {

// A step goes to the disk once the program waits for the next key, without
// anything else asking for it; until then it is only in memory. The person's
// next key is handled only once it is there.
TEST_F(GameMemory, AStepReachesTheDiskWhenTheProgramWaitsForTheNextKey) {
    Command(CMD_START_GAME);
    Command(CMD_ROLL_DICE);
    WriteSavedGameNow();
    Key(VK_RIGHT);
    const Square reached = Where(0);
    auto savedSquare = [] {
        std::string why;
        const std::optional<std::string> text = ReadSavedFile(SavedGamePath, &why);
        const std::optional<SavedGame> saved = text ? ParseSavedGame(*text, &why) : std::nullopt;
        return saved ? Square{saved->state.Players[0].col, saved->state.Players[0].row} : Square{-1, -1};
    };
    EXPECT_FALSE(savedSquare() == reached) << "written only when the program waits";
    // The main loop with nothing to do: it waits, and the writer writes.
    for (int waited = 0; waited < 200 && !(savedSquare() == reached); ++waited) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_EQ(savedSquare(), reached);

    // A key pressed while the next step is still on its way to the disk
    // finds it there before the key is handled.
    Key(VK_RIGHT);
    const Square next = Where(0);
    ASSERT_FALSE(next == reached);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();  // waits once: the step is handed to the writer
    Square onDiskAtThePress{-1, -1};
    const int token = AddInputObserver([&] {
        onDiskAtThePress = savedSquare();
        return true;  // the key itself is not wanted here
    });
    TypeKey(Qt::Key_Shift);
    RemoveInputObserver(token);
    EXPECT_EQ(onDiskAtThePress, next);
}

}  // namespace
