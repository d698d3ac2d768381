// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card viewers, the hand viewer and the About box through the real menu:
// their captions, the line of the About box and where the pictures land.
#include <QFile>
#include <QImage>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "modules/ModuleLoading.h"
#include "setup/CardSetStem.h"

namespace {

// The fixture's card n is painted in this colour.
QColor CardColour(int n) { return QColor(n * 9, 100, 200); }

struct Spot {
    int x, y;  // top left of a card picture
};

class Viewers : public GameWindow {
protected:
    // Runs the menu command and hands the dialog named `name` to `look`; the
    // dialog is then closed with OK.
    bool Open(int command, const std::string& name, const std::function<void(HWND)>& look) {
        bool opened = false;
        onDialog = [&](const OpenedWindow& w) {
            if (w.kind != OpenedKind::Dialog || w.resourceName != name) return false;
            opened = true;
            look(w.hwnd);
            PressDialogButton(w.hwnd, IDOK);
            return true;
        };
        Command(command);
        onDialog = nullptr;
        return opened;
    }

    // Puts a card set in play by this file name, with or without an author.
    void UseCardSet(const std::string& fileName, const char* author) {
        std::map<std::string, QByteArray> files;
        std::string strings = author ? std::string("900\t") + author + "\n" : "";
        for (int i = 0; i < 27; ++i)
            strings += std::to_string(910 + i) + "\tCard " + std::to_string(i) + "\n";
        files["strings.txt"] = QByteArray::fromStdString(strings);
        for (int n = 1; n <= 27; ++n) files[std::to_string(n) + ".png"] = SolidPng(112, 160, CardColour(n));
        // The pieces and the corridor tile every playable card set holds.
        for (int n = 31; n <= 34; ++n) files[std::to_string(n) + ".png"] = SolidPng(16, 16, CardColour(n));
        files["SQUARE.png"] = SolidPng(16, 16, CardColour(35));
        ReleaseModule(CardSetModule);  // a file loaded again would give the module already loaded
        ASSERT_TRUE(WriteZip(dir.path() + "/" + QString::fromStdString(fileName), files));
        CardSetModule = LoadCardSetModule(fileName.c_str());
        ASSERT_TRUE(IsModuleHandle(CardSetModule));
        std::snprintf(Game.CardSetFile, sizeof Game.CardSetFile, "%s", fileName.c_str());
    }

    static QImage Grab(HWND dialog) { return GrabWindowImage(dialog).convertToFormat(QImage::Format_RGB32); }

    // Each spot shows its card's colour in the middle of the picture.
    static void ExpectCards(const QImage& image, const std::vector<Spot>& spots,
                            const std::vector<int>& cards) {
        ASSERT_EQ(spots.size(), cards.size());
        for (size_t k = 0; k < spots.size(); ++k) {
            EXPECT_EQ(image.pixelColor(spots[k].x + 56, spots[k].y + 80), CardColour(cards[k]))
                << "card " << cards[k] << " at " << spots[k].x << "," << spots[k].y;
            // The whole picture is inside, corners included.
            EXPECT_EQ(image.pixelColor(spots[k].x + 111, spots[k].y + 159), CardColour(cards[k]));
            EXPECT_EQ(image.pixelColor(spots[k].x, spots[k].y), CardColour(cards[k]));
        }
    }
    static bool ShowsAnyCard(const QImage& image, int x, int y) {
        for (int n = 1; n <= 27; ++n)
            if (image.pixelColor(x, y) == CardColour(n)) return true;
        return false;
    }
};

// The kind of card shown comes first, so a player who cannot see the
// pictures knows what they are.
TEST_F(Viewers, TheCaptionNamesTheKindTheStemAndTheAuthor) {
    struct Case {
        std::string file;
        const char* author;
        std::string caption;
    } cases[] = {
        {"starship.vtl", nullptr, "Weapons: STARSHIP cards by unknown"},
        {"Moon_base-2", "Ann Other", "Weapons: MOON_BASE-2 cards by Ann Other"},  // no "." : the whole name
        {"deep.sea.vtl", "Ray", "Weapons: DEEP cards by Ray"},
        // The longest stem and author are shown whole.
        {std::string(251, 'q') + ".vtl", "An author of thirty-one letters",
         "Weapons: " + std::string(251, 'Q') + " cards by An author of thirty-one letters"},
    };
    for (const Case& c : cases) {
        UseCardSet(c.file, c.author);
        std::string caption;
        ASSERT_TRUE(Open(CMD_VIEW_WEAPONS, "2012", [&](HWND d) { caption = DialogItemText(d, 0); }));
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(Viewers, RoomsShowNinePicturesFiveAboveAndFourBelow) {
    std::vector<Spot> spots;
    for (int k = 0; k < 5; ++k) spots.push_back({10 + 120 * k, 16});
    for (int k = 0; k < 4; ++k) spots.push_back({70 + 120 * k, 192});
    ASSERT_TRUE(Open(CMD_VIEW_ROOMS, "2013", [&](HWND d) {
        const QImage image = Grab(d);
        ExpectCards(image, spots, {19, 20, 21, 22, 23, 24, 25, 26, 27});
        EXPECT_FALSE(ShowsAnyCard(image, 30, 270));  // the lower row is set in
    }));
}

TEST_F(Viewers, OtherCategoriesShowSixPicturesThreeAboveAndThreeBelow) {
    std::vector<Spot> spots;
    for (int k = 0; k < 6; ++k) spots.push_back({10 + 120 * (k % 3), k < 3 ? 16 : 192});
    for (int category = 0; category < 3; ++category) {
        std::vector<int> cards;
        for (int k = 0; k < 6; ++k) cards.push_back(6 * category + 1 + k);
        ASSERT_TRUE(
            Open(CMD_VIEW_SUSPECTS + category, "2012", [&](HWND d) { ExpectCards(Grab(d), spots, cards); }))
            << "category " << category;
    }
}

TEST_F(Viewers, TheHandShowsFiveCardsInARowWithoutMotives) {
    std::vector<Spot> spots;
    for (int i = 0; i < 5; ++i) spots.push_back({10 + 120 * i, 16});
    const std::vector<int> hand(Game.Hands[0].cards, Game.Hands[0].cards + 5);
    ASSERT_TRUE(Open(CMD_START_GAME, "2003", [&](HWND d) { ExpectCards(Grab(d), spots, hand); }));
    EXPECT_TRUE(Open(CMD_SEE_HAND, "2003", [&](HWND d) { ExpectCards(Grab(d), spots, hand); }));
}

TEST_F(Viewers, TheHandShowsTwoRowsOfThreeWithMotives) {
    onDialog = [](const OpenedWindow& w) {
        if (w.resourceName != "2001") return false;
        PressDialogButton(w.hwnd, 3067);
        PressDialogButton(w.hwnd, IDOK);
        return true;
    };
    Command(CMD_OPTIONS);
    ASSERT_EQ(Game.UseMotives, 1);
    std::vector<Spot> spots;
    for (int i = 0; i < 6; ++i) spots.push_back({10 + 120 * (i % 3), i < 3 ? 16 : 192});
    const std::vector<int> hand(Game.Hands[0].cards, Game.Hands[0].cards + 6);
    ASSERT_TRUE(Open(CMD_START_GAME, "2003", [&](HWND d) { ExpectCards(Grab(d), spots, hand); }));
}

// The pixels where the About box differs from its bare picture: the line.
QRect LineArea(HWND about) {
    const QImage shown = GrabWindowImage(about).convertToFormat(QImage::Format_RGB32);
    const QImage bare = QImage(":/program/bitmaps/ABOUT.png").convertToFormat(QImage::Format_RGB32);
    QRect area;
    for (int y = 120; y < 180; ++y)  // around the band, above the OK button
        for (int x = 3; x < bare.width() - 3; ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y)) area |= QRect(x, y, 1, 1);
    return area;
}

TEST_F(Viewers, TheAboutLineIsCentredOnTheBand) {
    UseCardSet("starship.vtl", nullptr);
    QRect area;
    ASSERT_TRUE(Open(CMD_ABOUT, "ABOUT", [&](HWND d) {
        RECT client;
        GetClientRect(d, &client);
        EXPECT_GE(client.right, 438);  // the whole picture shows
        EXPECT_GE(client.bottom, 263);
        area = LineArea(d);
    }));
    ASSERT_FALSE(area.isEmpty());
    EXPECT_NEAR(area.center().x(), 250, 3);
    EXPECT_GE(area.top(), 146);
    EXPECT_LT(area.bottom(), 168);
}

// The longest author a card set can name, after a long stem: the line is cut
// with an ellipsis and stays on the picture's band inside the box.
TEST_F(Viewers, ALongAboutLineStaysInsideTheBox) {
    UseCardSet("constellation.vtl", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    QRect area;
    ASSERT_TRUE(Open(CMD_ABOUT, "ABOUT", [&](HWND d) { area = LineArea(d); }));
    ASSERT_FALSE(area.isEmpty());
    EXPECT_GE(area.left(), 100);
    EXPECT_LE(area.right(), 400);
}

TEST(CardSetStem, IsTheNameUpToItsFirstDotInCapitals) {
    struct Case {
        const char* file;
        const char* stem;
    } cases[] = {
        {"starship.vtl", "STARSHIP"}, {"noDot", "NODOT"}, {"a.b.c", "A"}, {".vtl", ""},
        {"Été_9.vtl", "ÉTé_9"},  // only a..z change
    };
    for (const Case& c : cases) {
        char stem[CARDSET_WIDTH];
        MakeCardSetStem(c.file, stem);
        EXPECT_STREQ(stem, c.stem) << c.file;
    }
}

}  // namespace
