// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "services/BoardPixels.h"

namespace {

TEST(SquareOfPointTest, MarginAndOffBoardPoints) {
    struct {
        int x, y;
        Square square;
    } const cases[] = {{0, 0, {0, 0}},     {7, 5, {0, 0}},       {8, 16, {0, 1}},   {631, 383, {38, 23}},
                       {632, 0, {39, 0}}, {100, 400, {5, 25}}, {-5, -5, {0, 0}}, {99999, 99999, {1000, 1000}}};
    for (const auto& c : cases) EXPECT_EQ(SquareOfPoint(c.x, c.y), c.square) << c.x << "," << c.y;
}

}  // namespace
