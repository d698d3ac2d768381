// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Accusations through the real main window offscreen: the result dialog's
// pictures, sentence and result line, the box of a wrong computer, and the
// game going on without it.
#include <cstdio>
#include <cstring>

#include "SuggestionTestSupport.h"
#include "shell/TurnRounds.h"

namespace {

struct Painting {
    std::string sentence;
    int pictures = 0;  // solution pictures found at their places, in order
    int textTop = -1, textBottom = -1, textPixels = 0;
    int textLeft = -1, textRight = -1;
    std::vector<int> widthsByHeight;  // the result line's width in the result font of height 24, 32
};

template <typename Base>
class AccusationGame : public Base {
protected:
    Painting result;
    void SetUp() override {
        Base::SetUp();
        this->onTurnDialog = [this](const OpenedWindow& w) {
            if (!SuggestionGame::Is(w, ACCUSATIONSHOW_TEMPLATE)) return false;
            Read(w.hwnd);
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
    }
    // The envelope's card numbers in the order the result shows them.
    static std::vector<int16_t> SolutionCards() {
        const CardQuad& s = Game.Solution;
        std::vector<int16_t> cards = {int16_t(s.suspect + 1), int16_t(s.room + 19), int16_t(s.weapon + 7)};
        if (Game.UseMotives) cards.push_back(int16_t(s.motive + 13));
        return cards;
    }
    void Read(HWND dialog) {
        result.sentence = DialogItemText(dialog, ACCUSATION_SENTENCE);
        const QImage image = this->Painted(dialog);
        const std::vector<int16_t> cards = SolutionCards();
        for (size_t i = 0; i < cards.size(); ++i)
            result.pictures += this->CountNear(image, SolutionPicture(int(i)),
                                               QColor(this->PictureColor(cards[i])), 2) == 112 * 160;
        // The result line: rows holding its red or blue pixels, below the pictures.
        const QColor colour = Game.AccusationCorrect ? QColor(0, 0, 255) : QColor(255, 0, 0);
        for (int y = 215; y < image.height(); ++y) {
            const int n = this->CountNear(image, {0, y, image.width(), 1}, colour, 60);
            if (!n) continue;
            if (result.textTop < 0) result.textTop = y;
            result.textBottom = y;
            result.textPixels += n;
        }
        for (int x = 0; x < image.width(); ++x) {
            if (!this->CountNear(image, {x, 215, 1, image.height() - 215}, colour, 60)) continue;
            if (result.textLeft < 0) result.textLeft = x;
            result.textRight = x + 1;
        }
        result.widthsByHeight = {TextWidth(dialog, 24), TextWidth(dialog, 32)};
    }
    // The width of the result line drawn in the bold italic result font of that height.
    static int TextWidth(HWND dialog, int height) {
        char text[64];
        const int16_t p = OpenTurnDialogSubject().player;
        if (!Game.AccusationCorrect)
            std::snprintf(text, sizeof text, "INCORRECT ... you lose");
        else if (p == 0)
            std::snprintf(text, sizeof text, "CORRECT ... you win!");
        else
            std::snprintf(text, sizeof text, "%s wins!", Game.ComputerNames[p]);
        LOGFONT font{};
        font.lfHeight = height;
        font.lfWeight = FW_BOLD;
        font.lfItalic = 1;
        HDC dc = GetDC(dialog);
        HFONT created = CreateFontIndirect(&font);
        HGDIOBJ previous = SelectObject(dc, created);
        POINT size{};
        GetTextExtentPoint(dc, text, static_cast<int>(std::strlen(text)), &size);
        SelectObject(dc, previous);
        DeleteObject(created);
        ReleaseDC(dialog, dc);
        return size.x;
    }
    // The result line is as wide as in a font of this height (within the
    // slant of the italics), not as in the other one.
    void ExpectResultFontHeight(int height) {
        const int painted = result.textRight - result.textLeft;
        const int expected = result.widthsByHeight[height == 24 ? 0 : 1];
        const int other = result.widthsByHeight[height == 24 ? 1 : 0];
        EXPECT_LE(std::abs(painted - expected), 8)
            << "painted " << painted << ", font " << height << ": " << expected;
        EXPECT_LT(std::abs(painted - expected), std::abs(painted - other));
    }
};

using Accusations = AccusationGame<SuggestionGame>;
using MotiveAccusations = AccusationGame<MotivesGame>;

TEST_F(MotiveAccusations, TheHumanWrongOnlyInTheMotiveLoses) {
    const CardQuad& s = Game.Solution;
    const int16_t wrongMotive = static_cast<int16_t>((s.motive + 1) % 6);
    suggestionPresses = {FIRST_SUSPECT_BUTTON + s.suspect, FIRST_WEAPON_BUTTON + s.weapon,
                         FIRST_MOTIVE_BUTTON + wrongMotive, FIRST_ROOM_BUTTON + s.room};
    EXPECT_EQ(MakeAccusation(MainWindow, 0), 0);
    EXPECT_EQ(result.pictures, 4);
    const std::string expected = "You accuse Card " + std::to_string(s.suspect) + ", in the Card " +
                                 std::to_string(ROOM_FIRST + s.room) + ",\nusing the Card " +
                                 std::to_string(WEAPON_FIRST + s.weapon) + ", for reasons of Card " +
                                 std::to_string(MOTIVE_FIRST + wrongMotive);
    EXPECT_EQ(result.sentence, expected);
    // "INCORRECT ... you lose" in red, in a cell 32 high from y = 234.
    EXPECT_GT(result.textPixels, 300);
    EXPECT_GE(result.textTop, 234);
    EXPECT_LE(result.textBottom, 234 + 32);
    EXPECT_GE(result.textLeft, 14);
    EXPECT_LT(result.textLeft, 20) << "drawn from x = 14";
    ExpectResultFontHeight(32);
}

TEST_F(Accusations, TheHumanRightWinsInBlue) {
    const CardQuad& s = Game.Solution;
    suggestionPresses = {FIRST_SUSPECT_BUTTON + s.suspect, FIRST_WEAPON_BUTTON + s.weapon,
                         FIRST_ROOM_BUTTON + s.room};
    EXPECT_EQ(MakeAccusation(MainWindow, 0), 1);
    EXPECT_EQ(result.pictures, 3);
    EXPECT_EQ(result.sentence.find("for reasons"), std::string::npos);
    // "CORRECT ... you win!" in blue, in a cell 24 high from y = 240.
    EXPECT_GT(result.textPixels, 200);
    EXPECT_GE(result.textTop, 240);
    EXPECT_LE(result.textBottom, 240 + 24);
    ExpectResultFontHeight(24);
}

TEST_F(Accusations, AComputerRightWinsAndAComputerWrongGetsABox) {
    Game.Suggestion = Game.Solution;
    Game.Suggestion.motive = 0;
    EXPECT_EQ(MakeAccusation(MainWindow, 2), 1);
    EXPECT_EQ(result.pictures, 3);
    EXPECT_EQ(result.sentence.rfind("Sergeant Wren accuses Card ", 0), 0u) << result.sentence;
    EXPECT_GT(result.textPixels, 200) << "\"Sergeant Wren wins!\" in blue";
    EXPECT_EQ(opened, (std::vector<std::string>{"2006:2", "2011:2"}));

    opened.clear();
    Game.Suggestion.weapon = static_cast<int16_t>((Game.Solution.weapon + 1) % 6);
    EXPECT_EQ(MakeAccusation(MainWindow, 2), 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"2006:2"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"ACCUSATION RESULT|Sergeant Wren is INCORRECT"}));
}

TEST_F(Accusations, ACancelledAccusationJudgesNothing) {
    Game.AccusationCorrect = 7;
    EXPECT_EQ(MakeAccusation(MainWindow, 0), -1);  // the fixture cancels the dialog
    EXPECT_EQ(Game.AccusationCorrect, 7);
    EXPECT_EQ(opened, (std::vector<std::string>{"2005:0"}));
}

TEST_F(Accusations, AWrongComputerDropsOutAndStillAnswers) {
    Command(CMD_START_GAME);
    Command(CMD_DONE);  // computer 1 plays
    // Computer 2 is sure of a wrong envelope.
    const CardQuad& s = Game.Solution;
    for (int16_t c :
         {int16_t((s.suspect + 1) % 6), int16_t(WEAPON_FIRST + s.weapon), int16_t(ROOM_FIRST + s.room)})
        Holder(2)->cell[c] = IN_ENVELOPE;
    Command(CMD_DONE);
    EXPECT_EQ(Game.Players[2].inGame, 0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "ACCUSATION RESULT|Sergeant Wren is INCORRECT");
    opened.clear();
    HumanSuggests(s.room, s.suspect, s.weapon);
    EXPECT_EQ(opened, (std::vector<std::string>{"2005:0", "2008:1", "2008:2", "2008:3"}));
}

}  // namespace
