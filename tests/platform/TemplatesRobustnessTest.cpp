// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile dialog templates are refused with a reason, never read past their
// limits (the first case is a fuzz finding: a number too large for any
// integer was cast before it was compared).
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "platform/internal/DialogTemplate.h"

namespace {

TEST(TemplatesRobustness, NumbersOutsideTheirRangeAreRefusedBeforeAnyCast) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"x": 107, "y": 7399999999999999999999999999999999999999999999999999999999999999999999,
             "cx": 107, "cy": 50})",
         "y out of range"},
        {R"({"x": 0, "y": 0, "cx": -1e300, "cy": 50})", "cx out of range"},
        {R"({"x": 0, "y": 0, "cx": 10.5, "cy": 50})", "cx must be a whole number"},
        {R"({"x": 0, "y": 0, "cx": 10, "cy": 10, "style": 1e40})", "style out of range"},
        {R"({"x": 0, "y": 0, "cx": 10, "cy": 10, "font": {"points": 1e19}})", "points out of range"},
        {R"({"x": 0, "y": 0, "cx": 10, "cy": 10,
             "controls": [{"type": "LTEXT", "id": 1e30, "x": 0, "y": 0, "cx": 1, "cy": 1}]})",
         "id out of range"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseDialogTemplate(QByteArray(c.json), &error).has_value()) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

}  // namespace
