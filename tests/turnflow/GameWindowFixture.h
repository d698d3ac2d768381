// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real game, offscreen, from a program directory of the test's own with
// the fixture card set (plain colours) and the real screens modules. Message
// boxes are answered with OK and recorded; the dice dialog is driven by the
// test: its ticks are sent by hand and the faces can be fixed before OK.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "ZipFixture.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "shell/GameKeeping.h"
#include "modules/ModuleIds.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "saving/SaveFile.h"
#include "saving/SaveFormat.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "shell/Dice.h"
#include "shell/Entry.h"
#include "shell/MainWindow.h"
#include "shell/TurnFlow.h"

class GameWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::vector<std::string> boxes;  // "caption|text" of every message box
    // Faces the dice show when OK is pressed; {0, 0} presses OK before any tick.
    int16_t nextDice[2] = {3, 4};
    int ticks = 10;
    // When set, the test drives the dice dialog itself.
    std::function<void(HWND)> onDice;
    // When set, every opened dialog or box is offered to it first; returning
    // true means the test answered it.
    std::function<bool(const OpenedWindow&)> onDialog;
    int token = 0;

    void SetUp() override {
        ResetGameState();
        SetFixedSeed(2024);
        SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
        ASSERT_TRUE(WriteCardSetFixture(dir.path() + "/starship.vtl"));
        for (const char* name : {"vtl_std.dll", "vtl_mot.dll"})
            ASSERT_TRUE(QFile::copy(QString(VESTREL_RUN_DIR) + "/" + name, dir.path() + "/" + name));
        token = AddDialogObserver([this](const OpenedWindow& w) { Answer(w); });
        ASSERT_EQ(StartVestrel(GetProgramInstance(), nullptr), 0);
        // Computer moves land at once here; the walks have tests of their own.
        AnimateComputerMoves = false;
        PumpMessages();
    }
    void TearDown() override {
        RemoveDialogObserver(token);
        if (MainWindow) DestroyWindow(MainWindow);
        UnregisterClass(MAIN_CLASS_NAME, nullptr);
        PumpMessages();
        TakeQuitRequest();
        SetProgramFileNameForTesting("");
        SetFixedSeed(std::nullopt);
    }

    void Answer(const OpenedWindow& w) {
        if (onDialog && onDialog(w)) return;
        if (w.kind == OpenedKind::MessageBox) {
            boxes.push_back(w.caption + "|" + w.text);
            // A question ("Abandon the game in progress?") is answered yes.
            if (!PressDialogButton(w.hwnd, IDOK)) PressDialogButton(w.hwnd, IDYES);
        } else if (w.kind == OpenedKind::Dialog && w.resourceName == std::to_string(DICE_TEMPLATE)) {
            if (onDice) return onDice(w.hwnd);
            for (int i = 0; i < ticks; ++i) SendMessage(w.hwnd, WM_TIMER, DICE_TIMER, 0);
            if (ticks > 0) {
                SetDiceFacesForTesting(nextDice[0], nextDice[1]);
            }
            PressDialogButton(w.hwnd, IDOK);
        } else if (w.kind == OpenedKind::Dialog) {
            AnswerAsPlayer(w);
        }
    }

    // A player who cancels what can be cancelled, reads announcements and
    // results with OK, and shows the first card it can when asked.
    static void AnswerAsPlayer(const OpenedWindow& w) {
        const std::string& name = w.resourceName;
        if (name == std::to_string(PCSUSPECT_TEMPLATE) || name == std::to_string(SHOWCARDPC_TEMPLATE) ||
            name == std::to_string(SHOWCARDNDSP_TEMPLATE) || name == std::to_string(ACCUSATIONSHOW_TEMPLATE)) {
            PressDialogButton(w.hwnd, IDOK);
        } else if (name == std::to_string(SHOWCARD_TEMPLATE)) {
            for (int id = 3046; id <= 3051; ++id)
                if (PressDialogButton(w.hwnd, id)) return;
            PressDialogButton(w.hwnd, IDCANCEL);  // "No Cards to Show"
        } else {
            SendDialogCommand(w.hwnd, IDCANCEL);
        }
    }

    // Presses a button under the board or chooses a menu item, as a player
    // would: a disabled one does nothing. Returns whether it was pressed.
    bool Command(int id) {
        if (id >= ButtonIds[0] && id <= ButtonIds[BUTTON_COUNT - 1]) {
            HWND button = GetDlgItem(MainWindow, id);
            if (!button || !IsWindowEnabled(button)) return false;
            SendMessage(button, BM_CLICK, 0, 0);
        } else {
            if (GetMenuState(MainMenu, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) return false;
            SendMessage(MainWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
        }
        PumpMessages();
        return true;
    }
    // The command as the program posts it to itself (1010, 1011, 1012).
    void Post(int id) {
        PostMessage(MainWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
        PumpMessages();
    }
    void Key(WPARAM vk) {
        SendMessage(MainWindow, WM_KEYDOWN, vk, 0);
        PumpMessages();
    }
    void DoubleClickAt(int x, int y) {
        SendMessage(MainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessage(MainWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
        PumpMessages();
    }
    void DoubleClickSquare(Square s) { DoubleClickAt(8 + 16 * s.col + 8, 16 * s.row + 8); }

    // Puts a piece on a square, moving its OCCUPIED flag with it.
    void Place(int16_t player, Square s) {
        PlayerRecord& p = Game.Players[player];
        Game.Board.cell[p.col][p.row] &= ~OCCUPIED;
        p.col = s.col;
        p.row = s.row;
        if (!IsRoom(s.col, s.row)) Game.Board.cell[s.col][s.row] |= OCCUPIED;
    }

    // The game on disk now, as the next start would read it.
    static std::optional<SavedGame> SavedOnDisk() {
        std::string why;
        WriteSavedGameNow();  // as the program does before it waits for the person
        const std::optional<std::string> text = ReadSavedFile(SavedGamePath, &why);
        return text ? ParseSavedGame(*text, &why) : std::nullopt;
    }
    static std::string SavedText() {
        std::string why;
        WriteSavedGameNow();
        return ReadSavedFile(SavedGamePath, &why).value_or("");
    }
    // The program starts again with `saved` on disk, as after a crash that
    // left it: the game is taken up as by the real start.
    void StartAgainWith(const std::string& saved) {
        if (MainWindow) DestroyWindow(MainWindow);
        UnregisterClass(MAIN_CLASS_NAME, nullptr);
        PumpMessages();
        TakeQuitRequest();
        ASSERT_TRUE(static_cast<bool>(WriteFileSafely(SavedGamePath, saved)));
        SetFixedSeed(std::nullopt);  // a fixed seed would set the game aside
        ResetGameState();
        ASSERT_EQ(StartVestrel(GetProgramInstance(), nullptr, true), 0);
        PumpMessages();
    }

    Square Where(int16_t player) const { return {Game.Players[player].col, Game.Players[player].row}; }
    bool Enabled(HWND button) const { return IsWindowEnabled(button) != 0; }
    bool MenuOn(UINT id) const { return GetMenuState(MainMenu, id, MF_BYCOMMAND) == MF_ENABLED; }
    std::string Status() const {
        char text[64];
        GetWindowText(StatusLine, text, sizeof text);
        return text;
    }
    QImage Board() {
        InvalidateRect(MainWindow, nullptr, TRUE);
        UpdateWindow(MainWindow);
        return GrabWindowImage(MainWindow).convertToFormat(QImage::Format_RGB32);
    }
};
