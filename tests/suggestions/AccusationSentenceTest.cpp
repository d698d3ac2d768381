// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentence of the accusation result: its second line starts where its
// first does, for the human and for a computer, with and without motives.
#include "SuggestionTestSupport.h"
#include "shell/TurnRounds.h"

namespace {

// The left edge of each line of dark text inside the control, top to bottom.
std::vector<int> LineStarts(const QImage& image, PixelRect place) {
    std::vector<int> starts;
    bool inLine = false;
    for (int y = place.y; y < place.y + place.height; ++y) {
        int left = -1;
        for (int x = place.x; x < place.x + place.width && left < 0; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100) left = x;
        }
        if (left < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            starts.push_back(left);
        else
            starts.back() = std::min(starts.back(), left);
        inLine = true;
    }
    return starts;
}

template <typename Base>
class SentenceGame : public Base {
protected:
    // Runs an accusation of `player` that the result dialog shows and reads
    // the sentence and where its lines start.
    void Accuse(int16_t player, std::string* sentence, std::vector<int>* starts) {
        this->onTurnDialog = [&](const OpenedWindow& w) {
            if (!SuggestionGame::Is(w, ACCUSATIONSHOW_TEMPLATE)) return false;
            *sentence = DialogItemText(w.hwnd, ACCUSATION_SENTENCE);
            *starts = LineStarts(this->Painted(w.hwnd), this->ControlPlace(w.hwnd, ACCUSATION_SENTENCE));
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
        const CardQuad& s = Game.Solution;
        if (player == 0) {
            this->suggestionPresses = {FIRST_SUSPECT_BUTTON + s.suspect, FIRST_WEAPON_BUTTON + s.weapon,
                                       FIRST_ROOM_BUTTON + s.room};
            if (Game.UseMotives) this->suggestionPresses.push_back(FIRST_MOTIVE_BUTTON + s.motive);
        } else {
            Game.Suggestion = s;  // a computer right: the result dialog shows it
        }
        MakeAccusation(MainWindow, player);
        this->suggestionPresses.clear();
    }

    void ExpectEveryLineFlushLeft() {
        for (int16_t player : {0, 2}) {
            SCOPED_TRACE("player " + std::to_string(player));
            std::string sentence;
            std::vector<int> starts;
            Accuse(player, &sentence, &starts);
            ASSERT_NE(sentence.find('\n'), std::string::npos) << sentence;
            EXPECT_EQ(sentence.find("\n "), std::string::npos) << sentence;
            ASSERT_GE(starts.size(), 2u) << sentence;
            for (size_t line = 1; line < starts.size(); ++line)
                EXPECT_LE(std::abs(starts[line] - starts[0]), 2) << "line " << line + 1 << " of " << sentence;
        }
    }
};

using SentenceWithoutMotives = SentenceGame<SuggestionGame>;
using SentenceWithMotives = SentenceGame<MotivesGame>;

TEST_F(SentenceWithoutMotives, EveryLineStartsAtTheLeftEdge) { ExpectEveryLineFlushLeft(); }
TEST_F(SentenceWithMotives, EveryLineStartsAtTheLeftEdge) { ExpectEveryLineFlushLeft(); }

}  // namespace
