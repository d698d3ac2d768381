// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every card set in the program directory holds what the game reads from it:
// the author and the 27 card names, and each bitmap at 1x and at 2x.

#include "ArtChecks.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QSet>

namespace {

const QString kRunDir = VESTREL_RUN_DIR;

// Card sets are the *.vtl files directly in the run directory, sorted by name. An empty directory
// makes the loops below check nothing.
QStringList cardSetFiles() { return QDir(kRunDir).entryList({"*.vtl"}, QDir::Files, QDir::Name); }

struct BitmapSize {
    QString name;
    QSize size;
};

// Cards 1..27 are expected at 112x160, and pieces 31..34 and the corridor SQUARE at 16x16. Each
// @2x bitmap must be double that.
std::vector<BitmapSize> cardSetBitmaps() {
    std::vector<BitmapSize> bitmaps;
    for (int card = 1; card <= 27; ++card) bitmaps.push_back({QString::number(card), {112, 160}});
    for (int piece = 31; piece <= 34; ++piece) bitmaps.push_back({QString::number(piece), {16, 16}});
    bitmaps.push_back({"SQUARE", {16, 16}});
    return bitmaps;
}

// A missing entry and undecodable bytes both give a null image, which the tests assert against.
QImage readBitmap(const QString& archive, const QString& name) {
    const auto bytes = readZipEntry(archive, name + ".png");
    return bytes ? decodePng(*bytes) : QImage();
}

TEST(CardSetModules, TheDefaultAndTheSecondSetArePacked) {
    const QStringList files = cardSetFiles();
    // The list of found files is printed on failure, so a missing set shows what is there instead.
    EXPECT_TRUE(files.contains("starship.vtl")) << files.join(' ').toStdString();
    EXPECT_TRUE(files.contains("carnival.vtl")) << files.join(' ').toStdString();
}

TEST(CardSetModules, HoldTheAuthorAndEveryCardName) {
    for (const QString& file : cardSetFiles()) {
        SCOPED_TRACE(file.toStdString());
        const auto text = readZipEntry(kRunDir + "/" + file, "strings.txt");
        ASSERT_TRUE(text.has_value());
        const auto strings = parseStrings(*text);
        // Id 900 is the author; ids 910..936 are the 27 card names.
        ASSERT_TRUE(strings.count(900));
        EXPECT_FALSE(strings.at(900).isEmpty());
        QSet<QString> names;
        for (int id = 910; id <= 936; ++id) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(strings.count(id));
            const QString name = strings.at(id);
            EXPECT_FALSE(name.trimmed().isEmpty());
            // The game reads names into 24-character buffers in places.
            EXPECT_LE(name.size(), 23);
            names.insert(name);
        }
        // The set drops duplicates, so two cards sharing a name leave fewer than 27 entries.
        EXPECT_EQ(names.size(), 27) << "every card needs a name of its own";
    }
}

TEST(CardSetModules, HoldEveryBitmapAtBothScales) {
    for (const QString& file : cardSetFiles()) {
        const QString archive = kRunDir + "/" + file;
        for (const BitmapSize& bitmap : cardSetBitmaps()) {
            SCOPED_TRACE((file + " " + bitmap.name).toStdString());
            const QImage normal = readBitmap(archive, bitmap.name);
            const QImage sharp = readBitmap(archive, bitmap.name + "@2x");
            ASSERT_FALSE(normal.isNull());
            ASSERT_FALSE(sharp.isNull());
            EXPECT_EQ(normal.size(), bitmap.size);
            // Each side must be exactly doubled: a card at 224x320, a piece or square at 32x32.
            EXPECT_EQ(sharp.size(), bitmap.size * 2);
        }
    }
}

// The white door arrow is OR-ed onto the board across a room's edge and the
// corridor square beside it; it only shows where both are dark enough.
TEST(CardSetModules, DoorMarksShowOnRoomsAndCorridor) {
    struct Door {
        int room;
        int column;  // inside the room
        bool top;
    };
    // Each entry is a room picture (bitmap 19 + room), the 16-pixel column inside it where the
    // arrow crosses, and whether that is the top or the bottom edge.
    const Door doors[] = {{0, 3, true}, {0, 3, false}, {1, 5, false}, {2, 1, true},  {3, 5, false},
                          {4, 1, true}, {5, 4, false}, {6, 2, true},  {7, 4, false}, {8, 2, true}};
    for (const QString& file : cardSetFiles()) {
        const QString archive = kRunDir + "/" + file;
        for (int scale : {1, 2}) {
            const QString suffix = scale == 2 ? "@2x" : "";
            const QImage tile = readBitmap(archive, "SQUARE" + suffix);
            ASSERT_FALSE(tile.isNull());
            // The whole corridor tile must average below 170 in lightness, so the white arrow can
            // show on it.
            EXPECT_LT(meanBrightness(tile, tile.rect()), 170) << file.toStdString();
            for (const Door& door : doors) {
                SCOPED_TRACE((file + " room " + QString::number(door.room)).toStdString());
                const QImage room = readBitmap(archive, QString::number(19 + door.room) + suffix);
                ASSERT_FALSE(room.isNull());
                // A top door is checked on rows 0..5 of the 160-pixel-high picture, and a bottom
                // door on rows 154..159.
                const int y = door.top ? 0 : 154;
                // The strip skips one pixel at each side of the column and is 14 wide and 6 high,
                // all times the scale. For example, column 3 at 2x starts at x = 2 * (48 + 1) =
                // 98.
                const QRect under(scale * (16 * door.column + 1), scale * y, scale * 14, scale * 6);
                EXPECT_LT(meanBrightness(room, under), 128);
            }
        }
    }
}

// Pieces 31..34 are red, blue, green and yellow in that order.
TEST(CardSetModules, PiecesHaveTheirColours) {
    for (const QString& file : cardSetFiles()) {
        for (int piece = 31; piece <= 34; ++piece) {
            SCOPED_TRACE((file + " piece " + QString::number(piece)).toStdString());
            const QImage image = readBitmap(kRunDir + "/" + file, QString::number(piece));
            ASSERT_FALSE(image.isNull());
            // Only the centre pixel (8, 8) of the 1x bitmap is tested.
            const QColor centre = image.pixelColor(8, 8);
            const int r = centre.red(), g = centre.green(), b = centre.blue();
            switch (piece) {
                case 31:
                    EXPECT_TRUE(r > 150 && g < 100 && b < 100);
                    break;
                case 32:
                    EXPECT_TRUE(b > 150 && r < 100 && g < 140);
                    break;
                case 33:
                    EXPECT_TRUE(g > 130 && r < 100 && b < 100);
                    break;
                default:
                    // Piece 34 must be yellow: strong red and green with little blue.
                    EXPECT_TRUE(r > 180 && g > 150 && b < 100);
            }
        }
    }
}

}  // namespace
