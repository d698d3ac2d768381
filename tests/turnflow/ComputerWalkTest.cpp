// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computers' walks in the real window: drawn square by square along the
// path, finished by a key, and the "&View" menu's setting that turns them on.
#include <QTimer>

#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "platform/MessageWait.h"
#include "services/BoardPixels.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "shell/ComputerWalk.h"
#include "shell/PhaseControls.h"

namespace {

class ComputerWalk : public GameWindow {
protected:
    bool Checked() const {
        return (GetMenuState(MainMenu, CMD_ANIMATE_MOVES, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    static std::string IniText() {
        QFile file(IniPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    static QImage SquareOf(const QImage& board, Square s) {
        return board.copy(BOARD_LEFT + SQUARE_SIZE * s.col, SQUARE_SIZE * s.row, SQUARE_SIZE, SQUARE_SIZE);
    }
    // The human rolls and passes; the first computer's turn follows at once.
    void PlayTheHumansTurn() {
        ASSERT_TRUE(Command(CMD_START_GAME));
        ASSERT_TRUE(Command(CMD_ROLL_DICE));
        ASSERT_TRUE(Command(CMD_DONE));
    }
};

TEST_F(ComputerWalk, TheSettingTogglesIsWrittenAndIsReadBack) {
    ReadSettings(IniPath);
    EXPECT_TRUE(AnimateComputerMoves) << "on when the file does not say";
    ShowPhase(MainWindow);
    EXPECT_TRUE(Checked());
    for (bool expected : {false, true}) {
        // A checked item is enabled too: its state carries the mark besides.
        EXPECT_EQ(GetMenuState(MainMenu, CMD_ANIMATE_MOVES, MF_BYCOMMAND) & MF_GRAYED, 0);
        SendMessage(MainWindow, WM_COMMAND, CMD_ANIMATE_MOVES, 0);
        PumpMessages();
        EXPECT_EQ(AnimateComputerMoves, expected);
        EXPECT_EQ(Checked(), expected);
        EXPECT_NE(IniText().find(expected ? "animate=1" : "animate=0"), std::string::npos) << IniText();
        AnimateComputerMoves = !expected;
        ReadSettings(IniPath);
        EXPECT_EQ(AnimateComputerMoves, expected) << "kept for the next start";
    }
}

// Mid-walk the piece is drawn on the walk's square, not where the game has it;
// a key then ends the walk at once and the piece stands where the engine put it.
TEST_F(ComputerWalk, ThePieceIsDrawnAlongItsWalkAndAKeyFinishesIt) {
    AnimateComputerMoves = true;
    WalkOnBoard seen;
    QImage drawnMidWalk;
    bool keyPressed = false, movedAfterKey = false;
    size_t stepAtKey = 0;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const WalkOnBoard& walk = CurrentWalk();
        if (walk.seat < 0) return;
        if (keyPressed) {
            movedAfterKey = movedAfterKey || walk.step != stepAtKey;
            return;
        }
        if (walk.step < 1) return;
        seen = walk;
        drawnMidWalk = SquareOf(GrabWindowImage(MainWindow).convertToFormat(QImage::Format_RGB32), walk.at);
        stepAtKey = walk.step;
        keyPressed = true;
        TypeKey(Qt::Key_Space);
    });
    watcher.start();
    PlayTheHumansTurn();
    WaitMessages(3 * WALK_STEP_MS);
    watcher.stop();

    ASSERT_TRUE(keyPressed) << "the first computer walked";
    EXPECT_EQ(seen.seat, 1);
    EXPECT_LT(seen.step + 1, seen.steps) << "the key came before the walk's end";
    EXPECT_FALSE(movedAfterKey);
    EXPECT_EQ(CurrentWalk().seat, -1);
    EXPECT_NE(seen.at, Where(1)) << "drawn on its way, not on its end";
    const QImage drawnAtEnd = SquareOf(Board(), Where(1));
    EXPECT_EQ(drawnMidWalk, drawnAtEnd) << "the same piece, drawn on the walk's square";
    EXPECT_EQ(Game.Phase, GamePhase::ComputerDone);
}

TEST_F(ComputerWalk, WithTheSettingOffNothingWalks) {
    bool walked = false;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] { walked = walked || CurrentWalk().seat >= 0; });
    watcher.start();
    PlayTheHumansTurn();
    watcher.stop();
    EXPECT_FALSE(walked);
    EXPECT_EQ(Game.Phase, GamePhase::ComputerDone);
}

}  // namespace
