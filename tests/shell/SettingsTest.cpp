// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The eleven settings: defaults, widths, and values out of their range.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "model/GameState.h"
#include "services/Settings.h"

namespace {

// Each test gets its own temporary directory, and SetUp resets the game state, so a read starts
// from the same state whatever an earlier test left in Game.
class SettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are built in declaration order, so dir already exists when its path is used here.
    std::string ini = (dir.path() + "/vestrel.ini").toStdString();
    void SetUp() override { ResetGameState(); }
    // The temporary stream truncates the file and closes it at the end of the statement, so each
    // call replaces the whole file, always under the [VESTREL] section, before ReadSettings opens
    // it.
    void Write(const std::string& body) { std::ofstream(ini) << "[VESTREL]\n" << body; }
};

TEST_F(SettingsTest, NoFileGivesEveryDefault) {
    // Nothing has been written to this path, so every key is missing and each setting takes its
    // default.
    ReadSettings(ini.c_str());
    EXPECT_STREQ(Game.CardSetFile, "starship.vtl");
    EXPECT_EQ(Game.PieceSetting, 31);
    EXPECT_EQ(Game.CharacterSetting, 0);
    EXPECT_EQ(Game.Level, 0);
    EXPECT_EQ(Game.UseMotives, 0);
    EXPECT_EQ(Game.ColorCoding, 1);
    EXPECT_EQ(Game.AutoRecord, 1);
    EXPECT_STREQ(Game.PlayerName, "Human");
    EXPECT_STREQ(Game.ComputerNames[1], "Inspector Rook");
    EXPECT_STREQ(Game.ComputerNames[2], "Sergeant Wren");
    EXPECT_STREQ(Game.ComputerNames[3], "Agent Kestrel");
}

TEST_F(SettingsTest, ValuesAreReadAndLongOnesCut) {
    Write(
        "cardset=abcdefghijklmnop.vtl\nplcolor=34\nplpiece=5\nlevel=2\nmotive=1\ncolcode=0\nautorec=0\n"
        "plname1=Ada\npcname2=A very long computer name\npcname3=\npcname4=Nine\n");
    ReadSettings(ini.c_str());
    EXPECT_STREQ(Game.CardSetFile, "abcdefghijklmnop.vtl");  // a card-set name is never cut
    EXPECT_EQ(Game.PieceSetting, 34);
    EXPECT_EQ(Game.CharacterSetting, 5);
    EXPECT_EQ(Game.Level, 2);
    EXPECT_EQ(Game.UseMotives, 1);
    EXPECT_EQ(Game.ColorCoding, 0);
    EXPECT_EQ(Game.AutoRecord, 0);
    EXPECT_STREQ(Game.PlayerName, "Ada");
    EXPECT_STREQ(Game.ComputerNames[1], "A very long com");  // 15 characters
    EXPECT_STREQ(Game.ComputerNames[2], "");                 // present but empty: taken as read
    EXPECT_STREQ(Game.ComputerNames[3], "Nine");
}

TEST_F(SettingsTest, OutOfRangeNumbersFallBackToTheirDefaults) {
    struct Case {
        const char* key;
        const char* value;
        // A pointer to an int16_t member of GameState lets one loop check a different field for
        // each case.
        int16_t GameState::*field;
        int16_t expected;
    } cases[] = {
        {"level", "5", &GameState::Level, 0},
        {"level", "-1", &GameState::Level, 0},
        {"level", "Expert", &GameState::Level, 0},
        {"plcolor", "40", &GameState::PieceSetting, 31},
        {"plcolor", "30", &GameState::PieceSetting, 31},
        {"plcolor", "red", &GameState::PieceSetting, 31},
        {"plpiece", "-3", &GameState::CharacterSetting, 0},
        {"plpiece", "6", &GameState::CharacterSetting, 0},
        {"plpiece", "70000", &GameState::CharacterSetting, 0},
        {"motive", "2", &GameState::UseMotives, 1},
        {"motive", "yes", &GameState::UseMotives, 0},
        {"colcode", "no", &GameState::ColorCoding, 1},
        {"autorec", "-1", &GameState::AutoRecord, 1},
    };
    // Each pass rewrites the file with a single key, and Game is not reset between passes, so
    // every expected value must come from that key's own handling.
    for (const Case& c : cases) {
        Write(std::string(c.key) + "=" + c.value + "\n");
        ReadSettings(ini.c_str());
        // Only the field named by the case is compared; the other settings are not checked here.
        EXPECT_EQ(Game.*(c.field), c.expected) << c.key << "=" << c.value;
    }
}

// An empty card-set name, or one too long for any file, means the default
// card set; the longest name a directory can hold is kept whole.
TEST_F(SettingsTest, CardSetNamesEmptyOrTooLongMeanTheDefault) {
    // 251 letters plus ".vtl" make 255 bytes, while the 256-letter case below makes 260 and falls
    // back to the default.
    const std::string longest = std::string(251, 'y') + ".vtl";  // 255 bytes
    struct {
        std::string saved, read;
    } const cases[] = {{"", "starship.vtl"},
                       {"   ", "starship.vtl"},
                       {std::string(256, 'x') + ".vtl", "starship.vtl"},
                       {longest, longest}};
    for (const auto& c : cases) {
        Write("cardset=" + c.saved + "\n");
        ReadSettings(ini.c_str());
        EXPECT_EQ(std::string(Game.CardSetFile), c.read) << c.saved;
    }
}

// The file already holds level=1, so reading 2 shows the write changed the existing key.
TEST_F(SettingsTest, WritesGoToTheSameKeys) {
    Write("level=1\n");
    ASSERT_TRUE(WriteSettingInt(ini.c_str(), KEY_LEVEL, 2));
    ASSERT_TRUE(WriteSetting(ini.c_str(), KEY_PLNAME1, "Grace"));
    ReadSettings(ini.c_str());
    EXPECT_EQ(Game.Level, 2);
    EXPECT_STREQ(Game.PlayerName, "Grace");
}

}  // namespace
