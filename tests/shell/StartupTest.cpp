// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real start-up, offscreen, from a program directory of the test's own:
// the main window right after start, and the failure boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "VestrelVersion.h"
#include "ZipFixture.h"
#include "model/GameState.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "shell/Entry.h"
#include "shell/MainWindow.h"
#include "services/Paths.h"

namespace {

// Runs StartVestrel for real against a temporary program directory. The program's file name is
// pointed into that directory, so the card set, the screens modules, the ini file and the help and
// records paths are all looked up there. SetUp resets the game state and installs a dialog
// observer; it records each message box as 'caption|text' and presses OK at once, so failure boxes
// never block and their order can be checked. TearDown removes the observer, destroys any main
// window, unregisters the window class and drains a pending quit request, so the next start begins
// clean. Each test adds the files it needs, may write an ini, starts, and checks the return code,
// the boxes and the globals left behind.
class Startup : public ::testing::Test {
protected:
    // Removed with its contents when the fixture ends; it serves as the folder holding the
    // program.
    QTemporaryDir dir;
    std::vector<std::string> boxes;  // "caption|text" of every message box, in order
    // Handle returned by AddDialogObserver, needed to remove the observer in TearDown.
    int token = 0;

    void SetUp() override {
        ResetGameState();
        // Every path the program derives from its own file name now points into dir.
        SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
        token = AddDialogObserver([this](const OpenedWindow& w) {
            if (w.kind != OpenedKind::MessageBox) return;
            boxes.push_back(w.caption + "|" + w.text);
            // Answered at once, so a modal box never keeps Start from returning.
            PressDialogButton(w.hwnd, IDOK);
        });
    }
    void TearDown() override {
        RemoveDialogObserver(token);
        // A test that never closed its window leaves MainWindow set.
        if (MainWindow) DestroyWindow(MainWindow);
        // Each start registers the class itself, and registering it in advance makes a start fail
        // (see the init-failure test), so it must be gone before the next test.
        UnregisterClass(MAIN_CLASS_NAME, nullptr);
        PumpMessages();
        // Otherwise a quit request left by this test would be taken by the next one.
        TakeQuitRequest();
        // Undoes the override made in SetUp.
        SetProgramFileNameForTesting("");
    }

    void AddCardSet(const char* name = "starship.vtl") {
        // The name may include a subfolder, as long as that folder already exists.
        ASSERT_TRUE(WriteCardSetFixture(dir.path() + "/" + name));
    }
    void AddScreens(const char* name) {
        ASSERT_TRUE(QFile::copy(QString(VESTREL_RUN_DIR) + "/" + name, dir.path() + "/" + name));
    }
    void AddEverything() {
        AddCardSet();
        // vtl_std.dll is the screens module used by default, and vtl_mot.dll the one that motive=1
        // selects.
        AddScreens("vtl_std.dll");
        AddScreens("vtl_mot.dll");
    }
    void WriteIni(const std::string& body) {
        // Replaces the whole file each time, with the section header first; the body holds
        // key=value lines.
        std::ofstream((dir.path() + "/vestrel.ini").toStdString()) << "[VESTREL]\n" << body;
    }
    // A null previous instance means a first start; the last test passes one.
    int Start() { return StartVestrel(GetProgramInstance(), nullptr); }
    std::string FileOf(HINSTANCE module) {
        char name[PATH_WIDTH];
        GetModuleFileName(module, name, sizeof name);
        return name;
    }
};

TEST_F(Startup, RightAfterStartTheGameIsSetUpButNotStarted) {
    AddEverything();
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(boxes.empty());
    ASSERT_NE(MainWindow, nullptr);
    EXPECT_EQ(DialogItemText(MainWindow, 0), "Vestrel " VESTREL_VERSION);

    char text[64];
    GetWindowText(StatusLine, text, sizeof text);
    EXPECT_STREQ(text, " 1 Human     ");

    RECT client;
    GetClientRect(MainWindow, &client);
    EXPECT_GE(client.right, 632);   // the board reaches x 631, the last button too
    EXPECT_GE(client.bottom, 422);  // the buttons reach y 421
    // Gives a control's top-left corner in client coordinates, followed by its width and height.
    auto placeOf = [](HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        POINT p{r.left, r.top};
        ScreenToClient(MainWindow, &p);
        return std::vector<LONG>{p.x, p.y, r.right - r.left, r.bottom - r.top};
    };
    EXPECT_EQ(placeOf(StatusFrame), (std::vector<LONG>{10, 392, 128, 29}));
    EXPECT_EQ(placeOf(StatusLine), (std::vector<LONG>{14, 399, 120, 18}));
    HWND buttons[BUTTON_COUNT] = {RollDiceButton, SuspectButton, AccuseButton, NotesButton, DoneButton};
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        ASSERT_EQ(GetDlgItem(MainWindow, ButtonIds[i]), buttons[i]);
        EXPECT_FALSE(IsWindowEnabled(buttons[i])) << ButtonLabels[i];
        GetWindowText(buttons[i], text, sizeof text);
        EXPECT_STREQ(text, ButtonLabels[i]);
        // The buttons are 80 by 30 and 94 apart starting at x 176. The fifth starts at 176 + 4 *
        // 94 = 552 and ends at 631, and all end at y 391 + 30 = 421, which gives the client-size
        // minimums above.
        EXPECT_EQ(placeOf(buttons[i]), (std::vector<LONG>{176 + 94 * i, 392, 80, 30}));
    }

    // Each row gives a menu command id, its text with the accelerator after a tab, and the
    // expected state. Before a game, only See Hand and Undo Move are grayed.
    struct Item {
        UINT id;
        const char* text;
        int state;
    } items[] = {{1003, "&Scores...\tCtrl+H", MF_ENABLED}, {1004, "S&tatistics...\tCtrl+T", MF_ENABLED},
                 {1005, "E&xit\tCtrl+Q", MF_ENABLED},
                 {1006, "&New Game\tCtrl+N", MF_ENABLED},  {1013, "&See Hand...", MF_GRAYED},
                 {1008, "&Undo Move\tCtrl+Z", MF_GRAYED},  {1014, "&Options...", MF_ENABLED},
                 {1009, "Start &Game", MF_ENABLED},        {1001, "&Help\tF1", MF_ENABLED},
                 {1015, "&Characters...", MF_ENABLED},   {1016, "&Weapons...", MF_ENABLED},
                 {1017, "&Motives...", MF_ENABLED},      {1018, "&Locations...", MF_ENABLED},
                 {1002, "&About Vestrel...", MF_ENABLED}};
    ASSERT_EQ(GetMenu(MainWindow), MainMenu);
    for (const Item& item : items) {
        // The state is compared exactly, so an item that is also checked or carries any other flag
        // fails.
        EXPECT_EQ(GetMenuState(MainMenu, item.id, MF_BYCOMMAND), item.state) << item.text;
        GetMenuString(MainMenu, item.id, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, item.text);
    }

    // The system font's cell and the average width of its letters.
    EXPECT_EQ(LineHeight, 14);
    EXPECT_EQ(CharWidth, 7);
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        // By default, player p gets piece 31 + p and character p, and stands on the column of its
        // own start square.
        EXPECT_EQ(Game.Players[p].piece, 31 + p);
        EXPECT_EQ(Game.Players[p].character, p);
        EXPECT_EQ(Game.Players[p].col, StartSquares[p].col);
        EXPECT_NE(Game.KnowledgeHeads[p], nullptr);
    }
    // Cards are dealt and a solution is drawn at start, even though play has not begun.
    EXPECT_NE(Game.Hands[0].cards[0], 0);
    EXPECT_NE(Game.Solution.suspect, -1);
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Game.Moving, 0);
    // With no motive setting, the standard screens module is loaded.
    EXPECT_EQ(FileOf(ScreensModule), (dir.path() + "/vtl_std.dll").toStdString());
    EXPECT_EQ(std::string(IniPath), (dir.path() + "/vestrel.ini").toStdString());
    EXPECT_EQ(std::string(HelpPath), (dir.path() + "/vestrel.hlp").toStdString());
    EXPECT_EQ(std::string(RecordsPath), (dir.path() + "/vtl_name.dat").toStdString());
    EXPECT_FALSE(QFile::exists(dir.path() + "/vestrel.ini"));  // nothing written at start

    // Closing releases everything and ends the loop with 0.
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    // WM_CLOSE is handled within SendMessage, so the globals are already cleared when it returns.
    EXPECT_EQ(MainWindow, nullptr);
    EXPECT_EQ(CardSetModule, nullptr);
    EXPECT_EQ(Game.KnowledgeHeads[0], nullptr);
    EXPECT_EQ(WhiteBrush, nullptr);
    // A normal close leaves quit code 0.
    EXPECT_EQ(TakeQuitRequest(), 0);
}

TEST_F(Startup, SettingsChooseThePiecesTheNameAndTheScreens) {
    AddEverything();
    // plcolor picks the first player's piece and plpiece its character. The other players take the
    // remaining defaults in order, skipping the one already taken: pieces 31, 32, 33 and
    // characters 0, 1, 2.
    WriteIni("plcolor=34\nplpiece=5\nplname1=Ada\nmotive=1\n");
    ASSERT_EQ(Start(), 0);
    const int16_t pieces[] = {34, 31, 32, 33}, characters[] = {5, 0, 1, 2};
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        EXPECT_EQ(Game.Players[p].piece, pieces[p]);
        EXPECT_EQ(Game.Players[p].character, characters[p]);
    }
    char text[64];
    GetWindowText(StatusLine, text, sizeof text);
    // plname1 replaces the first player's name in the status line.
    EXPECT_STREQ(text, " 1 Ada     ");
    EXPECT_EQ(FileOf(ScreensModule), (dir.path() + "/vtl_mot.dll").toStdString());
}

TEST_F(Startup, OutOfRangeSettingsStartWithTheirDefaults) {
    AddEverything();
    // Each out-of-range value is ignored, not fatal: level 5, plcolor 40, plpiece -3 and a motive
    // that is not a number fall back to level 0, piece 31, character 0 and the standard screens.
    WriteIni("level=5\nplcolor=40\nplpiece=-3\nmotive=yes\n");
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Game.Level, 0);
    EXPECT_EQ(Game.Players[0].piece, 31);
    EXPECT_EQ(Game.Players[0].character, 0);
    EXPECT_EQ(FileOf(ScreensModule), (dir.path() + "/vtl_std.dll").toStdString());
}

TEST_F(Startup, AMissingScreensModuleEndsTheProgram) {
    AddCardSet();
    AddScreens("vtl_std.dll");
    WriteIni("motive=1\n");
    // The card set loads, but motive=1 asks for the absent vtl_mot.dll.
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(boxes, std::vector<std::string>{"PROGRAM ERROR|Screens not loaded"});
    EXPECT_EQ(MainWindow, nullptr);
    EXPECT_EQ(CardSetModule, nullptr);  // released on the way out
    EXPECT_EQ(TakeQuitRequest(), 1);
}

TEST_F(Startup, BothFailureBoxesInOrderWhenBothModulesAreMissing) {
    // An empty directory: the screens are still tried after the cards fail, so both boxes appear,
    // cards first.
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(boxes, (std::vector<std::string>{"PROGRAM ERROR|Cards not loaded",
                                               "PROGRAM ERROR|Screens not loaded"}));
    EXPECT_EQ(MainWindow, nullptr);
}

TEST_F(Startup, ACardSetOutsideTheProgramDirectoryIsNotLoaded) {
    AddScreens("vtl_std.dll");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    AddCardSet("sub/cards.vtl");
    AddCardSet("starship.vtl");
    // Goes up out of dir and back in through its own folder name, so the path reaches a file that
    // does exist.
    const std::string parent = "../" + dir.path().section('/', -1).toStdString() + "/starship.vtl";
    // A subfolder, an up-and-back path and a backslash path are each refused, even where the file
    // is really there.
    for (const std::string& value : {std::string("sub/cards.vtl"), parent, std::string("..\\starship.vtl")}) {
        boxes.clear();
        WriteIni("cardset=" + value + "\n");
        EXPECT_EQ(Start(), 1) << value;
        EXPECT_EQ(boxes, std::vector<std::string>{"PROGRAM ERROR|Cards not loaded"}) << value;
        // A failed start leaves the class registered and a quit request pending; both are cleared
        // before the next try.
        UnregisterClass(MAIN_CLASS_NAME, nullptr);
        TakeQuitRequest();
    }
}

TEST_F(Startup, TheLineOnStandardErrorNamesTheFileAndWhatIsWrong) {
    AddScreens("vtl_std.dll");
    QFile junk(dir.path() + "/junk.vtl");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a zip archive at all");
    junk.close();
    std::map<std::string, QByteArray> broken;  // a card set whose picture 19 is damaged
    // A full set of 27 card pictures, 4 piece pictures and the square, with picture 19 then
    // overwritten by bytes that are no image.
    for (int n = 1; n <= 27; ++n) broken[std::to_string(n) + ".png"] = SolidPng(112, 160, Qt::gray);
    for (int n = 31; n <= 34; ++n) broken[std::to_string(n) + ".png"] = SolidPng(16, 16, Qt::red);
    broken["SQUARE.png"] = SolidPng(16, 16, Qt::white);
    broken["19.png"] = "not a picture";
    ASSERT_TRUE(WriteZip(dir.path() + "/broken.vtl", broken));
    // A missing set names the player's own card-set folder too, when there is one.
    const std::string own = PlayerDataFolder();
    const std::string nowhere =
        "PROGRAM ERROR: Cards not loaded: nothere.vtl: no such file in the game's data folder" +
        (own.empty() ? std::string() : " or in " + own + "cardsets/");
    struct Case {
        const char* cardset;
        const char* line;
    } cases[] = {
        {"nothere.vtl", nowhere.c_str()},
        {"junk.vtl", "PROGRAM ERROR: Cards not loaded: junk.vtl: not a card-set archive"},
        {"broken.vtl", "PROGRAM ERROR: Cards not loaded: broken.vtl: picture 19 cannot be read"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        WriteIni(std::string("cardset=") + c.cardset + "\n");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Start(), 1) << c.cardset;
        const std::string err = ::testing::internal::GetCapturedStderr();
        // The box keeps the game's own text.
        EXPECT_EQ(boxes, std::vector<std::string>{"PROGRAM ERROR|Cards not loaded"}) << c.cardset;
        // The line must end in a newline; any other output may come before or after it.
        EXPECT_NE(err.find(std::string(c.line) + "\n"), std::string::npos) << err;
        UnregisterClass(MAIN_CLASS_NAME, nullptr);
        TakeQuitRequest();
    }
    // With a valid card set in place and motive=1, the screens module is now the only failure.
    boxes.clear();
    WriteIni("motive=1\n");
    AddCardSet();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Start(), 1);
    EXPECT_NE(
        ::testing::internal::GetCapturedStderr().find(
            "PROGRAM ERROR: Screens not loaded: vtl_mot.dll: no such file in the game's data folder\n"),
        std::string::npos);
    EXPECT_EQ(boxes, std::vector<std::string>{"PROGRAM ERROR|Screens not loaded"});
}

TEST_F(Startup, ACardSetIsFoundWhateverItsLetterCaseAndAnEmptyNameIsTheDefault) {
    AddScreens("vtl_std.dll");
    AddCardSet("Carnival.VTL");
    AddCardSet("starship.vtl");
    // The name differs from Carnival.VTL only in letter case and still matches.
    WriteIni("cardset=CARNIVAL.vtl\n");
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FileOf(CardSetModule), (dir.path() + "/Carnival.VTL").toStdString());
    // Closed and reset, so the second start below can register the class again.
    SendMessage(MainWindow, WM_CLOSE, 0, 0);
    UnregisterClass(MAIN_CLASS_NAME, nullptr);
    TakeQuitRequest();

    // An empty cardset value falls back to starship.vtl instead of failing.
    WriteIni("cardset=\n");
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FileOf(CardSetModule), (dir.path() + "/starship.vtl").toStdString());
}

TEST_F(Startup, AClassThatCannotBeSetUpGivesTheInitFailure) {
    AddEverything();
    // Registered in advance, the class cannot be registered again by the start, which reports the
    // init failure and returns 1.
    ASSERT_TRUE(RegisterMainClass(GetProgramInstance()));
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(boxes, std::vector<std::string>{"VESTREL|Application Init Failure"});
    EXPECT_EQ(MainWindow, nullptr);
}

TEST_F(Startup, ASecondInstanceUsesTheClassOfTheFirst) {
    AddEverything();
    ASSERT_TRUE(RegisterMainClass(GetProgramInstance()));
    // Given a previous instance, the start uses the class already registered, so the same
    // pre-registration is no error.
    EXPECT_EQ(StartVestrel(GetProgramInstance(), GetProgramInstance()), 0);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
