// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's directory and the files kept in it.
#include <gtest/gtest.h>

#include <string>

#include "services/Paths.h"

namespace {

TEST(Paths, BuiltFromTheProgramsDirectory) {
    struct Case {
        std::string program, dir;
    } cases[] = {{"/games/vestrel", "/games/"},
                 {"/vestrel", "/"},
                 {"vestrel", "./"},
                 {"/a b/c.d/vestrel", "/a b/c.d/"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(BuildPaths(c.program.c_str())) << c.program;
        EXPECT_EQ(std::string(ProgramDir), c.dir);
        EXPECT_EQ(std::string(IniPath), c.dir + "vestrel.ini");
        EXPECT_EQ(std::string(HelpPath), c.dir + "vestrel.hlp");
        EXPECT_EQ(std::string(RecordsPath), c.dir + "vtl_name.dat");
        EXPECT_EQ(std::string(HistoryPath), c.dir + "vestrel-history.csv");
    }
}

TEST(Paths, ADirectoryTooLongForThePathsIsRefused) {
    // The longest directory that still fits the longest file name,
    // "vestrel-history.csv" (19 bytes), after it.
    const std::string fits = "/" + std::string(PATH_WIDTH - 1 - 19 - 2, 'd') + "/";
    ASSERT_TRUE(BuildPaths((fits + "vestrel").c_str()));
    EXPECT_EQ(std::string(HistoryPath).size(), static_cast<size_t>(PATH_WIDTH - 1));
    const std::string tooLong = "/" + std::string(PATH_WIDTH - 1 - 19 - 1, 'd') + "/";
    EXPECT_FALSE(BuildPaths((tooLong + "vestrel").c_str()));
    EXPECT_STREQ(ProgramDir, "");
    EXPECT_STREQ(IniPath, "");
    EXPECT_STREQ(HistoryPath, "");
    EXPECT_FALSE(BuildPaths((std::string(PATH_WIDTH + 10, 'x')).c_str()));
    EXPECT_FALSE(BuildPaths(nullptr));
}

// A second automatic play in a folder keeps its game under a name of its own.
TEST(Paths, TheSavedGamesNameCanBeSetForTheRun) {
    SetSavedGameName("vestrel.sav.autoplay-7");
    ASSERT_TRUE(BuildPaths("/games/vestrel"));
    EXPECT_EQ(std::string(SavedGamePath), "/games/vestrel.sav.autoplay-7");
    EXPECT_EQ(std::string(RecordsPath), "/games/vtl_name.dat");  // the records stay shared
    EXPECT_EQ(std::string(HistoryPath), "/games/vestrel-history.csv");  // and the history
    SetSavedGameName(nullptr);
    ASSERT_TRUE(BuildPaths("/games/vestrel"));
    EXPECT_EQ(std::string(SavedGamePath), "/games/vestrel.sav");
}

}  // namespace
