// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card-set name is a bare file name; the screens module follows the
// motives setting.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "ZipFixture.h"
#include "modules/ModuleLoading.h"
#include "platform/Testing.h"

namespace {

TEST(ModuleLoading, OnlyBareNamesAreCardSetNames) {
    struct Case {
        const char* name;
        bool bare;
    } cases[] = {{"starship.vtl", true}, {"a.b.vtl", true},    {"../starship.vtl", false},
                 {"x/y.vtl", false},     {"c:\\x.vtl", false}, {"..", false},
                 {"a..vtl", false},      {"", false},          {nullptr, false},
                 {"/etc/passwd", false}};
    for (const Case& c : cases) EXPECT_EQ(IsBareModuleName(c.name), c.bare) << (c.name ? c.name : "(null)");
}

TEST(ModuleLoading, CardSetAndScreensComeFromTheProgramDirectory) {
    QTemporaryDir dir;
    SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
    ASSERT_TRUE(WriteCardSetFixture(dir.path() + "/cards.vtl"));
    ASSERT_TRUE(WriteZip(dir.path() + "/vtl_mot.dll", {{"2003.json", "{}"}}));
    const std::string programDir = (dir.path() + "/").toStdString();

    HINSTANCE cards = LoadCardSetModule("cards.vtl");
    EXPECT_TRUE(IsModuleHandle(cards));
    ReleaseModule(cards);
    EXPECT_EQ(cards, nullptr);
    HINSTANCE escaped =
        LoadCardSetModule(("../" + dir.path().section('/', -1) + "/cards.vtl").toUtf8().constData());
    EXPECT_FALSE(IsModuleHandle(escaped));
    ReleaseModule(escaped);

    HINSTANCE motives = LoadScreensModule(programDir.c_str(), true);
    EXPECT_TRUE(IsModuleHandle(motives));
    char name[1024];
    GetModuleFileName(motives, name, sizeof name);
    EXPECT_EQ(std::string(name), programDir + "vtl_mot.dll");
    ReleaseModule(motives);
    HINSTANCE standard = LoadScreensModule(programDir.c_str(), false);
    EXPECT_FALSE(IsModuleHandle(standard));  // no vtl_std.dll there
    SetProgramFileNameForTesting("");
}

TEST(ModuleLoading, AFailureSaysWhatIsWrongWithTheFile) {
    QTemporaryDir dir;
    SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
    ASSERT_TRUE(WriteCardSetFixture(dir.path() + "/cards.vtl"));
    ASSERT_TRUE(WriteZip(dir.path() + "/names.vtl", {{"strings.txt", "910\tOnly a name\n"}}));
    QFile notZip(dir.path() + "/vtl_std.dll");
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("text, not an archive");
    notZip.close();
    std::map<std::string, QByteArray> noTile;  // every picture but the corridor tile
    for (int n = 1; n <= 27; ++n) noTile[std::to_string(n) + ".png"] = SolidPng(112, 160, Qt::gray);
    for (int n = 31; n <= 34; ++n) noTile[std::to_string(n) + ".png"] = SolidPng(16, 16, Qt::red);
    ASSERT_TRUE(WriteZip(dir.path() + "/notile.vtl", noTile));
    noTile.erase("31.png");
    noTile["SQUARE.png"] = SolidPng(16, 16, Qt::white);
    ASSERT_TRUE(WriteZip(dir.path() + "/nopiece.vtl", noTile));

    struct Case {
        const char* name;
        const char* problem;  // empty: it loads
    } cases[] = {
        {"cards.vtl", ""},
        {"CARDS.VTL", ""},
        {"missing.vtl", "no such file in the game's data folder"},
        {"../cards.vtl", "not a plain file name"},
        {"notile.vtl", "picture SQUARE is missing"},
        {"nopiece.vtl", "picture 31 is missing"},
    };
    for (const Case& c : cases) {
        std::string problem;
        HINSTANCE m = LoadCardSetModule(c.name, &problem);
        EXPECT_EQ(IsModuleHandle(m), !*c.problem) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        ReleaseModule(m);
    }
    // An archive of names alone has none of the pictures.
    std::string problem;
    EXPECT_FALSE(IsModuleHandle(LoadCardSetModule("names.vtl", &problem)));
    EXPECT_EQ(problem, "picture 1 is missing");
    const std::string programDir = (dir.path() + "/").toStdString();
    EXPECT_FALSE(IsModuleHandle(LoadScreensModule(programDir.c_str(), false, &problem)));
    EXPECT_EQ(problem, "not a screens archive");
    EXPECT_FALSE(IsModuleHandle(LoadScreensModule(programDir.c_str(), true, &problem)));
    EXPECT_EQ(problem, "no such file in the game's data folder");
    SetProgramFileNameForTesting("");
}

}  // namespace
