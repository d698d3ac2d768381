// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window opens where it was last closed, while that place is on a
// screen; dialogs open centred over it.
#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "platform/Profile.h"
#include "services/Paths.h"
#include "services/WindowPlace.h"

namespace {

class MainWindowPlace : public GameWindow {
protected:
    RECT Place() const {
        RECT r{};
        GetWindowRect(MainWindow, &r);
        return r;
    }
    void Close() {
        DestroyWindow(MainWindow);
        UnregisterClass(MAIN_CLASS_NAME, nullptr);
        PumpMessages();
        TakeQuitRequest();
    }
    void Restart() {
        Close();
        ASSERT_EQ(StartVestrel(GetProgramInstance(), nullptr), 0);
        PumpMessages();
    }
};

TEST_F(MainWindowPlace, OpensWhereItWasClosedWhileThatIsOnAScreen) {
    const RECT start = Place();
    MoveWindow(MainWindow, 90, 40, start.right - start.left, start.bottom - start.top, TRUE);
    const RECT moved = Place();
    Restart();
    EXPECT_EQ(Place().left, moved.left);
    EXPECT_EQ(Place().top, moved.top);

    // A screen that is gone: the window comes back to the screen's corner.
    Close();
    WriteWindowCorner(IniPath, {-9000, 40});
    ASSERT_EQ(StartVestrel(GetProgramInstance(), nullptr), 0);
    PumpMessages();
    EXPECT_EQ(Place().left, start.left);
    EXPECT_EQ(Place().top, start.top);
}

TEST_F(MainWindowPlace, AWindowNeverMovedWritesNothing) {
    Restart();
    WindowCorner kept{};
    EXPECT_FALSE(ReadWindowCorner(IniPath, kept));
}

TEST_F(MainWindowPlace, DialogsOpenCentredOverIt) {
    QPoint dialogCentre, mainCentre = FrontWindow()->frameGeometry().center();
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Dialog) return false;
        dialogCentre = QApplication::activeModalWidget()->geometry().center();
        SendDialogCommand(w.hwnd, IDOK);
        return true;
    };
    ASSERT_TRUE(Command(CMD_ABOUT));
    EXPECT_LE((dialogCentre - mainCentre).manhattanLength(), 30);
}

}  // namespace
