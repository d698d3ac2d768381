// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Module files: looked up in the program's directory only, read as zip
// archives of strings, PNG bitmaps and templates; damaged files are refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <string>

#include "ZipFixture.h"
#include "platform/Gdi.h"
#include "platform/Modules.h"
#include "platform/Testing.h"

namespace {

// Each test makes its own temporary folder the program directory where LoadLibrary looks; TearDown
// clears the name again.
class ModuleFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString()); }
    void TearDown() override { SetProgramFileNameForTesting(""); }
    QString In(const char* name) { return dir.path() + "/" + name; }
};

TEST_F(ModuleFileTest, LoadsByBareNameFromTheProgramDirectory) {
    ASSERT_TRUE(WriteCardSetFixture(In("cards.vtl")));
    HINSTANCE m = LoadLibrary("cards.vtl");
    ASSERT_TRUE(IsModuleHandle(m));
    char buffer[32];
    // LoadString returns the number of characters copied, not counting the terminator: 9 for "The
    // Tests".
    EXPECT_EQ(LoadString(m, 900, buffer, sizeof buffer), 9);
    EXPECT_STREQ(buffer, "The Tests");
    EXPECT_EQ(LoadString(m, 936, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Card 26");
    // An id with no string returns 0 and still leaves an empty string in the buffer.
    EXPECT_EQ(LoadString(m, 901, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // The same file twice is the same module, counted.
    EXPECT_EQ(LoadLibrary("cards.vtl"), m);
    // Two loads need two frees; the third fails because the module is already gone.
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_FALSE(FreeLibrary(m));
}

TEST_F(ModuleFileTest, AcceptsAPathIntoTheProgramDirectoryOnly) {
    ASSERT_TRUE(WriteCardSetFixture(In("cards.vtl")));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(WriteCardSetFixture(elsewhere.path() + "/other.vtl"));
    // A full path is accepted when it leads into the program directory.
    HINSTANCE m = LoadLibrary((In("cards.vtl")).toUtf8().constData());
    EXPECT_TRUE(IsModuleHandle(m));
    FreeLibrary(m);
    const std::string outside = (elsewhere.path() + "/other.vtl").toStdString();
    // This path starts with the program directory but climbs out with .. into the other folder, so
    // it must be judged by where it really leads.
    const std::string upward =
        (dir.path() + "/../" + QFileInfo(elsewhere.path()).fileName() + "/other.vtl").toStdString();
    for (const std::string& name :
         {outside, upward, std::string("../other.vtl"), std::string("sub\\cards.vtl"), std::string(".."),
          std::string(""), std::string("missing.vtl")}) {
        // Every refused name, including an empty one, .., a backslash subpath and a missing file,
        // returns ERROR_FILE_NOT_FOUND cast to a handle, never a module.
        HINSTANCE bad = LoadLibrary(name.c_str());
        EXPECT_FALSE(IsModuleHandle(bad)) << name;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(bad), ERROR_FILE_NOT_FOUND) << name;
    }
}

TEST_F(ModuleFileTest, ANameIsFoundWhateverItsLetterCase) {
    ASSERT_TRUE(WriteCardSetFixture(In("Carnival.VTL")));
    ASSERT_TRUE(WriteCardSetFixture(In("starship.vtl")));
    for (const char* name : {"carnival.vtl", "CARNIVAL.VTL", "Carnival.VTL"}) {
        HINSTANCE m = LoadLibrary(name);
        ASSERT_TRUE(IsModuleHandle(m)) << name;
        char file[1024];
        GetModuleFileName(m, file, sizeof file);
        // GetModuleFileName reports the spelling on disk, whatever spelling was asked for.
        EXPECT_EQ(std::string(file), In("Carnival.VTL").toStdString()) << name;
        FreeLibrary(m);
    }
    // The exact name wins over another spelling of it.
    ASSERT_TRUE(WriteCardSetFixture(In("STARSHIP.VTL")));
    HINSTANCE m = LoadLibrary("starship.vtl");
    char file[1024];
    GetModuleFileName(m, file, sizeof file);
    // With starship.vtl and STARSHIP.VTL both present, the exact spelling is chosen.
    EXPECT_EQ(std::string(file), In("starship.vtl").toStdString());
    FreeLibrary(m);
    // Letter case is ignored but the rest of the name must match: a shortened extension finds
    // nothing.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(LoadLibrary("carnival.vt")), ERROR_FILE_NOT_FOUND);
}

TEST_F(ModuleFileTest, ADamagedFileIsRefused) {
    QFile junk(In("junk.vtl"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The bytes begin like an archive but nothing valid follows, so the load fails with
    // ERROR_BAD_FORMAT rather than not found.
    junk.write("PK\x03\x04 this is not really a zip archive");
    junk.close();
    HINSTANCE m = LoadLibrary("junk.vtl");
    EXPECT_FALSE(IsModuleHandle(m));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(m), ERROR_BAD_FORMAT);
}

TEST_F(ModuleFileTest, BitmapsAreDecodedOnceAndCarryTheirTwiceSizePicture) {
    ASSERT_TRUE(WriteZip(In("pics.vtl"), {{"SQUARE.png", SolidPng(16, 16, Qt::red)},
                                          {"square@2x.png", SolidPng(32, 32, Qt::blue)},
                                          {"19.png", SolidPng(112, 160, Qt::green)},
                                          {"20@2x.png", SolidPng(31, 31, Qt::green)},
                                          {"bad.png", QByteArray("not a png")}}));
    HINSTANCE m = LoadLibrary("pics.vtl");
    ASSERT_TRUE(IsModuleHandle(m));
    HBITMAP square = LoadBitmap(m, "Square");
    ASSERT_NE(square, nullptr);
    // Names ignore case and repeated loads return the same handle, so the one bitmap is shared.
    EXPECT_EQ(LoadBitmap(m, "SQUARE"), square);
    BITMAP bm{};
    ASSERT_EQ(GetObject(square, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 16);
    // DeleteObject succeeds on the shared bitmap, yet the later loads in this test still work.
    EXPECT_TRUE(DeleteObject(square));  // shared: still usable afterwards
    // A numeric resource id finds the file named by its digits, here 19.png.
    ASSERT_EQ(GetObject(LoadBitmap(m, MAKEINTRESOURCE(19)), sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 112);
    EXPECT_EQ(LoadBitmap(m, 20), nullptr);  // only an odd-sized twice picture: nothing usable
    EXPECT_EQ(LoadBitmap(m, "BAD"), nullptr);
    // No file for 21 exists, so the load returns null.
    EXPECT_EQ(LoadBitmap(m, 21), nullptr);
    FreeLibrary(m);
}

TEST_F(ModuleFileTest, TemplatesAreFoundLoadedAndLocked) {
    ASSERT_TRUE(WriteZip(In("screens.dll"), {{"2005.json", QByteArray("{\"x\":0}")}}));
    HINSTANCE m = LoadLibrary("screens.dll");
    ASSERT_TRUE(IsModuleHandle(m));
    // 2005.json is found only as a dialog template; another id or another resource type gives
    // null.
    HRSRC found = FindResource(m, MAKEINTRESOURCE(2005), RT_DIALOG);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(FindResource(m, 2006, RT_DIALOG), nullptr);
    EXPECT_EQ(FindResource(m, 2005, RT_BITMAP), nullptr);
    // The size is the 7 bytes of the JSON text, without a terminator, yet the locked text compares
    // as a terminated C string.
    EXPECT_EQ(SizeofResource(m, found), 7u);
    HGLOBAL data = LoadResource(m, found);
    const char* text = static_cast<const char*>(LockResource(data));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "{\"x\":0}");
    EXPECT_TRUE(UnlockResource(data));
    EXPECT_TRUE(FreeResource(data));
    // Once freed, the handle no longer locks.
    EXPECT_EQ(LockResource(data), nullptr);
    FreeLibrary(m);
}

TEST_F(ModuleFileTest, ProgramFileNameComesFromTheProgram) {
    char buffer[1024];
    // The returned count is the length of the name, used here to build the string.
    int n = GetModuleFileName(GetProgramInstance(), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n), (dir.path() + "/vestrel").toStdString());
    char tiny[5];
    // With room for five bytes, four characters and the terminator are copied and 4 is returned.
    EXPECT_EQ(GetModuleFileName(GetProgramInstance(), tiny, sizeof tiny), 4);
}

TEST(StringTable, LinesWithoutANumberAndATabAreSkipped) {
    QTemporaryDir dir;
    SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
    // Only a number, a tab and nonempty text make an entry: the comment, the line without a tab,
    // the non-numeric id, the id too big and the empty text are all skipped, a repeated id keeps
    // its last line, and tabs after the first belong to the text.
    const QByteArray strings(
        "\xEF\xBB\xBF# comment\r\n910\tCaptain Vale\r\n\n911 no tab\nx12\tbad id\n"
        "99999\ttoo big\n912\t\n910\tCaptain Vale Jr\n913\tTabs\tinside\n");
    ASSERT_TRUE(WriteZip(dir.path() + "/s.vtl", {{"strings.txt", strings}}));
    HINSTANCE m = LoadLibrary("s.vtl");
    ASSERT_TRUE(IsModuleHandle(m));
    char buffer[32];
    LoadString(m, 910, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Captain Vale Jr");
    EXPECT_EQ(LoadString(m, 911, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadString(m, 912, buffer, sizeof buffer), 0);
    LoadString(m, 913, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Tabs\tinside");
    char small[5];
    // A five-byte buffer takes four bytes and the terminator, and 4 is returned.
    EXPECT_EQ(LoadString(m, 913, small, sizeof small), 4);
    EXPECT_STREQ(small, "Tabs");
    FreeLibrary(m);
    SetProgramFileNameForTesting("");
}

TEST_F(ModuleFileTest, AnArchiveBeyondTheLimitsIsRefusedWhole) {
    std::map<std::string, QByteArray> many;
    // i runs from 0 through 4000, giving 4001 entries.
    for (int i = 0; i <= 4000; ++i) many["x" + std::to_string(i) + ".txt"] = "x";
    ASSERT_TRUE(WriteZip(In("many.vtl"), many));
    // 17 MB of zeros pack into a few kilobytes: the size it unpacks to counts.
    ASSERT_TRUE(WriteZip(In("bomb.vtl"), {{"19.png", QByteArray(17 << 20, '\0')}}));
    // Either archive is refused whole with ERROR_BAD_FORMAT, not loaded in part.
    for (const char* name : {"many.vtl", "bomb.vtl"})
        EXPECT_EQ(reinterpret_cast<uintptr_t>(LoadLibrary(name)), ERROR_BAD_FORMAT) << name;
}

// Stray bytes are replaced one for one, and cutting a string to the buffer never splits a two-byte
// letter.
TEST_F(ModuleFileTest, StringsAreWholeUtf8CharactersCutToTheBuffer) {
    ASSERT_TRUE(
        WriteZip(In("s.vtl"), {{"strings.txt", QByteArray("910\tBad\xFF\xC3(name\n"
                                                          "911\t\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                                                          "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                                                          "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                                                          "\xC3\x84\xC3\x84\n")}}));
    HINSTANCE m = LoadLibrary("s.vtl");
    ASSERT_TRUE(IsModuleHandle(m));
    char name[32];
    LoadString(m, 910, name, sizeof name);
    EXPECT_STREQ(name, "Bad\xEF\xBF\xBD\xEF\xBF\xBD(name") << "each stray byte is one U+FFFD";
    // Seventeen 2-byte letters (34 bytes): fifteen fit in 31.
    EXPECT_EQ(LoadString(m, 911, name, sizeof name), 30);
    FreeLibrary(m);
}

}  // namespace
