// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Scores dialog and the records services of the real game, offscreen,
// over the records file in the game's own program directory.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QFile>
#include <QScrollBar>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "ScoresListClicks.h"
#include "modules/ModuleIds.h"
#include "platform/Profile.h"
#include "setup/Scores.h"
#include "shell/MainWindow.h"
#include "services/Paths.h"
#include "services/Settings.h"

namespace {

std::string Rec(const std::string& name, std::vector<int16_t> counters = {}) {
    std::string bytes = name.substr(0, RECORD_NAME_BYTES);
    bytes.resize(RECORD_NAME_BYTES, '\0');
    counters.resize(3 * SCORE_LEVELS, 0);
    for (int16_t c : counters) {
        bytes += static_cast<char>(static_cast<uint16_t>(c) & 0xFF);
        bytes += static_cast<char>(static_cast<uint16_t>(c) >> 8);
    }
    return bytes;
}

std::vector<std::string> ListLines(HWND dialog) {
    std::vector<std::string> lines;
    const LRESULT count = SendDlgItemMessage(dialog, SCORES_LIST, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string line(
            static_cast<size_t>(SendDlgItemMessage(dialog, SCORES_LIST, LB_GETTEXTLEN, i, 0)) + 1, '\0');
        SendDlgItemMessage(dialog, SCORES_LIST, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(line.c_str());
    }
    return lines;
}

// Clicks the player's line, as a person would.
void Select(HWND dialog, const std::string& name) {
    const LRESULT row = SendDlgItemMessage(dialog, SCORES_LIST, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                           reinterpret_cast<LPARAM>((name + "\t").c_str()));
    ASSERT_NE(row, LB_ERR) << name;
    ASSERT_TRUE(ClickScoresLine(dialog, static_cast<int>(row))) << name;
}

class ScoresDialog : public GameWindow {
protected:
    std::string Path() const { return RecordsPath; }
    void WriteRecords(const std::string& bytes) { std::ofstream(Path(), std::ios::binary) << bytes; }
    std::string Records() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Opens the Scores dialog from the menu, lets `drive` work in it, then
    // closes it with "Done!". Returns the dialog's lines as it opened.
    std::vector<std::string> OpenScores(const std::function<void(HWND)>& drive = nullptr) {
        std::vector<std::string> lines;
        bool opened = false;
        onDialog = [&](const OpenedWindow& w) {
            if (w.kind != OpenedKind::Dialog || w.resourceName != std::to_string(SCORES_TEMPLATE))
                return false;
            opened = true;
            EXPECT_EQ(w.caption, "Vestrel Players Records");
            lines = ListLines(w.hwnd);
            if (drive) drive(w.hwnd);
            EXPECT_TRUE(PressDialogButton(w.hwnd, IDCANCEL));  // "Done!"
            return true;
        };
        EXPECT_TRUE(Command(CMD_SCORES));
        onDialog = nullptr;
        EXPECT_TRUE(opened);
        return lines;
    }
};

// No records yet is no trouble: nothing is listed, nothing is said, and the
// player keeps the name (OK in the options then records it).
TEST_F(ScoresDialog, AMissingFileShowsNoLineAndThePlayerKeepsTheName) {
    std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Ada");
    EXPECT_TRUE(OpenScores().empty());
    EXPECT_STREQ(Game.PlayerName, "Ada");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Records().empty());
}

TEST_F(ScoresDialog, ShowsEveryPlayerByNameLevelByLevel) {
    WriteRecords(Rec("Cy", {1, 2, 3, 4, 5, 6, 7, 8, 9}) + Rec("xxxxx") + Rec("Ada", {0, 0, 12}) +
                 Rec("Human", {4}) + Rec("Bo").substr(0, 30));
    EXPECT_EQ(OpenScores(),
              (std::vector<std::string>{"Ada\t0\t0\t0\t0\t0\t0\t12\t0\t0", "Cy\t1\t4\t7\t2\t5\t8\t3\t6\t9"}));
}

// A screen reader reads the list by its purpose and each line with its
// headings, not as a row of bare numbers.
TEST_F(ScoresDialog, AScreenReaderReadsEachLineWithItsHeadings) {
    WriteRecords(Rec("Cy", {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::string listName, lineName;
    OpenScores([&](HWND dialog) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ScoresListWidget(dialog));
        ASSERT_NE(list, nullptr);
        listName = list->text(QAccessible::Name).toStdString();
        ASSERT_GT(list->childCount(), 0);
        lineName = list->child(0)->text(QAccessible::Name).toStdString();
    });
    EXPECT_EQ(listName, "Players' records");
    EXPECT_EQ(lineName,
              "Cy \u2014 Novice: 1 won, 4 lost, 7 wrong; Intermediate: 2 won, 5 lost, 8 wrong; Expert: 3 won, 6 lost, "
              "9 wrong");
}

TEST_F(ScoresDialog, ResetAndDeleteChangeTheSelectedPlayerOnly) {
    struct Case {
        int button;
        const char* selected;
        std::string expected;
        const char* playerAfter;
    } cases[] = {
        {SCORES_RESET, "Ada", Rec("Ada") + Rec("Bo", {2}), "Ada"},
        {SCORES_RESET, "Bo", Rec("Ada", {1, 1}) + Rec("Bo"), "Ada"},
        {SCORES_DELETE, "Ada", Rec("xxxxx") + Rec("Bo", {2}), "Human"},  // the current player
        {SCORES_DELETE, "Bo", Rec("Ada", {1, 1}) + Rec("xxxxx"), "Ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + c.selected);
        WriteRecords(Rec("Ada", {1, 1}) + Rec("Bo", {2}));
        std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Ada");
        OpenScores([&](HWND dialog) {
            Select(dialog, c.selected);
            const std::vector<std::string> before = ListLines(dialog);
            EXPECT_TRUE(PressDialogButton(dialog, c.button));
            EXPECT_EQ(ListLines(dialog), before);  // the line keeps its numbers until the next opening
        });
        EXPECT_EQ(Records(), c.expected);
        EXPECT_STREQ(Game.PlayerName, c.playerAfter);
    }
}

TEST_F(ScoresDialog, ResetAndDeleteWithNoLineSelectedDoNothing) {
    const std::string file = Rec("Ada", {1, 1}) + Rec("Bo", {2});
    WriteRecords(file);
    std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Ada");
    OpenScores([](HWND dialog) {
        ASSERT_EQ(SendDlgItemMessage(dialog, SCORES_LIST, LB_GETCURSEL, 0, 0), LB_ERR);
        EXPECT_FALSE(PressDialogButton(dialog, SCORES_RESET)) << "gray";
        EXPECT_FALSE(PressDialogButton(dialog, SCORES_DELETE)) << "gray";
        SendDialogCommand(dialog, SCORES_RESET);  // past the gray buttons
        SendDialogCommand(dialog, SCORES_DELETE);
    });
    EXPECT_EQ(Records(), file);
    EXPECT_STREQ(Game.PlayerName, "Ada");
}

// Reset and Delete act on the selected line: gray until the player selects
// one, and so always gray with nothing listed.
TEST_F(ScoresDialog, ResetAndDeleteAreGrayUntilALineIsSelected) {
    struct Case {
        std::string file;
        const char* clicked;  // nullptr: no line clicked
        bool enabled;
    } cases[] = {
        {"", nullptr, false},
        {Rec("Ada") + Rec("Bo"), nullptr, false},
        {Rec("Ada") + Rec("Bo"), "Bo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked ? c.clicked : "no line clicked");
        WriteRecords(c.file);
        OpenScores([&](HWND dialog) {
            if (c.clicked) Select(dialog, c.clicked);
            EXPECT_EQ(Enabled(GetDlgItem(dialog, SCORES_RESET)), c.enabled);
            EXPECT_EQ(Enabled(GetDlgItem(dialog, SCORES_DELETE)), c.enabled);
        });
    }
}

// Deleting the player's own record: the status line says "Human" as soon as
// the dialog closes (while it shows the human), and the settings say so, so
// the next start does not bring back a name without a record. Another
// player's record leaves name, line and settings alone.
TEST_F(ScoresDialog, DeletingTheOwnRecordMakesThePlayerHumanEverywhere) {
    struct Case {
        const char* deleted;
        const char* statusBefore;
        const char* statusAfter;
        const char* name;   // PlayerName after, and at the next start
        const char* saved;  // "plname1"
    } cases[] = {
        {"Ada", " 1 Ada     ", " 1 Human     ", "Human", "Human"},
        {"Ada", " 3 Sergeant Wren     ", " 3 Sergeant Wren     ", "Human", "Human"},  // a computer's turn
        {"Bo", " 1 Ada     ", " 1 Ada     ", "Ada", "Ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deleted) + " while the status line shows" + c.statusBefore);
        QFile::remove(IniPath);
        WriteSetting(IniPath, KEY_PLNAME1, "Ada");  // as the options saved the player
        WriteRecords(Rec("Ada", {1}) + Rec("Bo"));
        std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Ada");
        SetWindowText(StatusLine, c.statusBefore);
        OpenScores([&](HWND dialog) {
            Select(dialog, c.deleted);
            EXPECT_TRUE(PressDialogButton(dialog, SCORES_DELETE));
        });
        EXPECT_EQ(Status(), c.statusAfter);
        EXPECT_STREQ(Game.PlayerName, c.name);
        char saved[NAME_WIDTH];
        GetPrivateProfileString(SETTINGS_SECTION, KEY_PLNAME1, "-", saved, sizeof saved, IniPath);
        EXPECT_STREQ(saved, c.saved);
        ReadSettings(IniPath);
        EXPECT_STREQ(Game.PlayerName, c.name) << "at the next start";
    }
}

// The widest lines a record makes (a name of 15 letters, counters at their
// largest) fit the list: no horizontal scroll bar.
TEST_F(ScoresDialog, EveryLineFitsWithoutAHorizontalScrollBar) {
    WriteRecords(Rec("Wilhelmina Quix", {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}) +
                 Rec("Ada", {1, 2, 3}));
    bool scrollBar = true;
    OpenScores([&](HWND dialog) {
        QListWidget* list = ScoresListWidget(dialog);
        ASSERT_NE(list, nullptr);
        scrollBar = list->horizontalScrollBar()->isVisible();
    });
    EXPECT_FALSE(scrollBar);
}

TEST_F(ScoresDialog, AFifteenCharacterNameIsCutAtItsTab) {
    // A 14-character name that begins the 15-character one: a cut one
    // character short or long would change the other player.
    const std::string fifteen = "ABCDEFGHIJKLMNO", fourteen = "ABCDEFGHIJKLMN";
    for (const std::string& chosen : {fifteen, fourteen}) {
        SCOPED_TRACE(chosen);
        WriteRecords(Rec(fourteen, {1}) + Rec(fifteen, {2}));
        OpenScores([&](HWND dialog) {
            Select(dialog, chosen);
            PressDialogButton(dialog, SCORES_DELETE);
        });
        EXPECT_EQ(Records(),
                  chosen == fifteen ? Rec(fourteen, {1}) + Rec("xxxxx") : Rec("xxxxx") + Rec(fifteen, {2}));
    }
}

TEST_F(ScoresDialog, ANameWithoutItsNulShowsFifteenCharactersAndCanBeReset) {
    const std::string damaged = "ABCDEFGHIJKLMNOP";
    WriteRecords(Rec(damaged, {5, 6}));
    const std::vector<std::string> lines = OpenScores([](HWND dialog) {
        Select(dialog, "ABCDEFGHIJKLMNO");
        PressDialogButton(dialog, SCORES_RESET);
    });
    EXPECT_EQ(lines, std::vector<std::string>{"ABCDEFGHIJKLMNO\t5\t0\t0\t6\t0\t0\t0\t0\t0"});
    EXPECT_EQ(Records(), Rec(damaged));  // reset, its name bytes as they were
}

TEST_F(ScoresDialog, FinishedGamesCountAtTheirLevelAndHumanNever) {
    WriteRecords(Rec("Ada") + Rec("Human"));
    std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Ada");
    Game.Level = INTERMEDIATE;
    UpdateScoreRecord(Game.PlayerName, RecordWin);
    UpdateScoreRecord(Game.PlayerName, RecordWrong);
    Game.Level = EXPERT;
    UpdateScoreRecord(Game.PlayerName, RecordLoss);
    UpdateScoreRecord("Human", RecordWin);
    EXPECT_EQ(Records(), Rec("Ada", {0, 1, 0, 0, 0, 1, 0, 1, 0}) + Rec("Human"));
}

TEST_F(ScoresDialog, ThePlayerNameBoxListsThePlayersAndANewNameIsAddedOnce) {
    WriteRecords(Rec("Cy") + Rec("xxxxx") + Rec("Ada"));
    HWND combo = CreateWindow("COMBOBOX", "", WS_CHILD | CBS_DROPDOWN | CBS_SORT, 0, 0, 100, 100, MainWindow,
                              MenuOrId(4001), GetProgramInstance(), nullptr);
    ASSERT_NE(combo, nullptr);
    ListPlayerNames(combo);
    ASSERT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 2);
    char name[32];
    SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, "Ada");
    SendMessage(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, "Cy");
    DestroyWindow(combo);

    EXPECT_TRUE(HasPlayerRecord("Ada"));
    EXPECT_FALSE(HasPlayerRecord("ada"));
    AddPlayerRecord("ada");
    AddPlayerRecord("ada");
    EXPECT_EQ(Records(), Rec("Cy") + Rec("ada") + Rec("Ada"));
}

// Finds the left edges of the words in a band of rows: runs of dark pixels
// separated by at least `gap` light columns.
std::vector<int> WordStarts(const QImage& image, int top, int bottom, int left, int right, int gap = 8) {
    std::vector<int> starts;
    int lastDark = -1000;
    for (int x = left; x < right; ++x) {
        bool dark = false;
        for (int y = top; y < bottom && !dark; ++y) dark = qGray(image.pixel(x, y)) < 160;
        if (!dark) continue;
        if (x - lastDark > gap) starts.push_back(x);
        lastDark = x;
    }
    return starts;
}

TEST_F(ScoresDialog, EachHeadingStandsOverItsColumn) {
    // The first line is measured; the others show the widest a line gets.
    WriteRecords(Rec("Ada", {8, 8, 8, 8, 8, 8, 8, 8, 8}) +
                 Rec("Wilhelmina Quix", {12, 3, 0, 7, 40, 2, 1, 0, 3}) +
                 Rec("Zed", {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}));
    QImage image;
    RECT list{};
    OpenScores([&](HWND dialog) {
        image = GrabWindowImage(dialog).convertToFormat(QImage::Format_RGB32);
        GetWindowRect(GetDlgItem(dialog, SCORES_LIST), &list);
        POINT topLeft{list.left, list.top}, bottomRight{list.right, list.bottom};
        ScreenToClient(dialog, &topLeft);
        ScreenToClient(dialog, &bottomRight);
        list = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    });
    ASSERT_FALSE(image.isNull());
    ASSERT_LT(list.right, image.width());
    // The first line of the list, and the column headings, 14 to 22 dialog
    // units down where the list begins at 24.
    const double unit = list.top / 24.0;
    const int lineTop = list.top + 2, lineBottom = list.top + 2 + static_cast<int>(7 * unit);
    const std::vector<int> columns = WordStarts(image, lineTop, lineBottom, list.left + 2, list.right - 2);
    const std::vector<int> headings = WordStarts(image, static_cast<int>(14 * unit),
                                                 static_cast<int>(22 * unit) + 1, list.left, list.right);
    ASSERT_EQ(columns.size(), 10u);   // the name and nine counters
    ASSERT_EQ(headings.size(), 10u);  // "Player" and Win, Lose, Wrong three times
    for (size_t i = 0; i < columns.size(); ++i) EXPECT_NEAR(headings[i], columns[i], 3) << "column " << i;
}

}  // namespace
