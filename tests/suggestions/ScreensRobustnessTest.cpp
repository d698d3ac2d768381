// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screens module whose templates hold none of the controls their
// procedures need: every turn dialog still opens, paints and closes through
// the game's own commands, and the game goes on.
#include <set>

#include "SuggestionTestSupport.h"
#include "notes/Notes.h"
#include "setup/CardViewers.h"
#include "shell/TurnRounds.h"
#include "suggestions/RefutationDialogs.h"

namespace {

constexpr const char* BARE_TEMPLATE = R"({"caption": "Bare", "x": 0, "y": 0, "cx": 200, "cy": 100})";

class BareScreens : public SuggestionGame {
protected:
    std::set<std::string> built;  // templates opened and painted

    void UseBareTemplates() {
        std::map<int, std::string> bare;
        for (int id : {2003, 2005, 2006, 2007, 2008, 2009, 2010, 2011}) bare[id] = BARE_TEMPLATE;
        UseScreensModule(WriteScreensModule("vtl_bare.dll", {}, bare));
        // Without buttons the player can only close the window (Cancel); a
        // dialog that does not take that is ended from outside.
        onTurnDialog = [this](const OpenedWindow& w) {
            Painted(w.hwnd);
            built.insert(w.resourceName);
            SendDialogCommand(w.hwnd, IDCANCEL);
            if (!DialogHasEnded(w.hwnd)) EndDialog(w.hwnd, 0);
            return true;
        };
    }

    void PlayEveryTurnDialog() {
        ShowHandDialog(MainWindow);
        Game.Players[0].room = 3;
        MakeSuggestion(MainWindow, 0);
        Game.Players[1].room = 4;
        MakeSuggestion(MainWindow, 1);
        // A computer answering the human's suggestion (the bare suggestion dialog cannot make one).
        Game.Suggestion = {0, 0, 0, 3};
        RunComputerAnswer(MainWindow, RefutationAnswer{0, 1, 0});
        // The human asked, whoever answered the computer's suggestion before it.
        RunHumanShows(MainWindow, 1);
        ShowNotesDialog(MainWindow);
        MakeAccusation(MainWindow, 0);
        Game.Suggestion = Game.Solution;  // a computer that is right: the result dialog
        MakeAccusation(MainWindow, 2);
    }
};

TEST_F(BareScreens, EveryTurnDialogOpensPaintsAndClosesWithoutItsControls) {
    Command(CMD_START_GAME);
    UseBareTemplates();
    PlayEveryTurnDialog();
    for (int id : {2003, 2005, 2006, 2007, 2008, 2009, 2011})
        EXPECT_TRUE(built.count(std::to_string(id))) << id << " was not built";
    // The notes cannot be laid out without their placeholders: a box says so.
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Detective Notes|The notes cannot be shown: the screens module's "
                                       "notes sheet lacks a part."});
    EXPECT_TRUE(IsWindow(MainWindow));
}

using BareMotiveScreens = BareScreens;

TEST_F(BareMotiveScreens, WithMotivesTooNothingBreaks) {
    Game.UseMotives = 1;
    Command(CMD_NEW_GAME);
    Command(CMD_START_GAME);
    UseBareTemplates();
    PlayEveryTurnDialog();
    EXPECT_TRUE(built.count("2005"));
    EXPECT_TRUE(built.count("2011"));
    EXPECT_EQ(boxes.size(), 1u) << "the notes' box";
    EXPECT_TRUE(IsWindow(MainWindow));
}

}  // namespace
