// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game says to a screen reader as it changes, read where a reader
// hears it: the main window's notification, named by the last announcement.
#include <QAccessible>

#include "GameWindowFixture.h"
#include "KeyboardSupport.h"
#include "engine/CaseLog.h"
#include "shell/Speech.h"
#include "shell/TwelveRoom.h"
#include "suggestions/TurnDialogSupport.h"

namespace {

// Adds to the window fixture a reader of the main window's accessible notification, so each test
// can check what was spoken after a command or key, and a roll helper that starts the game, puts
// the human on a square and fixes both dice.
class SpokenGame : public GameWindow {
protected:
    // What the main window's notification says now: the last announcement,
    // as a screen reader reads it.
    std::string Announced() const {
        // FrontWindow gives a modal dialog first when one is open, so reading while a dialog is up
        // looks in the dialog.
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(FrontWindow());
        // With no window in front the interface is null, the loop never runs and the answer is
        // empty.
        for (int i = 0; frame && i < frame->childCount(); ++i) {
            QAccessibleInterface* child = frame->child(i);
            // Only the first child with the Notification role is read; its name holds the last
            // announcement.
            if (child && child->role() == QAccessible::Notification)
                return child->text(QAccessible::Name).toStdString();
        }
        return "";
    }
    // Matches a phrase anywhere, since one announcement can join several sentences.
    bool Said(const std::string& words) const { return Announced().find(words) != std::string::npos; }
    std::string All() const { return "said: [" + Announced() + "]"; }
    // The two dice set the allowance: 3 and 4 give 7, so one step leaves "6 of 7".
    void RollFrom(Square from, int16_t d0, int16_t d1) {
        Command(CMD_START_GAME);
        Place(0, from);
        nextDice[0] = d0;
        nextDice[1] = d1;
        Command(CMD_ROLL_DICE);
    }
};

// A room's card follows ROOM_FIRST, so room 2 is card ROOM_FIRST + 2.
std::string RoomName(int16_t room) {
    char name[CARD_NAME_WIDTH];
    LoadCardName(static_cast<int16_t>(ROOM_FIRST + room), name);
    return name;
}

TEST_F(SpokenGame, TheTurnAndWhereThePieceStandsAreSaid) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    EXPECT_TRUE(Said("Your turn, round 1")) << All();
    TypeKey(Qt::Key_F2);  // Help > Where Am I?
    // The human's start square (9, 0) is spoken counted from one, as column 10, row 1.
    EXPECT_TRUE(Said("You are in a corridor at column 10, row 1. No move under way.")) << All();
    EXPECT_TRUE(Said(" Ways: ")) << All();
    EXPECT_TRUE(Said(std::string(" Pieces: 2 ") + Game.ComputerNames[1] + " in ")) << All();
}

TEST_F(SpokenGame, AStepTheBoardRefusesIsSaidWithItsReason) {
    RollFrom({0, 11}, 3, 4);
    Key(VK_LEFT);
    // A refused key uses no step, so the next good step still counts from 7.
    EXPECT_TRUE(Said("Blocked: no step Left, the edge of the board.")) << All();
    Key(VK_RIGHT);
    EXPECT_TRUE(Said("Steps left: 6 of 7")) << All();
}

TEST_F(SpokenGame, AMoveOutOfARoomSaysItsKeyAndItsEnd) {
    Command(CMD_START_GAME);
    Place(0, HumanRoomPlace(2));
    Game.Players[0].room = Game.Players[0].lastRoom = 2;
    Command(CMD_ROLL_DICE);
    EXPECT_TRUE(Said("Up steps out of the " + RoomName(2))) << All();
    Key(VK_DOWN);  // into the room: the move ends there
    EXPECT_TRUE(Said("Your move ends in the " + RoomName(2))) << All();
}

TEST_F(SpokenGame, ARollOfTwelveGoesIntoTheRoomChosenByKeys) {
    const int16_t room = 7;
    // Picks room 7 in the list and presses OK; any other window is left to the fixture.
    onDialog = [&](const OpenedWindow& w) {
        if (w.resourceName != TWELVE_TEMPLATE) return false;
        SendDlgItemMessage(w.hwnd, TWELVE_ROOM_LIST, LB_SETCURSEL, room, 0);
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    RollFrom({15, 11}, 6, 6);
    // Only a total of 12 offers Return to choose any room.
    EXPECT_TRUE(Said("Return chooses any room")) << All();
    Key(VK_RETURN);
    EXPECT_EQ(Game.Players[0].room, room);
    EXPECT_EQ(Game.Moving, 0);
    EXPECT_TRUE(Said("Your move ends in the " + RoomName(room))) << All();
}

TEST_F(SpokenGame, ASummonsIsSaid) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    // SpeakSummons speaks only events logged after this count.
    const std::size_t before = CaseLogEvents().size();
    Place(0, HumanRoomPlace(5));
    LogCaseEvent(CaseEventKind::Summoned, 0, -1, 0, 0, 5);
    SpeakSummons(before);
    EXPECT_TRUE(Said("calls you into the " + RoomName(5) + ".")) << All();
}

}  // namespace
