// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where new windows open: dialogs centred over their owner, the help beside
// it, and neither past the edge of the screen.
#include <gtest/gtest.h>

#include "platform/internal/WindowPlaces.h"

namespace {

const QRect SCREEN(0, 0, 1920, 1080);

struct Case {
    const char* what;
    QRect owner;
    QSize size;
    QRect centred;
    QRect beside;
};

const Case CASES[] = {
    {"owner in the middle", {640, 300, 640, 480}, {300, 200}, {810, 440, 300, 200}, {1280, 300, 300, 200}},
    {"owner at the right edge: the help goes left",
     {1280, 100, 640, 480},
     {500, 400},
     {1350, 140, 500, 400},
     {780, 100, 500, 400}},
    {"owner partly off the left and top",
     {-400, -100, 640, 480},
     {400, 300},
     {0, 0, 400, 300},
     {240, 0, 400, 300}},
    {"owner past the bottom right",
     {1700, 900, 640, 480},
     {300, 200},
     {1620, 880, 300, 200},
     {1400, 880, 300, 200}},
    {"no room either side: kept inside the screen",
     {100, 0, 1720, 1080},
     {780, 580},
     {570, 250, 780, 580},
     {1140, 0, 780, 580}},
};

TEST(WindowPlaces, CentredAndBesideStayOnTheScreen) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CentredOver(c.owner, c.size, SCREEN), c.centred);
        EXPECT_EQ(Beside(c.owner, c.size, SCREEN), c.beside);
        EXPECT_TRUE(SCREEN.contains(Beside(c.owner, c.size, SCREEN)));
    }
}

TEST(WindowPlaces, TheHelpIsMadeToFitWithItsFrame) {
    const QSize frame(2, 26);
    // Room to the right: its own size.
    EXPECT_EQ(FittedBeside({0, 0, 640, 480}, {780, 580}, frame, SCREEN), QRect(640, 0, 780, 580));
    // At 200 % on this screen: 1560 x 1160 with a frame, only the height is cut.
    EXPECT_EQ(FittedBeside({0, 0, 1264, 950}, {1560, 1160}, frame, SCREEN), QRect(358, 0, 1560, 1054));
    // Wider and taller than the screen: the whole frame still on it.
    const QRect huge = FittedBeside({0, 0, 1264, 950}, {2340, 1740}, frame, SCREEN);
    EXPECT_EQ(huge, QRect(0, 0, 1918, 1054));
    EXPECT_TRUE(SCREEN.contains(QRect(huge.topLeft(), huge.size() + frame)));
}

TEST(WindowPlaces, ABoxLargerThanTheScreenKeepsItsCornerOnIt) {
    EXPECT_EQ(KeptInside({-50, -50, 3000, 2000}, SCREEN).topLeft(), QPoint(0, 0));
}

}  // namespace
