// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own bitmaps exist at 1x and 2x at the sizes the game draws
// them, and keep the properties its drawing relies on.

#include "ArtChecks.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QFile>
#include <vector>

namespace {

const QString kBitmaps = VESTREL_BITMAPS_DIR;

// A missing file loads as a null image, which each test asserts against.
QImage load(const QString& name) { return QImage(kBitmaps + "/" + name + ".png"); }

TEST(ProgramBitmaps, ExistAtBothScales) {
    struct Expected {
        const char* name;
        QSize size;
    };
    // 71..76 are the die faces, one per number. Sizes are at 1x, and each @2x file must be exactly
    // double.
    const Expected table[] = {
        {"DOOR", {14, 12}},     {"VMOVE", {16, 16}},     {"71", {32, 32}},      {"72", {32, 32}},
        {"73", {32, 32}},       {"74", {32, 32}},        {"75", {32, 32}},      {"76", {32, 32}},
        {"NOCARD", {106, 104}}, {"ANYCARD", {112, 160}}, {"ABOUT", {438, 263}}, {"VESTREL", {64, 64}},
    };
    for (const Expected& bitmap : table) {
        SCOPED_TRACE(bitmap.name);
        const QImage normal = load(bitmap.name);
        const QImage sharp = load(QString(bitmap.name) + "@2x");
        ASSERT_FALSE(normal.isNull());
        ASSERT_FALSE(sharp.isNull());
        EXPECT_EQ(normal.size(), bitmap.size);
        EXPECT_EQ(sharp.size(), bitmap.size * 2);
    }
}

// DOOR and VMOVE are OR-ed onto the board: black must leave it as it is and
// the mark itself must be white.
TEST(ProgramBitmaps, MarksAreWhiteOnBlack) {
    for (const char* name : {"DOOR", "DOOR@2x", "VMOVE", "VMOVE@2x"}) {
        SCOPED_TRACE(name);
        // Converting to RGB32 lets every source format be compared by its 24 colour bits. The
        // alpha byte is masked off below.
        const QImage image = load(name).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        int white = 0, other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
                white += pixel == 0xFFFFFF;
                // Any pixel that is neither pure white nor pure black counts as other, so grey or
                // tinted edge pixels fail the first check.
                other += pixel != 0xFFFFFF && pixel != 0;
            }
        EXPECT_EQ(other, 0);
        // An all-black image passes the first check, so at least one white pixel is also required.
        EXPECT_GT(white, 0);
    }
}

// Counts the separate yellow spots of a die face.
int countPips(const QImage& face) {
    const QImage image = face.convertToFormat(QImage::Format_RGB32);
    // Yellow here means red above 200, green above 150 and blue below 110; other pixels are
    // background.
    auto yellow = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() > 200 && c.green() > 150 && c.blue() < 110;
    };
    // One flag per pixel, row by row, marks pixels already taken into a spot, so no spot is
    // counted twice.
    std::vector<char> seen(image.width() * image.height(), 0);
    int pips = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Each yellow pixel not yet taken starts a new spot. An explicit stack then marks the
            // whole spot before the scan moves on.
            if (seen[y * image.width() + x] || !yellow(x, y)) continue;
            ++pips;
            std::vector<QPoint> stack{{x, y}};
            seen[y * image.width() + x] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                // Only the four side neighbours are followed, so two yellow areas touching at a
                // corner alone count as two pips.
                for (QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!image.rect().contains(n) || seen[n.y() * image.width() + n.x()] ||
                        !yellow(n.x(), n.y()))
                        continue;
                    seen[n.y() * image.width() + n.x()] = 1;
                    stack.push_back(n);
                }
            }
        }
    return pips;
}

TEST(ProgramBitmaps, DieFacesShowOneToSixPips) {
    for (int face = 1; face <= 6; ++face)
        for (const QString suffix : {"", "@2x"}) {
            SCOPED_TRACE(face);
            const QImage image = load(QString::number(70 + face) + suffix);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(countPips(image), face);
            // Light top-left edge, black bottom-right edge, grey face.
            const int last = image.width() - 1;
            EXPECT_GT(QColor(image.pixel(last / 2, 0)).lightness(), 220);
            EXPECT_EQ(image.pixel(last / 2, last) & 0xFFFFFF, 0u);
            EXPECT_EQ(image.pixel(last, last / 2) & 0xFFFFFF, 0u);
        }
}

}  // namespace
