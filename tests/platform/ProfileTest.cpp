// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private profile files: reading with defaults and letter case ignored, and
// writes that change one key and keep the rest of the file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Profile.h"

namespace {

// path names test.ini in a fresh temporary directory and is not created until a test writes it.
class ProfileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path = (dir.path() + "/test.ini").toStdString();

    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ProfileTest, MissingFileAndMissingKeyGiveTheDefault) {
    char buffer[16];
    // With no file, the default is copied and its length returned: 12 for starship.vtl.
    EXPECT_EQ(
        GetPrivateProfileString("VESTREL", "cardset", "starship.vtl", buffer, sizeof buffer, path.c_str()),
        12);
    EXPECT_STREQ(buffer, "starship.vtl");
    EXPECT_EQ(GetPrivateProfileInt("VESTREL", "level", 7, path.c_str()), 7);
    Write("[VESTREL]\nlevel=2\n");
    // With a file present, a missing key and a missing section both still give the default.
    EXPECT_EQ(GetPrivateProfileInt("VESTREL", "motive", 0, path.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileInt("OTHER", "level", 9, path.c_str()), 9);
}

TEST_F(ProfileTest, SectionsAndKeysIgnoreLetterCase) {
    // The section and key differ in case from the lookup, the spaces around key and value and the
    // trailing \r are trimmed, and the same key in [other] is not taken.
    Write("; settings\n[Vestrel]\n  PlName1 = Ada Lovelace \r\n[other]\nplname1=Nobody\n");
    char buffer[16];
    GetPrivateProfileString("VESTREL", "plname1", "Human", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "Ada Lovelace");
}

TEST_F(ProfileTest, LongValuesAreCutToTheBuffer) {
    Write("[VESTREL]\ncardset=abcdefghijklmnopq.vtl\nname=\xC3\xA9\xC3\xA9\xC3\xA9\n");
    char buffer[13];
    // 13 bytes leave 12 for text plus the NUL, so the 21-byte value is cut to its first 12 bytes
    // and 12 is returned.
    EXPECT_EQ(GetPrivateProfileString("VESTREL", "cardset", "", buffer, sizeof buffer, path.c_str()), 12);
    EXPECT_STREQ(buffer, "abcdefghijkl");
    // Never half a UTF-8 character: 5 bytes of room hold two of the three.
    char small[6];
    // Six bytes leave 5 for text. Two 2-byte characters take 4, and the third would need 6, so it
    // is dropped and 4 is returned.
    EXPECT_EQ(GetPrivateProfileString("VESTREL", "name", "", small, sizeof small, path.c_str()), 4);
    EXPECT_STREQ(small, "\xC3\xA9\xC3\xA9");
}

TEST_F(ProfileTest, NumbersAreReadFromTheStartOfTheValue) {
    // Reading starts at the value's beginning: leading spaces are skipped and digits are read up
    // to the first non-digit. No digits gives the default 99, and a number past the int range
    // gives 2147483647.
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"34", 34}, {"-3", -3}, {" 5 ", 5}, {"2abc", 2}, {"abc", 99}, {"", 99}, {"99999999999", 2147483647}};
    for (const Case& c : cases) {
        Write(std::string("[VESTREL]\nkey=") + c.value + "\n");
        EXPECT_EQ(GetPrivateProfileInt("VESTREL", "key", 99, path.c_str()), c.expected) << c.value;
    }
}

TEST_F(ProfileTest, AWriteChangesOneKeyInPlaceAndKeepsTheRest) {
    // CRLF endings, a comment, an uppercase LEVEL and a blank line before [other] check that a
    // write keeps everything except the one changed line.
    Write("; my settings\r\n[VESTREL]\r\ncardset=starship.vtl\r\nLEVEL=1\r\n\r\n[other]\r\nx=1\r\n");
    ASSERT_TRUE(WritePrivateProfileString("vestrel", "level", "2", path.c_str()));
    // The line is rewritten in place with the key spelled as passed (level) and the file's CRLF
    // ending. The section header keeps its own case.
    EXPECT_EQ(Read(),
              "; my settings\r\n[VESTREL]\r\ncardset=starship.vtl\r\nlevel=2\r\n\r\n[other]\r\nx=1\r\n");
    // A new key goes after the section's last key, before the blank line that separates it from
    // [other], not at the end of the file.
    ASSERT_TRUE(WritePrivateProfileString("VESTREL", "motive", "1", path.c_str()));
    EXPECT_EQ(
        Read(),
        "; my "
        "settings\r\n[VESTREL]\r\ncardset=starship.vtl\r\nlevel=2\r\nmotive=1\r\n\r\n[other]\r\nx=1\r\n");
}

TEST_F(ProfileTest, AWriteCreatesTheFileAndTheSection) {
    ASSERT_TRUE(WritePrivateProfileString("VESTREL", "plcolor", "33", path.c_str()));
    // A new file gets the section header and the key with plain \n endings.
    EXPECT_EQ(Read(), "[VESTREL]\nplcolor=33\n");
    EXPECT_EQ(GetPrivateProfileInt("VESTREL", "plcolor", 31, path.c_str()), 33);
}

TEST_F(ProfileTest, AWriteIntoAMissingDirectoryFails) {
    const std::string bad = (dir.path() + "/no/such/dir/x.ini").toStdString();
    // The parent directories are not created, so the write fails.
    EXPECT_FALSE(WritePrivateProfileString("VESTREL", "level", "1", bad.c_str()));
}

TEST_F(ProfileTest, AFileTooLargeToReadIsNeverRewritten) {
    // Over 1 MB is no settings file of ours: it reads as empty, and a write
    // must not replace it with the one key written.
    const std::string big = "[VESTREL]\nlevel=1\n" + std::string(1 << 20, ';') + "\n";
    Write(big);
    EXPECT_EQ(GetPrivateProfileInt("VESTREL", "level", 7, path.c_str()), 7);
    // Both setting and removing (a null value) must fail, because either would rewrite the file
    // from an empty read and lose its contents.
    EXPECT_FALSE(WritePrivateProfileString("VESTREL", "level", "2", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("VESTREL", "level", nullptr, path.c_str()));
    // The bytes are unchanged after both refused writes.
    EXPECT_EQ(Read(), big);
}

}  // namespace
