// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dice dialog: ten turns of the faces, OK only.
#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "GameWindowFixture.h"

namespace {

// Sends the dice timer's message synchronously n times, so each call is exactly n turns of the
// faces, with no real timer involved.
void Tick(HWND dialog, int n) {
    for (int i = 0; i < n; ++i) SendMessage(dialog, WM_TIMER, DICE_TIMER, 0);
}

// True while the dialog is still among the open modal windows; used after an Escape to see whether
// the dialog closed.
bool IsOpen(HWND dialog) {
    const auto open = OpenModalWindows();
    return std::find(open.begin(), open.end(), dialog) != open.end();
}

TEST_F(GameWindow, OkBeforeTheFirstTickGivesZero) {
    // With zero ticks the fixture presses OK at once and never calls SetDiceFacesForTesting, so no
    // faces have been thrown and the total is 0.
    ticks = 0;
    EXPECT_EQ(ThrowDice(MainWindow), 0);
}

TEST_F(GameWindow, TenTicksTurnTheFacesThenTheyStayAndOkGivesTheirSum) {
    int16_t shown[2] = {};
    // Setting onDice makes the fixture hand the dialog to this lambda, which runs inside ThrowDice
    // while the dialog is modal; the faces are the ones the dialog chose, not fixed ones.
    onDice = [&](HWND dialog) {
        const QImage before = GrabWindowImage(dialog);
        Tick(dialog, 10);
        shown[0] = DiceOnScreen().faces[0];
        shown[1] = DiceOnScreen().faces[1];
        // Five ticks past the tenth must neither count nor change the faces.
        Tick(dialog, 5);
        EXPECT_EQ(DiceOnScreen().ticks, 10);
        EXPECT_EQ(DiceOnScreen().faces[0], shown[0]);
        EXPECT_EQ(DiceOnScreen().faces[1], shown[1]);
        const QImage after = GrabWindowImage(dialog);
        EXPECT_NE(before.copy(18, 14, 32, 32), after.copy(18, 14, 32, 32));  // the first die is drawn
        EXPECT_NE(before.copy(62, 14, 32, 32), after.copy(62, 14, 32, 32));  // and the second
        // Stopped, the dice say so to a screen reader: in their name, and once aloud.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
        // With faces 3 and 4 this builds "3 and 4, 7 in all, stopped"; the name is then "Dice: 3
        // and 4, 7 in all, stopped" and the spoken line ends with ": OK takes them."
        const std::string sum = std::to_string(shown[0]) + " and " + std::to_string(shown[1]) + ", " +
                                std::to_string(shown[0] + shown[1]) + " in all, stopped";
        EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Dice: " + sum);
        // Keeps the name of the last Notification child; stays empty if there is none, which fails
        // the check below.
        std::string said;
        for (int i = 0; i < box->childCount(); ++i)
            if (box->child(i)->role() == QAccessible::Notification)
                said = box->child(i)->text(QAccessible::Name).toStdString();
        EXPECT_EQ(said, sum + ": OK takes them.");
        PressDialogButton(dialog, IDOK);
    };
    // Returns only after the lambda presses OK, so `shown` is filled by then.
    const int16_t total = ThrowDice(MainWindow);
    for (int16_t face : shown) {
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 6);
    }
    EXPECT_EQ(total, shown[0] + shown[1]);
}

// OK while the dice still turn takes the faces on the screen: a turn that
// came after the last paint is not counted.
TEST_F(GameWindow, OkTakesTheFacesLastPainted) {
    int16_t seen[2] = {}, after[2] = {};
    onDice = [&](HWND dialog) {
        Tick(dialog, 2);
        // Grabbing the image forces a paint, fixing which faces count as painted.
        GrabWindowImage(dialog);  // painted now
        seen[0] = DiceOnScreen().faces[0];
        seen[1] = DiceOnScreen().faces[1];
        // Turns without a paint until the faces differ from those painted.
        while (DiceOnScreen().ticks < DICE_TURNS && DiceOnScreen().faces[0] == seen[0] &&
               DiceOnScreen().faces[1] == seen[1])
            Tick(dialog, 1);
        after[0] = DiceOnScreen().faces[0];
        after[1] = DiceOnScreen().faces[1];
        PressDialogButton(dialog, IDOK);
    };
    // The lambda has already left the faces changed but unpainted, so the total must come from
    // `seen`.
    const int16_t total = ThrowDice(MainWindow);
    ASSERT_TRUE(after[0] != seen[0] || after[1] != seen[1]) << "the faces never changed after the paint";
    EXPECT_EQ(total, seen[0] + seen[1]);
}

TEST_F(GameWindow, TheCaptionlessDiceDialogHasARaisedFrame) {
    QImage image;
    onDice = [&](HWND dialog) {
        image = GrabWindowImage(dialog).convertToFormat(QImage::Format_RGB32);
        PressDialogButton(dialog, IDOK);
    };
    ThrowDice(MainWindow);
    ASSERT_FALSE(image.isNull());
    // The outer edge is dark grey at both corners, a white line sits just inside the top, and a
    // mid grey line sits just inside the bottom.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(64, 64, 64));
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(64, 64, 64));
    EXPECT_EQ(image.pixelColor(5, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, image.height() - 2), QColor(128, 128, 128));
}

TEST_F(GameWindow, EscapeDoesNotCloseTheDice) {
    bool stillOpen = false;
    onDice = [&](HWND dialog) {
        Tick(dialog, 10);
        // Escape arrives as IDCANCEL; pumping lets any close it causes happen before the check.
        SendDialogCommand(dialog, IDCANCEL);
        PumpMessages();
        stillOpen = IsOpen(dialog);
        PressDialogButton(dialog, IDOK);
    };
    ThrowDice(MainWindow);
    EXPECT_TRUE(stillOpen);
}

TEST_F(GameWindow, WithoutATimerTheDiceAreThrownAtOnce) {
    // TearDown does not restore timers, so this test switches them back on itself.
    SetTimersAvailable(false);
    int16_t atOpen[2] = {};
    onDice = [&](HWND dialog) {
        atOpen[0] = DiceOnScreen().faces[0];
        atOpen[1] = DiceOnScreen().faces[1];
        PressDialogButton(dialog, IDOK);
    };
    const int16_t total = ThrowDice(MainWindow);
    SetTimersAvailable(true);
    EXPECT_GE(atOpen[0], 1);
    EXPECT_GE(atOpen[1], 1);
    // Without a timer no turn is counted.
    EXPECT_EQ(DiceOnScreen().ticks, 0);
    EXPECT_EQ(total, atOpen[0] + atOpen[1]);
}

}  // namespace
