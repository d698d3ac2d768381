// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog where the human shows a card: under every card of the hand,
// whatever its size and with either screens module, the "Seen by:" label and
// the numbers of the players who have seen the card, whole and readable.
#include <sstream>

#include "SuggestionTestSupport.h"

namespace {

// Which computers have seen the card of each slot (bit k: computer k), and
// the screen numbers that name them.
constexpr int16_t SEEN[6] = {0, 1 << 1, (1 << 1) | (1 << 3), (1 << 1) | (1 << 2) | (1 << 3), 1 << 2, 1 << 3};
const char* const NAMES[6] = {"", "2", "2 4", "2 3 4", "3", "4"};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool Overlap(PixelRect a, PixelRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Bands of rows holding dark pixels inside the rectangle: the lines of text drawn there.
int TextBands(const QImage& image, PixelRect r) {
    int bands = 0;
    bool inBand = false;
    for (int y = r.y; y < r.y + r.height; ++y) {
        bool dark = false;
        for (int x = r.x; x < r.x + r.width && !dark; ++x) dark = qGray(image.pixel(x, y)) < 110;
        if (dark && !inBand) ++bands;
        inBand = dark;
    }
    return bands;
}

template <typename Base>
class SeenByGame : public Base {
protected:
    // Computer 1 suggests in a room the human holds: the human has `size`
    // cards, the room's first, and computers 2 and 3 hold none of them.
    void ExpectEveryLabelWhole(int size) {
        SCOPED_TRACE(testing::Message() << size << " cards, motives " << Game.UseMotives);
        const CardQuad& s = Game.Solution;
        const int16_t room = static_cast<int16_t>((s.room + 1) % ROOM_COUNT);
        std::vector<int16_t> hand = {CardNumber(static_cast<int16_t>(ROOM_FIRST + room))};
        for (int16_t c = SUSPECT_FIRST; static_cast<int>(hand.size()) < size; ++c)
            if (c != s.suspect) hand.push_back(CardNumber(c));
        this->GiveHand(0, hand);
        for (int i = 0; i < size; ++i) Game.Hands[0].shownTo[i] = static_cast<int16_t>(1 | SEEN[i]);
        this->GiveHand(2, {});
        this->GiveHand(3, {});
        this->OnlyEnvelopeOpen(1);
        Game.Players[1].room = room;

        const int slotCount = Game.UseMotives ? 6 : 5;
        bool opened = false;
        this->onTurnDialog = [&](const OpenedWindow& w) {
            if (!SuggestionGame::Is(w, SHOWCARD_TEMPLATE)) return false;
            opened = true;
            const QImage image = this->Painted(w.hwnd);
            RECT client{};
            GetClientRect(w.hwnd, &client);
            HDC dc = GetDC(w.hwnd);
            TEXTMETRIC metrics{};
            GetTextMetrics(dc, &metrics);
            for (int i = 0; i < size && i < slotCount; ++i) {
                SCOPED_TRACE(testing::Message() << "slot " << i);
                const std::string text = DialogItemText(w.hwnd, FIRST_SEEN_BY_STATIC + i);
                std::vector<std::string> expected = {"Seen", "by:"};
                for (const std::string& n : Words(NAMES[i])) expected.push_back(n);
                EXPECT_EQ(Words(text), expected) << text;

                const PixelRect place = this->ControlPlace(w.hwnd, FIRST_SEEN_BY_STATIC + i);
                EXPECT_GE(place.x, 0);
                EXPECT_GE(place.y, 0);
                EXPECT_LE(place.x + place.width, client.right);
                EXPECT_LE(place.y + place.height, client.bottom);
                for (int j = 0; j < slotCount; ++j) {
                    EXPECT_FALSE(Overlap(place, this->ControlPlace(w.hwnd, FIRST_SHOW_BUTTON + j)))
                        << "button " << j;
                    EXPECT_FALSE(Overlap(place, HandSlotPicture(j, Game.UseMotives != 0))) << "picture " << j;
                }
                // Every line fits the static, and is drawn.
                std::istringstream lines(text);
                int count = 0;
                for (std::string line; std::getline(lines, line); ++count) {
                    POINT extent{};
                    GetTextExtentPoint(dc, line.c_str(), static_cast<int>(line.size()), &extent);
                    EXPECT_LE(extent.x, place.width) << "'" << line << "'";
                }
                EXPECT_LE(count * metrics.tmHeight, place.height);
                EXPECT_EQ(TextBands(image, place), count) << text;
            }
            ReleaseDC(w.hwnd, dc);
            EXPECT_TRUE(PressDialogButton(w.hwnd, FIRST_SHOW_BUTTON));
            return true;
        };
        MakeSuggestion(MainWindow, 1);
        EXPECT_TRUE(opened);
    }
};

using SeenByWithoutMotives = SeenByGame<SuggestionGame>;
using SeenByWithMotives = SeenByGame<MotivesGame>;

TEST_F(SeenByWithoutMotives, EverySlotShowsItsLabelAndNames) {
    for (int size : {3, 4, 5}) ExpectEveryLabelWhole(size);
}

TEST_F(SeenByWithMotives, EverySlotShowsItsLabelAndNames) {
    for (int size : {3, 4, 5, 6}) ExpectEveryLabelWhole(size);
}

}  // namespace
