// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom: the factors of the command line, the setting, the first start's
// fit to the screen and which of them a run takes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "platform/Profile.h"
#include "services/Zoom.h"
#include "shell/StartZoom.h"

namespace {

TEST(Zoom, TheCommandLineNamesAFactor) {
    const struct {
        const char* text;
        std::optional<int> percent;
    } cases[] = {{"1", 100},
                 {"1.5", 150},
                 {"2", 200},
                 {"3", 300},
                 {"", std::nullopt},
                 {"4", std::nullopt},
                 {"1.50", std::nullopt},
                 {"200", std::nullopt},
                 {"2x", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ZoomPercentOfFactor(c.text), c.percent) << c.text;
}

TEST(Zoom, TheFirstStartTakesTheLargestZoomAtWhichTheNotesSheetFits) {
    const struct {
        int width, height, percent;
    } cases[] = {
        {800, 600, 100},                       // not even 100 % fits: 100 all the same
        {1014, 542, 100},                      // exactly the sheet
        {1520, 812, 100},                      // one pixel short of 150 % across
        {1521, 813, 150},  {1920, 1050, 150},  // a full-HD screen less a panel: 200 % is 2028 wide
        {2028, 1084, 200}, {2560, 1400, 200}, {3042, 1626, 300}, {3840, 1000, 150},  // the height decides
    };
    for (const auto& c : cases)
        EXPECT_EQ(FittingZoomPercent(c.width, c.height), c.percent) << c.width << " x " << c.height;
}

TEST(Zoom, TheSettingKeepsOnlyOneOfTheFourZooms) {
    QTemporaryDir dir;
    const std::string ini = (dir.path() + "/vestrel.ini").toStdString();
    EXPECT_EQ(ReadZoomSetting(ini.c_str()), std::nullopt);
    ASSERT_TRUE(WriteZoomSetting(ini.c_str(), 200));
    EXPECT_EQ(ReadZoomSetting(ini.c_str()), 200);
    EXPECT_FALSE(WriteZoomSetting(ini.c_str(), 250));
    EXPECT_EQ(ReadZoomSetting(ini.c_str()), 200);
    for (const char* bad : {"250", "2", "abc", "-100"}) {
        WritePrivateProfileString("VESTREL", "zoom", bad, ini.c_str());
        EXPECT_EQ(ReadZoomSetting(ini.c_str()), std::nullopt) << bad;
    }
}

TEST(Zoom, ARunTakesTheCommandLineThenTheSettingThenMeasuresTheScreen) {
    QTemporaryDir dir;
    const std::string ini = (dir.path() + "/vestrel.ini").toStdString();
    StartZoom z = ChooseStartZoom(std::nullopt, false, ini.c_str());
    EXPECT_EQ(z.percent, 100);
    EXPECT_TRUE(z.fitToScreen);  // nothing kept yet: the first start
    ASSERT_TRUE(WriteZoomSetting(ini.c_str(), 300));
    z = ChooseStartZoom(std::nullopt, false, ini.c_str());
    EXPECT_EQ(z.percent, 300);
    EXPECT_FALSE(z.fitToScreen);
    z = ChooseStartZoom(150, false, ini.c_str());
    EXPECT_EQ(z.percent, 150);
    // A screenshot or automatic play draws at 100 % unless told otherwise.
    z = ChooseStartZoom(std::nullopt, true, ini.c_str());
    EXPECT_EQ(z.percent, 100);
    EXPECT_FALSE(z.fitToScreen);
    EXPECT_EQ(ChooseStartZoom(200, true, ini.c_str()).percent, 200);
}

TEST(Zoom, TheScaleFactorIsTheZoomTimesTheEnvironments) {
    EXPECT_EQ(ScaleFactorText(150, 1), "1.5");
    EXPECT_EQ(ScaleFactorText(200, 1), "2");
    EXPECT_EQ(ScaleFactorText(300, 0), "3");  // no factor of its own
    EXPECT_EQ(ScaleFactorText(200, 1.25), "2.5");
}

}  // namespace
