// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every game played in the window goes into the history of games once, at
// its real end, with what the person did in it.
#include <cstring>

#include "GameWindowFixture.h"
#include "engine/TurnEngine.h"
#include "history/HistoryFile.h"

namespace {

enum class Ending { RightAccusation, WrongAccusation, ComputerWins, NewGameMidway };

class GameHistoryWindow : public GameWindow {
protected:
    HistoryReading History() const {
        HistoryReading reading;
        std::string why;
        EXPECT_TRUE(ReadHistoryFile(HistoryPath, &reading, &why)) << why;
        return reading;
    }
    // Walks into room 4 and suggests there (the dice show a 7).
    void SuggestInRoomFour() {
        Place(0, {23, 10});
        ASSERT_TRUE(Command(CMD_ROLL_DICE));
        for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_DOWN}) Key(key);
        ASSERT_EQ(Game.Players[0].room, 4);
        ASSERT_TRUE(Command(CMD_SUSPECT));
    }
    // Makes computer 1 certain of the envelope: it accuses rightly on its turn.
    void ConvinceComputerOne() {
        KnowledgeNode* holder = Game.KnowledgeHeads[1];
        const CardQuad& s = Game.Solution;
        for (int16_t card : {s.suspect, int16_t(6 + s.weapon), int16_t(18 + s.room)})
            holder->cell[card] = IN_ENVELOPE;
    }
    void SetUp() override {
        GameWindow::SetUp();
        // The suggestion and accusation dialogs name the envelope's weapon
        // and room; the suspect is the envelope's, or the next one when
        // `wrongSuspect` is set.
        onDialog = [this](const OpenedWindow& w) {
            if (w.resourceName != std::to_string(SUSPICION_TEMPLATE)) return false;
            const CardQuad& s = Game.Solution;
            PressDialogButton(w.hwnd, 3001 + (wrongSuspect ? (s.suspect + 1) % 6 : s.suspect));
            PressDialogButton(w.hwnd, 3007 + s.weapon);
            PressDialogButton(w.hwnd, 3019 + s.room);
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
    }
    bool wrongSuspect = false;
};

TEST_F(GameHistoryWindow, EachEndingWritesOneLineAtTheGamesEnd) {
    struct Case {
        Ending ending;
        const char* name;  // the person's name for the game
        GameOutcome outcome;
        const char* winner;
    } cases[] = {
        {Ending::RightAccusation, "Ada", GameOutcome::Won, "Ada"},
        {Ending::WrongAccusation, "Human", GameOutcome::WrongAccusation, ""},
        {Ending::ComputerWins, "Human", GameOutcome::LostToComputer, "Inspector Rook"},
        {Ending::NewGameMidway, "Ada", GameOutcome::Abandoned, ""},
    };
    size_t lines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "%s", c.name);
        ASSERT_TRUE(Command(CMD_START_GAME));
        ASSERT_TRUE(Command(CMD_HINT));
        ASSERT_TRUE(Command(CMD_HINT));
        EXPECT_EQ(History().entries.size(), lines) << "nothing is written while the game goes on";
        wrongSuspect = c.ending == Ending::WrongAccusation;
        switch (c.ending) {
            case Ending::RightAccusation:
            case Ending::WrongAccusation:
                ASSERT_TRUE(Command(CMD_ACCUSE));
                break;
            case Ending::ComputerWins:
                ConvinceComputerOne();
                ASSERT_TRUE(Command(CMD_DONE));
                break;
            case Ending::NewGameMidway:
                ASSERT_TRUE(Command(CMD_NEW_GAME));
                break;
        }
        wrongSuspect = false;
        EXPECT_TRUE(c.ending == Ending::NewGameMidway || IsGameOver());
        // The game's saved game is gone: a restart cannot bring it back to be counted again.
        EXPECT_FALSE(SavedOnDisk() && SavedOnDisk()->state.Phase != GamePhase::NotStarted);
        // Leaving the ended (or freshly dealt) game for a new one adds nothing.
        ASSERT_TRUE(Command(CMD_NEW_GAME));
        const HistoryReading history = History();
        ASSERT_EQ(history.entries.size(), ++lines);
        EXPECT_EQ(history.damagedLines, 0);
        const GameHistoryEntry& e = history.entries.back();
        EXPECT_EQ(e.player, c.name);
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.winner, c.winner);
        EXPECT_EQ(e.level, Game.Level);
        EXPECT_EQ(e.motives, Game.UseMotives != 0);
        EXPECT_EQ(e.cardSet, "starship.vtl");
        EXPECT_EQ(e.rounds, 1);
        EXPECT_EQ(e.suggestions, 0);
        EXPECT_EQ(e.hints, 2);
        EXPECT_FALSE(e.watched);
        EXPECT_EQ(e.when.size(), std::strlen("2026-12-17T14:03:05+01:00")) << e.when;
    }
}

// A crash after the suggestion and the hint: the resumed game goes on
// counting from what it had, and its line says so.
TEST_F(GameHistoryWindow, CountsSurviveARestartInTheMiddleOfTheGame) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    SuggestInRoomFour();
    ASSERT_TRUE(Command(CMD_HINT));
    const std::string saved = SavedText();
    ASSERT_NE(saved.find("\nperson-counts 1 1\n"), std::string::npos);
    StartAgainWith(saved);
    ASSERT_EQ(Game.SuggestionsMade, 1);
    ASSERT_EQ(Game.HintsAsked, 1);
    ASSERT_TRUE(Command(CMD_HINT));
    // No accusation in the turn of a suggestion: the round goes round first
    // (a computer may end the game on the way).
    for (int turn = 0; turn < 4 && !IsGameOver(); ++turn) ASSERT_TRUE(Command(CMD_DONE));
    if (!IsGameOver()) ASSERT_TRUE(Command(CMD_ACCUSE));
    ASSERT_TRUE(IsGameOver());
    const HistoryReading history = History();
    ASSERT_EQ(history.entries.size(), 1u);
    EXPECT_EQ(history.entries[0].outcome, Game.Winner == 0 ? GameOutcome::Won : GameOutcome::LostToComputer);
    EXPECT_EQ(history.entries[0].suggestions, 1);
    EXPECT_EQ(history.entries[0].hints, 2);
}

// A history file that cannot be written costs one box a run; play goes on.
TEST_F(GameHistoryWindow, AFileThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    ASSERT_EQ(symlink("/dev/null", HistoryPath), 0);
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(Command(CMD_START_GAME));
        ASSERT_TRUE(Command(CMD_ACCUSE));
        ASSERT_TRUE(IsGameOver());
        ASSERT_TRUE(Command(CMD_NEW_GAME));
    }
    size_t told = 0;
    for (const std::string& box : boxes)
        if (box.find("history of games") != std::string::npos) ++told;
    EXPECT_EQ(told, 1u);
    EXPECT_FALSE(IsGameOver());
}

}  // namespace
