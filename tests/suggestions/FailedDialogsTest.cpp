// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A turn dialog that cannot be opened (its template missing from the screens
// module) is no success: nothing is asked, judged or counted on its account,
// and the words asked about always belong to the suggestion being made.
#include "SuggestionTestSupport.h"
#include "shell/TurnRounds.h"

namespace {

using FailedDialogs = SuggestionGame;

TEST_F(FailedDialogs, WithoutTheSuggestionDialogNothingIsAskedOrJudged) {
    UseScreensModule(WriteScreensModule("vtl_no2005.dll", {SUSPICION_TEMPLATE}));
    Command(CMD_START_GAME);
    opened.clear();  // the hand shown at the start
    Game.Players[0].room = 3;
    EXPECT_EQ(MakeSuggestion(MainWindow, 0), 0);
    EXPECT_TRUE(opened.empty()) << opened.front();

    Game.AccusationCorrect = 7;
    Game.Suggestion = Game.Solution;  // words left from earlier would be a right accusation
    Game.Suggestion.motive = 0;
    EXPECT_TRUE(Command(CMD_ACCUSE));
    EXPECT_EQ(Game.AccusationCorrect, 7);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Enabled(AccuseButton)) << "the game goes on";
    EXPECT_FALSE(MenuOn(CMD_OPTIONS));
}

TEST_F(FailedDialogs, WithoutTheAnnouncementTheComputerStillAsksAboutItsOwnCards) {
    UseScreensModule(WriteScreensModule("vtl_no2006.dll", {PCSUSPECT_TEMPLATE}));
    Game.Suggestion = {5, 5, -1, 8};  // an earlier suggestion's words
    OnlyEnvelopeOpen(1);
    const int16_t room = static_cast<int16_t>((Game.Solution.room + 1) % ROOM_COUNT);
    Game.Players[1].room = room;
    EXPECT_EQ(MakeSuggestion(MainWindow, 1), 1);
    EXPECT_EQ(Game.Suggestion.suspect, Game.Solution.suspect);
    EXPECT_EQ(Game.Suggestion.weapon, Game.Solution.weapon);
    EXPECT_EQ(Game.Suggestion.room, room);
    EXPECT_EQ(Game.Suggestion.motive, 0) << "without motives the motive word is 0";
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), "2009:1:2");
}

TEST_F(FailedDialogs, AComputerInNoRoomSuggestsNothing) {
    Game.Players[2].room = -1;
    EXPECT_EQ(MakeSuggestion(MainWindow, 2), 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(FailedDialogs, WithoutTheResultDialogTheVerdictStillCounts) {
    UseScreensModule(WriteScreensModule("vtl_no2011.dll", {ACCUSATIONSHOW_TEMPLATE}));
    Game.Suggestion = Game.Solution;
    Game.Suggestion.motive = 0;
    EXPECT_EQ(MakeAccusation(MainWindow, 3), 1) << "a computer right";
    const CardQuad& s = Game.Solution;
    suggestionPresses = {FIRST_SUSPECT_BUTTON + (s.suspect + 1) % 6, FIRST_WEAPON_BUTTON + s.weapon,
                         FIRST_ROOM_BUTTON + s.room};
    EXPECT_EQ(MakeAccusation(MainWindow, 0), 0) << "the human wrong";
    suggestionPresses = {FIRST_SUSPECT_BUTTON + s.suspect, FIRST_WEAPON_BUTTON + s.weapon,
                         FIRST_ROOM_BUTTON + s.room};
    EXPECT_EQ(MakeAccusation(MainWindow, 0), 1) << "the human right";
}

}  // namespace
