// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three answer dialogs through the real main window offscreen: what they
// show, what every player records at each level, and the human's buttons.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <map>

#include "SuggestionTestSupport.h"

namespace {

using Refutations = SuggestionGame;
using MotiveRefutations = MotivesGame;

constexpr QColor RED(255, 0, 0);
constexpr QColor BLUE(0, 0, 255);

// Computer 1 holds suspect 3, weapon 8 and room 20 (card numbers 4, 9, 21).
class ComputerShows : public Refutations {
protected:
    void SetUp() override {
        Refutations::SetUp();
        GiveHand(1, {4, 9, 21});
    }
    // The picture area's left edge X as the dialog measures it.
    static int CardAreaX(HWND dialog) {
        RECT frame{}, mark{};
        GetWindowRect(dialog, &frame);
        GetWindowRect(GetDlgItem(dialog, CARD_AREA_MARK), &mark);
        return mark.right - frame.left;
    }
};

TEST_F(ComputerShows, TheShownCardIsRecordedOnlyWhenTheHumanRecords) {
    struct Case {
        int16_t autoRecord;
        bool press;
        bool recorded;
    };
    for (const Case c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, true}}) {
        Holder(0)->cell[3] = 0;
        Game.AutoRecord = c.autoRecord;
        bool recordEnabled = false;
        std::string heading;
        int pictureMatches = 0;
        onTurnDialog = [&](const OpenedWindow& w) {
            if (Is(w, SUSPICION_TEMPLATE)) {
                for (int id : {3004, 3010, IDOK}) PressDialogButton(w.hwnd, id);  // suspect 3, weapon 3
                return true;
            }
            if (!Is(w, SHOWCARDPC_TEMPLATE)) return false;
            recordEnabled = IsWindowEnabled(GetDlgItem(w.hwnd, RECORD_BUTTON));
            heading = DialogItemText(w.hwnd, SHOWS_HEADING_STATIC);
            const int x = CardAreaX(w.hwnd) + 30;
            pictureMatches = CountNear(Painted(w.hwnd), {x, 40, 112, 160}, QColor(PictureColor(4)), 2);
            if (c.press) PressDialogButton(w.hwnd, RECORD_BUTTON);
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
        Game.Players[0].room = 5;
        MakeSuggestion(MainWindow, 0);
        EXPECT_EQ(opened.back(), "2008:1");  // computer 1 showed: nobody else asked
        EXPECT_EQ(heading, "Inspector Rook shows...");
        EXPECT_EQ(pictureMatches, 112 * 160) << "the suspect's picture at (X + 30, 40)";
        EXPECT_EQ(recordEnabled, !c.autoRecord);
        EXPECT_EQ(Holder(0)->cell[3], c.recorded ? 2 : 0) << "auto " << c.autoRecord << " press " << c.press;
    }
}

TEST_F(ComputerShows, NoneShowsNocardAndTheOthersLearnItFromIntermediateOn) {
    for (int16_t level : {NOVICE, INTERMEDIATE, EXPERT}) {
        Game.Level = level;
        GiveHand(2, {1, 7, 19});
        for (int16_t q : {1, 3}) Exclusion(q)->cell[0] = static_cast<int16_t>(1 << q);
        int redText = 0, nocardPixels = 0;
        onTurnDialog = [&](const OpenedWindow& w) {
            if (!Is(w, SHOWCARDPC_TEMPLATE) || OpenTurnDialogSubject().player != 1) return false;
            const QImage picture = Painted(w.hwnd);
            const int x = CardAreaX(w.hwnd);
            redText = CountNear(picture, {x + 30, 140 + LineHeight, 112, 2 * LineHeight}, RED);
            // The picture is not a card of the fixture set: none of its plain colours.
            nocardPixels = CountNear(picture, {x + 30, 40, 106, 104}, QColor(PictureColor(1)), 2);
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
        // Computer 2 holds suspect 0: computer 1 (who has none) answers first.
        HumanSuggests(8, 0, 0);
        EXPECT_EQ(opened.back(), "2008:2");
        EXPECT_GT(redText, 20) << "\"none of\" / \"these cards\" in red";
        EXPECT_EQ(nocardPixels, 0);
        for (int16_t q : {2, 3})
            EXPECT_EQ(Excludes(q, 0, 1), level != NOVICE) << "computer " << q << " level " << level;
        opened.clear();
    }
}

// Computer 1 suggests; the human holds the suggested weapon only.
class HumanShows : public Refutations {
protected:
    int16_t weaponCard = 0;
    int16_t weaponSlot = 0;
    void SetUp() override {
        Refutations::SetUp();
        Game.Level = EXPERT;
        const CardQuad& s = Game.Solution;
        for (int16_t i = 0; i < 5; ++i)
            if (CategoryOfCard(CardIndexOfNumber(Game.Hands[0].cards[i])) == CardCategory::Weapon)
                weaponSlot = i;
        weaponCard = Game.Hands[0].cards[weaponSlot];
        ASSERT_GT(weaponCard, 0);
        // Computer 1 names the envelope's suspect, the human's weapon and the envelope's room.
        OnlyEnvelopeOpen(1);
        for (int16_t c = WEAPON_FIRST; c < MOTIVE_FIRST; ++c)
            Holder(1)->cell[c] = c == CardIndexOfNumber(weaponCard) ? int16_t(0) : int16_t(3);
        Game.Players[1].room = s.room;
    }
};

TEST_F(HumanShows, OnlyTheMatchingCardCanBeShownAndEveryoneLearnsByLevel) {
    Game.Hands[0].shownTo[0] |= (1 << 1) | (1 << 3);  // computers 1 and 3 have seen slot 0
    std::string enabled, seenBy[5];
    PixelRect places[5];
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SHOWCARD_TEMPLATE)) return false;
        for (int i = 0; i < 5; ++i) {
            enabled += IsWindowEnabled(GetDlgItem(w.hwnd, FIRST_SHOW_BUTTON + i)) ? '1' : '0';
            seenBy[i] = DialogItemText(w.hwnd, FIRST_SEEN_BY_STATIC + i);
            places[i] = ControlPlace(w.hwnd, FIRST_SHOW_BUTTON + i);
        }
        EXPECT_EQ(GetDlgItem(w.hwnd, IDCANCEL), nullptr);
        EXPECT_TRUE(PressDialogButton(w.hwnd, FIRST_SHOW_BUTTON + weaponSlot));
        return true;
    };
    MakeSuggestion(MainWindow, 1);
    std::string expected(5, '0');
    expected[weaponSlot] = '1';
    EXPECT_EQ(enabled, expected);
    EXPECT_EQ(seenBy[0], "Seen by: 2 4");
    EXPECT_EQ(seenBy[1], "Seen by:");
    EXPECT_EQ(places[1].x, 146);
    EXPECT_EQ(places[1].y, 222);
    EXPECT_EQ(places[1].width, 80);
    EXPECT_EQ(opened, (std::vector<std::string>{"2006:1", "2009:1:2", "2009:1:3", "2007:1"}));
    // Computer 1 knows the human holds the weapon; the others keep a memo of player 0.
    EXPECT_EQ(Holder(1)->cell[CardIndexOfNumber(weaponCard)], 1);
    for (int16_t q : {2, 3}) {
        ASSERT_EQ(CountMemos(q), 1) << q;
        EXPECT_EQ(LastKnowledgeNode(q)->header, 1);
        EXPECT_EQ(LastKnowledgeNode(q)->cell[CardIndexOfNumber(weaponCard)], 1);
    }
    // The next time, the slot lists computer 1 as player 2.
    Holder(1)->cell[CardIndexOfNumber(weaponCard)] = 0;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SHOWCARD_TEMPLATE)) return false;
        seenBy[weaponSlot] = DialogItemText(w.hwnd, FIRST_SEEN_BY_STATIC + weaponSlot);
        PressDialogButton(w.hwnd, FIRST_SHOW_BUTTON + weaponSlot);
        return true;
    };
    MakeSuggestion(MainWindow, 1);
    EXPECT_EQ(seenBy[weaponSlot], "Seen by: 2");
}

TEST_F(HumanShows, HoldingAMatchTheRefusalIsIgnoredFromEverySource) {
    bool openAfterRefusals = false;
    bool closeButton = true;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SHOWCARD_TEMPLATE)) return false;
        SendDialogCommand(w.hwnd, IDCANCEL);  // command 2 as such
        SendMessage(w.hwnd, WM_CLOSE, 0, 0);
        QWidget* widget = QApplication::activeModalWidget();
        EXPECT_NE(widget, nullptr);
        if (widget) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(widget, &esc);  // the Esc key itself
            QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
            QApplication::sendEvent(widget, &altF4);
            widget->close();  // the title bar's Close
        }
        PumpMessages();  // the platform posts Close on as command 2
        openAfterRefusals = !DialogHasEnded(w.hwnd);
        closeButton = HasCloseButton(w.hwnd) != FALSE;  // nothing to offer in the title bar either
        PressDialogButton(w.hwnd, FIRST_SHOW_BUTTON + weaponSlot);
        return true;
    };
    MakeSuggestion(MainWindow, 1);
    EXPECT_TRUE(openAfterRefusals);
    EXPECT_FALSE(closeButton);
    // No false fact: computer 1 never learns that the human has none of the cards.
    EXPECT_FALSE(Excludes(1, Game.Solution.suspect, 0));
    EXPECT_FALSE(Excludes(1, ROOM_FIRST + Game.Solution.room, 0));
    EXPECT_EQ(Holder(1)->cell[CardIndexOfNumber(weaponCard)], 1);
}

TEST_F(Refutations, WithoutAMatchEscOrCloseIsTheRefusalAndTheOthersLearnByLevel) {
    for (int16_t level : {NOVICE, INTERMEDIATE}) {
        Game.Level = level;
        OnlyEnvelopeOpen(1);
        Game.Players[1].room = Game.Solution.room;
        bool noCardsButton = false;
        PixelRect place{};
        onTurnDialog = [&](const OpenedWindow& w) {
            if (!Is(w, SHOWCARD_TEMPLATE)) return false;
            noCardsButton = DialogItemText(w.hwnd, IDCANCEL) == "No Cards to Show";
            EXPECT_TRUE(HasCloseButton(w.hwnd));  // refusing is allowed: the close button refuses
            place = ControlPlace(w.hwnd, IDCANCEL);
            EXPECT_EQ(GetDlgItem(w.hwnd, FIRST_SHOW_BUTTON), nullptr);
            QWidget* widget = QApplication::activeModalWidget();
            EXPECT_NE(widget, nullptr);
            if (!widget) return false;
            if (level == NOVICE) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(widget, &esc);
            } else {
                widget->close();  // the title bar's Close
            }
            PumpMessages();
            return true;
        };
        MakeSuggestion(MainWindow, 1);
        EXPECT_TRUE(noCardsButton);
        EXPECT_EQ(place.x, 180);
        EXPECT_EQ(place.y, 236);
        EXPECT_EQ(opened, (std::vector<std::string>{"2006:1", "2009:1:2", "2009:1:3", "2007:1"}));
        EXPECT_TRUE(Excludes(1, Game.Solution.suspect, 0));
        for (int16_t q : {2, 3}) EXPECT_EQ(Excludes(q, Game.Solution.suspect, 0), level != NOVICE) << q;
        opened.clear();
    }
}

TEST_F(MotiveRefutations, SixSlotsInTwoRowsWithTheirPictures) {
    OnlyEnvelopeOpen(2);
    const int16_t held = Game.Hands[0].cards[4];
    Holder(2)->cell[CardIndexOfNumber(held)] = 0;  // computer 2 names the human's fifth card
    for (int16_t c = CategoryFirstCard(CategoryOfCard(CardIndexOfNumber(held)));
         c < CategoryFirstCard(CategoryOfCard(CardIndexOfNumber(held))) + 6; ++c)
        if (c != CardIndexOfNumber(held) && c < ROOM_FIRST) Holder(2)->cell[c] = 2;
    Game.Players[2].room = Game.Solution.room;
    int pictures = 0;
    std::vector<PixelRect> buttons;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SHOWCARD_TEMPLATE)) return false;
        const QImage image = Painted(w.hwnd);
        for (int i = 0; i < 6; ++i) {
            const PixelRect r = HandSlotPicture(i, true);
            EXPECT_EQ(r.y, i < 3 ? 56 : 270);
            pictures += CountNear(image, r, QColor(PictureColor(Game.Hands[0].cards[i])), 2) == 112 * 160;
            buttons.push_back(ControlPlace(w.hwnd, FIRST_SHOW_BUTTON + i));
        }
        PressDialogButton(w.hwnd, FIRST_SHOW_BUTTON + 4);
        return true;
    };
    ASSERT_LT(CardIndexOfNumber(held), ROOM_FIRST) << "the fifth card of this deal is no room";
    MakeSuggestion(MainWindow, 2);
    EXPECT_EQ(pictures, 6);
    ASSERT_EQ(buttons.size(), 6u);
    EXPECT_EQ(buttons[4].x, 140);
    EXPECT_EQ(buttons[4].y, 434);
    EXPECT_EQ(buttons[4].width, 50);
    EXPECT_EQ(Game.Hands[0].shownTo[4] & (1 << 2), 1 << 2);
}

// Computer 3 suggests; the human has none of the cards; computer 1 shows one.
class ComputersShowEachOther : public Refutations {
protected:
    int16_t card = 0;
    void SetUp() override {
        Refutations::SetUp();
        Game.Level = EXPERT;
        Game.AutoRecord = 0;
        OnlyEnvelopeOpen(3);
        Game.Players[3].room = Game.Solution.room;
        card = CardNumber(Game.Solution.suspect);
        GiveHand(1, {card});  // a false deal, but computer 1 shows the envelope's suspect
    }
};

// One answer is recorded once, however often "Record" is pressed or its
// command arrives: each record would take another memo column.
TEST_F(ComputersShowEachOther, AnAnswerIsRecordedOnce) {
    enum Presses { None, Once, Twice, DoubleClick };
    struct Case {
        int16_t autoRecord;
        Presses presses;
        int16_t memos;
    };
    for (const Case c : {Case{0, None, 0}, Case{0, Once, 1}, Case{0, Twice, 1}, Case{0, DoubleClick, 1},
                         Case{1, None, 1}, Case{1, Once, 1}, Case{1, DoubleClick, 1}}) {
        OnlyEnvelopeOpen(3);  // computer 3 asks about the same cards each time
        const int16_t memosBefore = CountMemos(0);
        Game.AutoRecord = c.autoRecord;
        bool grayAfter = false;
        onTurnDialog = [&](const OpenedWindow& w) {
            if (!Is(w, SHOWCARDNDSP_TEMPLATE)) return false;
            if (c.presses == Once || c.presses == Twice) PressDialogButton(w.hwnd, RECORD_BUTTON);
            if (c.presses == Twice) PressDialogButton(w.hwnd, RECORD_BUTTON);
            if (c.presses == DoubleClick)  // both clicks reach the dialog before it repaints
                for (int i = 0; i < 2; ++i) SendDialogCommand(w.hwnd, RECORD_BUTTON);
            grayAfter = !IsWindowEnabled(GetDlgItem(w.hwnd, RECORD_BUTTON));
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
        MakeSuggestion(MainWindow, 3);
        EXPECT_EQ(CountMemos(0) - memosBefore, c.memos) << "auto " << c.autoRecord << ", presses " << c.presses;
        EXPECT_EQ(grayAfter, c.autoRecord || c.presses != None) << "auto " << c.autoRecord << ", presses " << c.presses;
    }
}

// Where OK is the only way out, the close button (and Alt+F4) acts as OK
// instead of doing nothing.
TEST_F(ComputersShowEachOther, TheCloseButtonActsAsOkWhereOkIsTheOnlyWayOut) {
    std::map<std::string, bool> endedByClose;
    onTurnDialog = [&](const OpenedWindow& w) {
        for (int id : {PCSUSPECT_TEMPLATE, SHOWCARDPC_TEMPLATE, SHOWCARDNDSP_TEMPLATE, ACCUSATIONSHOW_TEMPLATE}) {
            if (!Is(w, id)) continue;
            SendMessage(w.hwnd, WM_CLOSE, 0, 0);
            endedByClose[w.resourceName] = DialogHasEnded(w.hwnd);
            if (!DialogHasEnded(w.hwnd)) PressDialogButton(w.hwnd, IDOK);
            return true;
        }
        return false;
    };
    MakeSuggestion(MainWindow, 3);  // announced, then computer 1 shows computer 3 a card
    HumanSuggests(Game.Solution.room, 0, 0);
    Game.Suggestion = Game.Solution;
    MakeAccusation(MainWindow, 2);  // announced and judged right
    for (int id : {PCSUSPECT_TEMPLATE, SHOWCARDPC_TEMPLATE, SHOWCARDNDSP_TEMPLATE, ACCUSATIONSHOW_TEMPLATE})
        EXPECT_TRUE(endedByClose[std::to_string(id)]) << id;
}

TEST_F(ComputersShowEachOther, TheSuggesterLearnsAtOnceTheHumanAMemoOnRecord) {
    int16_t learnedAtOpening = 0;
    int blueText = 0;
    std::string heading;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SHOWCARDNDSP_TEMPLATE)) return false;
        learnedAtOpening = Holder(3)->cell[card - 1];
        heading = DialogItemText(w.hwnd, HEADING_STATIC);
        RECT frame{}, mark{};
        GetWindowRect(w.hwnd, &frame);
        GetWindowRect(GetDlgItem(w.hwnd, CARD_AREA_MARK), &mark);
        blueText =
            CountNear(Painted(w.hwnd), {mark.right - frame.left + 30, 60, 112, 5 * LineHeight}, BLUE, 60);
        PressDialogButton(w.hwnd, RECORD_BUTTON);
        PressDialogButton(w.hwnd, RECORD_BUTTON);
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    const int16_t humanSheet = Holder(0)->cell[card - 1];
    MakeSuggestion(MainWindow, 3);
    EXPECT_EQ(opened, (std::vector<std::string>{"2006:3", "2007:3", "2009:3:1"}));
    EXPECT_EQ(learnedAtOpening, 2);
    EXPECT_EQ(heading, "Agent Kestrel thinks...");
    EXPECT_GT(blueText, 20);
    // Two presses, one memo (the button grays once it has recorded); the card
    // itself stays unknown to the human.
    ASSERT_EQ(CountMemos(0), 1);
    for (int n : {2}) {
        const KnowledgeNode* memo = NthKnowledgeNode(0, static_cast<int16_t>(n));
        EXPECT_EQ(memo->header, 2);
        EXPECT_EQ(memo->cell[card - 1], 2);
        EXPECT_EQ(memo->cell[ROOM_FIRST + Game.Solution.room], 2);
    }
    EXPECT_EQ(Holder(0)->cell[card - 1], humanSheet);
    // At Expert computer 2 keeps the same memo; computer 1 (the shower) nothing.
    EXPECT_EQ(CountMemos(2), 1);
    EXPECT_EQ(CountMemos(1), 0);
}

TEST_F(ComputersShowEachOther, ThePictureAreaFollowsTheScreensModuleInUse) {
    // A module whose answer dialog puts the picture area 60 pixels further right.
    const std::string moved = R"({"caption": "Answer", "x": 30, "y": 30, "cx": 260, "cy": 108,
      "style": ["WS_POPUP", "WS_CAPTION", "DS_MODALFRAME"], "controls": [
      {"type": "LTEXT", "id": 3073, "text": "", "x": 6, "y": 6, "cx": 170, "cy": 10},
      {"type": "LTEXT", "id": 3039, "text": "", "x": 6, "y": 22, "cx": 100, "cy": 10},
      {"type": "LTEXT", "id": 3040, "text": "", "x": 6, "y": 34, "cx": 100, "cy": 10},
      {"type": "LTEXT", "id": 3042, "text": "", "x": 6, "y": 46, "cx": 100, "cy": 10},
      {"type": "PUSHBUTTON", "id": 3043, "text": "Record", "x": 6, "y": 86, "cx": 64, "cy": 16},
      {"type": "DEFPUSHBUTTON", "id": 1, "text": "OK", "x": 78, "y": 86, "cx": 64, "cy": 16}]})";
    const std::string file = WriteScreensModule("vtl_wide.dll", {}, {{SHOWCARDNDSP_TEMPLATE, moved}});
    std::vector<int> anycardAt;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SHOWCARDNDSP_TEMPLATE)) return false;
        const QImage image = Painted(w.hwnd);
        // The ANYCARD picture's dark blue frame: its first column from the left.
        for (int x = 0; x < image.width(); ++x)
            if (CountNear(image, {x, 30, 1, 160}, QColor(20, 30, 90), 50) > 100) {
                anycardAt.push_back(x);
                break;
            }
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    MakeSuggestion(MainWindow, 3);
    UseScreensModule(file);
    OnlyEnvelopeOpen(3);  // it names the same cards again
    MakeSuggestion(MainWindow, 3);
    ASSERT_EQ(anycardAt.size(), 2u);
    EXPECT_EQ(anycardAt[1] - anycardAt[0], 2 * (176 - 146)) << "right edge of 3073 in the two modules";
}

}  // namespace
