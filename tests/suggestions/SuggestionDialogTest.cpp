// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The human's suggestion dialog, the summons and the asking order, through
// the real main window offscreen.
#include "ColourContrast.h"
#include "SuggestionTestSupport.h"
#include "services/Brushes.h"
#include "shell/TurnRounds.h"

namespace {

using Suggestions = SuggestionGame;
using MotiveSuggestions = MotivesGame;

// Uses WatchOk, which presses 3002 and then 3008 before Cancel; okStates "001" means OK starts
// disabled, stays disabled after the first press and is enabled only after the second.
TEST_F(Suggestions, OkWaitsForSuspectAndWeaponWithoutMotives) {
    Game.Players[0].room = 3;
    WatchOk({3002, 3008});
    // MakeSuggestion returns 0 when the dialog is cancelled and 1 when it is confirmed (see the
    // tests below).
    EXPECT_EQ(MakeSuggestion(MainWindow, 0), 0);  // cancelled
    EXPECT_EQ(okStates, "001");
    EXPECT_EQ(Game.Suggestion.motive, 0);
    // Only the human's own suggestion dialog is logged; no "2008" asking dialog follows, so a
    // cancelled suggestion asks nobody.
    EXPECT_EQ(opened, (std::vector<std::string>{"2005:0"}));  // nobody asked after Cancel
}

// With motives a third press (3014) is needed: "0001" has OK enabled only after all three choices.
TEST_F(MotiveSuggestions, OkWaitsForTheMotiveToo) {
    Game.Players[0].room = 3;
    WatchOk({3002, 3008, 3014});
    MakeSuggestion(MainWindow, 0);
    EXPECT_EQ(okStates, "0001");
}

// An accusation does not take the room from the piece: OK needs a room press too, and naming
// computer 2's character leaves player 2's square unchanged.
TEST_F(Suggestions, AnAccusationWaitsForTheRoomAndMovesNobody) {
    Game.Players[0].room = 3;
    const Square before = Where(2);
    bool roomMarked = true;
    std::string enabled;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SUSPICION_TEMPLATE)) return false;
        // roomMarked ends true only if every room button is checked at opening; the test expects
        // false.
        for (int id = FIRST_ROOM_BUTTON; id <= LAST_ROOM_BUTTON; ++id)
            roomMarked = roomMarked && IsDlgButtonChecked(w.hwnd, id);
        for (int id : {3003, 3008, 3024}) {  // computer 2's character, a weapon, room 5
            PressDialogButton(w.hwnd, id);
            // One character per press, so "001" means OK is enabled only after the third press,
            // the room.
            enabled += IsWindowEnabled(GetDlgItem(w.hwnd, IDOK)) ? '1' : '0';
        }
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    MakeAccusation(MainWindow, 0);
    EXPECT_FALSE(roomMarked);
    EXPECT_EQ(enabled, "001");
    EXPECT_EQ(Game.Suggestion.room, 5);
    EXPECT_EQ(Where(2), before);
}

// A suggestion and an accusation look different: the accusation says so in
// its caption and on OK; in a suggestion only the piece's room looks choosable.
TEST_F(Suggestions, ASuggestionAndAnAccusationLookDifferent) {
    // One row per kind of dialog; roomsEnabled has one '1' or '0' per room button, rooms 0 to 8 in
    // order.
    struct Case {
        bool accusing;
        std::string caption, ok;
        std::string roomsEnabled;  // rooms 0..8
    };
    for (const Case& c : {Case{false, "Name the Cards", "OK", "000100000"},
                          Case{true, "Make an Accusation", "Accuse", "111111111"}}) {
        Game.Players[0].room = 3;
        // Declared inside the loop so each case starts with empty strings; otherwise rooms would
        // gather 18 characters.
        std::string caption, ok, rooms;
        onTurnDialog = [&](const OpenedWindow& w) {
            if (!Is(w, SUSPICION_TEMPLATE)) return false;
            char text[64] = "";
            GetWindowText(w.hwnd, text, sizeof text);
            caption = text;
            ok = DialogItemText(w.hwnd, IDOK);
            for (int id = FIRST_ROOM_BUTTON; id <= LAST_ROOM_BUTTON; ++id)
                rooms += IsWindowEnabled(GetDlgItem(w.hwnd, id)) ? '1' : '0';
            PressDialogButton(w.hwnd, IDCANCEL);
            return true;
        };
        if (c.accusing) MakeAccusation(MainWindow, 0);
        else MakeSuggestion(MainWindow, 0);
        EXPECT_EQ(caption, c.caption) << "accusing " << c.accusing;
        EXPECT_EQ(ok, c.ok) << "accusing " << c.accusing;
        EXPECT_EQ(rooms, c.roomsEnabled) << "accusing " << c.accusing;
    }
}

// Pressing room 5 in a suggestion must not move the mark off room 3, the human's room.
TEST_F(Suggestions, TheRoomOfASuggestionIsTheHumansRoom) {
    Game.Players[0].room = 3;
    bool ownRoomMarked = false, otherMarked = true;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SUSPICION_TEMPLATE)) return false;
        PressDialogButton(w.hwnd, FIRST_ROOM_BUTTON + 5);
        ownRoomMarked = IsDlgButtonChecked(w.hwnd, FIRST_ROOM_BUTTON + 3);
        otherMarked = IsDlgButtonChecked(w.hwnd, FIRST_ROOM_BUTTON + 5);
        // With these presses the stored suggestion is suspect 4 and weapon 3, as checked below.
        PressDialogButton(w.hwnd, 3005);
        PressDialogButton(w.hwnd, 3010);
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    EXPECT_EQ(MakeSuggestion(MainWindow, 0), 1);
    EXPECT_TRUE(ownRoomMarked);
    EXPECT_FALSE(otherMarked);
    EXPECT_EQ(Game.Suggestion.room, 3);
    EXPECT_EQ(Game.Suggestion.suspect, 4);
    EXPECT_EQ(Game.Suggestion.weapon, 3);
}

// Player 2 is put in a corridor (room -1, lastRoom 6) so a move into the room can be seen, along
// with the kept lastRoom and the freed square.
TEST_F(Suggestions, TheSuggestedCharactersPieceComesIntoTheRoom) {
    // Characters: the human plays 0, computer k plays k; 4 and 5 are nobody's.
    struct Case {
        int16_t suspect;
        int16_t moved;  // -1: nobody
    };
    // Suspect 2 is computer 2's character and brings it in; suspect 0 is the human, who is already
    // in the room; suspect 5 belongs to nobody. In the last two cases every piece must stay put.
    for (const Case c : {Case{2, 2}, Case{0, -1}, Case{5, -1}}) {
        const Square corridor{20, 20};
        Place(2, corridor);
        Game.Players[2].room = -1;
        Game.Players[2].lastRoom = 6;
        Square before[PLAYER_COUNT];
        for (int16_t p = 0; p < PLAYER_COUNT; ++p) before[p] = Where(p);
        HumanSuggests(3, c.suspect, 1);
        for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
            if (p == c.moved) continue;
            EXPECT_EQ(Where(p), before[p]) << "suspect " << c.suspect << " player " << p;
        }
        if (c.moved < 0) continue;
        const Square origin = RoomOrigin(3);
        // The summoned piece lands 4 columns right of and 1 row below room 3's origin.
        EXPECT_EQ(Where(2), (Square{int16_t(origin.col + 4), int16_t(origin.row + 1)}));
        EXPECT_EQ(Game.Players[2].room, 3);
        EXPECT_EQ(Game.Players[2].lastRoom, 6);
        EXPECT_FALSE(IsOccupied(corridor.col, corridor.row));
    }
}

// Cell value 3 for suspects 1 onward and 0 for suspect 0 leave only the human's character open, so
// computer 1 names it and pulls the human from the corridor into room 6.
TEST_F(Suggestions, AComputerNamingTheHumansCharacterCallsTheHumanIn) {
    // Computer 1 knows every suspect but the human's character (0).
    for (int16_t c = 1; c < SUSPECT_COUNT; ++c) Holder(1)->cell[c] = 3;
    Holder(1)->cell[0] = 0;
    const Square corridor{20, 20};
    Place(0, corridor);
    Game.Players[0].room = -1;
    Game.Players[0].lastRoom = 2;
    Game.Players[1].room = 6;
    EXPECT_EQ(MakeSuggestion(MainWindow, 1), 1);
    EXPECT_EQ(Game.Suggestion.suspect, 0);
    const Square origin = RoomOrigin(6);
    // Here the summoned human stands at offset (2, 1) from the room's origin, and lastRoom 2 is
    // kept.
    EXPECT_EQ(Where(0), (Square{int16_t(origin.col + 2), int16_t(origin.row + 1)}));
    EXPECT_EQ(Game.Players[0].room, 6);
    EXPECT_EQ(Game.Players[0].lastRoom, 2);
    EXPECT_FALSE(IsOccupied(corridor.col, corridor.row));
}

// Each suspect button's text colour follows the human's entry: envelope red, own blue, another's
// green, open uncoloured. Colour coding off removes all three.
TEST_F(Suggestions, CardsAreColouredByTheHumansNotes) {
    // Suspects 0..3: in the envelope, the human's own, computer 2's, open.
    const int16_t entries[4] = {IN_ENVELOPE, 1, 3, 0};
    for (int16_t c = 0; c < 4; ++c) Holder(0)->cell[c] = entries[c];
    const QColor red = QColorOf(ENVELOPE_CARD_TEXT), blue = QColorOf(OWN_CARD_TEXT),
                 green = QColorOf(OTHERS_CARD_TEXT), white(255, 255, 255);
    for (int16_t coding : {1, 0}) {
        Game.ColorCoding = coding;
        QImage picture;
        PixelRect places[4];
        onTurnDialog = [&](const OpenedWindow& w) {
            if (!Is(w, SUSPICION_TEMPLATE)) return false;
            Painted(w.hwnd);  // the brush fills a control from its second painting on
            picture = Painted(w.hwnd);
            for (int c = 0; c < 4; ++c) places[c] = ControlPlace(w.hwnd, FIRST_SUSPECT_BUTTON + c);
            PressDialogButton(w.hwnd, IDCANCEL);
            return true;
        };
        Game.Players[0].room = 3;
        MakeSuggestion(MainWindow, 0);
        ASSERT_FALSE(picture.isNull());
        const QColor expected[4] = {red, blue, green, QColor()};
        for (int c = 0; c < 4; ++c) {
            // Only the first three suspects have a colour, and only while coding is on.
            const bool coloured = coding && c < 3;
            for (const QColor& colour : {red, blue, green})
                EXPECT_EQ(CountNear(picture, places[c], colour) > 0, coloured && colour == expected[c])
                    << "suspect " << c << " coding " << coding;
            // A coloured button also gets a white fill: more than four rows' worth of near-white
            // pixels. For a button 80 pixels wide, that is more than 320.
            EXPECT_EQ(CountNear(picture, places[c], white, 4) > places[c].width * 4, coloured)
                << "white under suspect " << c << " coding " << coding;
        }
    }
}

// The human names the solution, so nobody can show a card and every other player is asked in turn:
// players 1, 2 and 3. Player 2 is asked even though it is out.
TEST_F(Suggestions, EveryoneIsAskedInTurnOrderWhenNobodyHoldsACard) {
    const CardQuad& s = Game.Solution;
    Game.Players[2].inGame = 0;  // out after a wrong accusation, still asked
    HumanSuggests(s.room, s.suspect, s.weapon);
    EXPECT_EQ(opened, (std::vector<std::string>{"2005:0", "2008:1", "2008:2", "2008:3"}));

    // For suggester p the asking starts at p+1 and wraps: p=2 asks 3, then 0 (the human, dialog
    // 2007), then 1. Dialog 2006 is the computer's own suggestion.
    const std::vector<std::string> expected[] = {
        {},
        {"2006:1", "2009:1:2", "2009:1:3", "2007:1"},
        {"2006:2", "2009:2:3", "2007:2", "2009:2:1"},
        {"2006:3", "2007:3", "2009:3:1", "2009:3:2"},
    };
    for (int16_t p = 1; p < PLAYER_COUNT; ++p) {
        opened.clear();
        // The computer then names the envelope's cards in the envelope's room, so again nobody
        // holds one.
        OnlyEnvelopeOpen(p);
        Game.Players[p].room = s.room;
        EXPECT_EQ(MakeSuggestion(MainWindow, p), 1);
        EXPECT_EQ(opened, expected[p]) << "suggester " << p;
    }
}

// Computer 1 holds suspect 3, so after its asking dialog no one else is asked.
TEST_F(Suggestions, TheAskingStopsAtTheFirstCardShown) {
    GiveHand(1, {CardNumber(3), CardNumber(WEAPON_FIRST + 2), CardNumber(ROOM_FIRST + 1)});
    HumanSuggests(7, 3, 4);  // computer 1 holds the suspect
    EXPECT_EQ(opened, (std::vector<std::string>{"2005:0", "2008:1"}));
}

}  // namespace
