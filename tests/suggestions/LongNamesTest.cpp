// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentences the turn dialogs build hold every name whole at its longest:
// a player's name of 15 characters and card names of 31.
#include "SuggestionTestSupport.h"
#include "shell/TurnRounds.h"

namespace {

// Replaces the fixture's card set with one whose every card name is 31 characters long, and names
// computer 1 with 15 characters, so the sentence tests see each name at full length.
class LongNames : public MotivesGame {
protected:
    void SetUp() override {
        MotivesGame::SetUp();
        // A card set whose every name has 31 characters: "Card 7 " and filler.
        std::map<std::string, QByteArray> files;
        std::string strings;
        // Each line of strings.txt pairs a string id, counting up from 910, with that card's long
        // name, separated by a tab.
        for (int i = 0; i < CARD_COUNT; ++i) strings += std::to_string(910 + i) + "\t" + LongName(i) + "\n";
        files["strings.txt"] = QByteArray::fromStdString(strings);
        for (int n = 1; n <= CARD_COUNT; ++n)
            files[std::to_string(n) + ".png"] = SolidPng(112, 160, Qt::gray);
        ASSERT_TRUE(WriteZip(dir.path() + "/long.vtl", files));
        // The old card set is freed before the new archive is loaded into CardSetModule, so only
        // one card set is ever loaded.
        FreeLibrary(CardSetModule);
        CardSetModule = LoadLibrary("long.vtl");
        ASSERT_TRUE(IsModuleHandle(CardSetModule));
        // "Fifteen Letters" has exactly 15 characters; the tests expect it whole, so NAME_WIDTH
        // must leave room for it and its terminator.
        std::snprintf(Game.ComputerNames[1], NAME_WIDTH, "%s", "Fifteen Letters");
    }
    static std::string LongName(int card) {
        std::string name = "Card " + std::to_string(card) + " ";
        // Pads with 'w' up to 31 characters: card 7 gives "Card 7 " (7 characters) followed by 24
        // 'w'.
        name.resize(31, 'w');
        return name;
    }
};

TEST_F(LongNames, TheHumanIsToldTheWholeSuggestion) {
    OnlyEnvelopeOpen(1);
    const CardQuad& s = Game.Solution;
    Game.Players[1].room = s.room;
    std::string sentence;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SHOWCARD_TEMPLATE)) return false;
        sentence = DialogItemText(w.hwnd, SHOWCARD_SENTENCE);
        SendDialogCommand(w.hwnd, IDCANCEL);  // nobody holds envelope cards
        return true;
    };
    MakeSuggestion(MainWindow, 1);
    EXPECT_EQ(sentence, "Fifteen Letters thinks " + LongName(s.suspect) + " did it in the " +
                            LongName(ROOM_FIRST + s.room) + " with the " + LongName(WEAPON_FIRST + s.weapon) +
                            ", for reasons of " + LongName(MOTIVE_FIRST + s.motive));
}

TEST_F(LongNames, TheAccusationIsToldWhole) {
    // The suggestion equals the solution, so computer 1's accusation is judged right and
    // MakeAccusation returns 1.
    Game.Suggestion = Game.Solution;
    std::string sentence;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, ACCUSATIONSHOW_TEMPLATE)) return false;
        sentence = DialogItemText(w.hwnd, ACCUSATION_SENTENCE);
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    EXPECT_EQ(MakeAccusation(MainWindow, 1), 1);
    const CardQuad& s = Game.Solution;
    // The accusation sentence breaks after the room, before "using".
    EXPECT_EQ(sentence, "Fifteen Letters accuses " + LongName(s.suspect) + ", in the " +
                            LongName(ROOM_FIRST + s.room) + ",\nusing the " +
                            LongName(WEAPON_FIRST + s.weapon) + ", for reasons of " +
                            LongName(MOTIVE_FIRST + s.motive));
}

}  // namespace
