// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Statistics window over histories empty, damaged and whole: its
// sentences, its export and its clearing, and the key that opens it.
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <sstream>

#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "history/HistorySummary.h"
#include "statistics/StatisticsWindow.h"

namespace {

// Drives the Statistics window on top of the GameWindow fixture, which supplies the main window,
// the temporary directory, the recorded message boxes and onDialog. Entry builds history rows that
// differ only in player, level, outcome and rounds. WriteHistory writes the six HISTORY rows under
// the header into vestrel-history.csv, optionally followed by damaged lines. Window finds the
// visible top-level widget named statisticsWindow, and Part and Text look up its children by
// object name, so each check depends on those names. TearDown closes the window and removes the
// export chooser before the base fixture ends.
GameHistoryEntry Entry(const char* player, int level, GameOutcome outcome, int rounds) {
    GameHistoryEntry e;
    e.when = "2026-12-17T14:03:05+01:00";
    e.player = player;
    e.level = level;
    e.cardSet = "starship.vtl";
    e.outcome = outcome;
    e.rounds = rounds;
    // Only a won game carries a winner, the player themself.
    e.winner = outcome == GameOutcome::Won ? player : "";
    return e;
}

// Ada has five games: two won, in 12 and 11 rounds, one lost, one wrong accusation and one
// abandoned. Bob has one won game. Every sentence checked below follows from these.
const std::vector<GameHistoryEntry> HISTORY = {
    Entry("Ada", 0, GameOutcome::Won, 12), Entry("Ada", 1, GameOutcome::LostToComputer, 15),
    Entry("Bob", 0, GameOutcome::Won, 9),  Entry("Ada", 0, GameOutcome::Abandoned, 2),
    Entry("Ada", 1, GameOutcome::Won, 11), Entry("Ada", 2, GameOutcome::WrongAccusation, 20),
};

std::string ReadAll(const std::string& path) {
    // Binary mode, so the contents compare byte for byte with what was written.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class StatisticsWindow : public GameWindow {
protected:
    std::string history;

    void SetUp() override {
        GameWindow::SetUp();
        // Only the path is set here; no file exists until WriteHistory.
        history = (dir.path() + "/vestrel-history.csv").toStdString();
    }
    void TearDown() override {
        CloseStatisticsWindow();
        // Drops the chooser set by the export test so that it does not carry over.
        SetExportFileChooser(nullptr);
        GameWindow::TearDown();
    }
    void WriteHistory(const std::string& extra = "") {
        std::string text = HistoryFileHeader();
        for (const GameHistoryEntry& e : HISTORY) text += FormatHistoryLine(e);
        std::ofstream(history, std::ios::binary) << text << extra;
    }
    static QWidget* Window() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "statisticsWindow" && w->isVisible()) return w;
        return nullptr;
    }
    template <typename T>
    static T* Part(const char* name) {
        QWidget* window = Window();
        return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    static std::string Text(const char* name) { return Part<QLabel>(name)->text().toStdString(); }
};

TEST_F(StatisticsWindow, AnEmptyHistoryShowsAFriendlyPageAndNoNotice) {
    OpenStatisticsWindowOf(MainWindow, history, "Ada");  // no file at all
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(StatisticsWindowHasGames());
    EXPECT_EQ(Text("statisticsEmpty"),
              "No games are remembered yet.\nPlay a game to its end, and it appears here.");
    EXPECT_FALSE(Part<QLabel>("statisticsNotice")->isVisible());
    // An image is drawn even with no games.
    EXPECT_FALSE(StatisticsWindowImage().isNull());
}

TEST_F(StatisticsWindow, ADamagedHistoryIsToldOnceAndEveryChartSaysWhatItShows) {
    WriteHistory("not a game\n2026-99,broken\n");
    OpenStatisticsWindowOf(MainWindow, history, "Ada");
    ASSERT_TRUE(StatisticsWindowHasGames());
    // Two damaged lines are appended, and they are reported in a single notice.
    EXPECT_EQ(Text("statisticsNotice"), "2 damaged lines of the history were skipped.");
    const struct {
        const char* chart;
        const char* name;
        const char* label;
        const char* sentence;
    } charts[] = {
        {"winRateChart", "Win rate chart", "winRateText",
         "Win rate: 2 of 4 finished games won (50 %); the last 4 games: 2 won. 1 abandoned game is not "
         "counted."},
        {"levelsChart", "Results by level chart", "levelsText",
         "Results by level: Novice 1 won, 0 lost, 0 wrong accusations, 1 abandoned; Intermediate 1 won, 1 "
         "lost, 0 "
         "wrong accusations, 0 abandoned; Expert 0 won, 0 lost, 1 wrong accusation, 0 abandoned."},
        {"roundsChart", "Rounds per won game chart", "roundsText",
         "Rounds per won game: 2 won games, most often 11 rounds (1 game)."},
        {"roundsTrendChart", "Rounds trend chart", "roundsTrendText",
         "Rounds trend: the last 2 won games took 11.5 rounds on average (all won games: 11.5)."},
    };
    // Each chart view's accessible description must equal the sentence in its label.
    for (const auto& c : charts) {
        auto* view = Part<QChartView>(c.chart);
        ASSERT_NE(view, nullptr) << c.chart;
        EXPECT_EQ(view->accessibleName().toStdString(), c.name);
        EXPECT_EQ(view->accessibleDescription().toStdString(), c.sentence);
        EXPECT_EQ(Text(c.label), c.sentence);
    }
    // Ada's wins are never consecutive, so the longest streak is 1. Her last game was a wrong
    // accusation, so the current streak is 1 game not won. The average is (12 + 11) / 2 = 11.5.
    EXPECT_EQ(Text("streaksText"),
              "Longest winning streak: 1 game.\nCurrent streak: 1 game not won in a row.\n"
              "Fewest rounds in a won game: 11.\nAverage rounds per won game: 11.5.");
    // Another player, then a level where nobody played.
    Part<QComboBox>("statisticsPlayer")->setCurrentText("Bob");
    EXPECT_EQ(Text("winRateText"), "Win rate: 1 of 1 finished game won (100 %); the last 1 game: 1 won.");
    // A level that Bob never played, since his only game is a Novice one.
    Part<QComboBox>("statisticsLevel")->setCurrentIndex(3);
    EXPECT_FALSE(StatisticsWindowHasGames());
    EXPECT_EQ(Text("statisticsEmpty"), "No games of Bob match these choices.");
}

TEST_F(StatisticsWindow, ExportWritesTheFilteredHistoryThatReadsBackTheSame) {
    WriteHistory();
    const std::string before = ReadAll(history);
    const std::string exported = (dir.path() + "/export.csv").toStdString();
    // Returns the chosen path instead of asking the user.
    SetExportFileChooser([&] { return exported; });
    OpenStatisticsWindowOf(MainWindow, history, "Ada");
    ASSERT_TRUE(StatisticsWindowHasGames());  // read in the background, now shown
    Part<QComboBox>("statisticsLevel")->setCurrentIndex(1);  // Novice
    Part<QPushButton>("statisticsExport")->click();
    const HistoryReading back = ParseHistory(ReadAll(exported));
    EXPECT_EQ(back.damagedLines, 0);
    // Ada at Novice with any motives gives two rows: the 12-round win and the abandoned game.
    const std::vector<GameHistoryEntry> expected = FilteredEntries(HISTORY, {"Ada", 0, MotivesFilter::Any});
    ASSERT_EQ(back.entries.size(), 2u);
    ASSERT_EQ(back.entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(FormatHistoryLine(back.entries[i]), FormatHistoryLine(expected[i]));
    EXPECT_EQ(ReadAll(history), before);  // the history itself is untouched
}

TEST_F(StatisticsWindow, ClearingAsksFirstThenLeavesAnEmptyHistory) {
    WriteHistory();
    OpenStatisticsWindowOf(MainWindow, history, "Ada");
    ASSERT_TRUE(StatisticsWindowHasGames());
    Part<QPushButton>("statisticsClear")->click();  // the fixture answers yes
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(),
              "Statistics|Clear the history of every game, for every player? This cannot be undone.");
    // Clearing leaves the header, not an empty file.
    EXPECT_EQ(ReadAll(history), HistoryFileHeader());
    EXPECT_FALSE(StatisticsWindowHasGames());

    // Answered no, nothing is cleared.
    WriteHistory();
    // Reopened so that a fresh window reads the restored file.
    CloseStatisticsWindow();
    OpenStatisticsWindowOf(MainWindow, history, "Ada");
    ASSERT_TRUE(StatisticsWindowHasGames());
    // Replaces the fixture's answer with No.
    onDialog = [](const OpenedWindow& w) {
        return w.kind == OpenedKind::MessageBox && PressDialogButton(w.hwnd, IDNO);
    };
    Part<QPushButton>("statisticsClear")->click();
    EXPECT_TRUE(StatisticsWindowHasGames());
    EXPECT_GT(ReadAll(history).size(), HistoryFileHeader().size());
}

TEST_F(StatisticsWindow, ItOpensAtOnceAndMayCloseWhileTheHistoryIsRead) {
    std::string text = HistoryFileHeader();
    // 120000 rows, so reading is likely still going on when the window is closed.
    for (int i = 0; i < 20000; ++i)
        for (const GameHistoryEntry& e : HISTORY) text += FormatHistoryLine(e);
    std::ofstream(history, std::ios::binary) << text;
    OpenStatisticsWindowOf(MainWindow, history, "Ada");
    CloseStatisticsWindow();  // the reading is still going on
    OpenStatisticsWindowOf(MainWindow, history, "Ada");
    // Until the history is read, it says so and offers nothing to do with it.
    if (Text("statisticsEmpty") == "Reading the history of games...")
        EXPECT_FALSE(Part<QPushButton>("statisticsExport")->isEnabled());
    ASSERT_TRUE(StatisticsWindowHasGames());
    EXPECT_TRUE(Part<QPushButton>("statisticsExport")->isEnabled());
    EXPECT_TRUE(Part<QPushButton>("statisticsClear")->isEnabled());
}

TEST_F(StatisticsWindow, CtrlTOpensItForThePlayerOfTheGame) {
    TypeKey(Qt::Key_T, Qt::ControlModifier);
    // Lets the shortcut be delivered and the window open.
    PumpMessages();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Part<QComboBox>("statisticsPlayer")->currentText().toStdString(), std::string(Game.PlayerName));
    Part<QPushButton>("statisticsClose")->click();
    PumpMessages();
    // The close button leaves no visible Statistics window.
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
