// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card-set name is a bare file name; the screens module follows the
// motives setting; a card set comes from the game's data folder, else from
// the player's own card-set folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <string>

#include "ZipFixture.h"
#include "modules/ModuleLoading.h"
#include "platform/Testing.h"
#include "services/ModuleFolders.h"
#include "services/Paths.h"

namespace {

// IsBareModuleName accepts a name with inner dots such as "a.b.vtl", but refuses any slash or
// backslash, a drive prefix, ".." alone, a ".." run inside the name as in "a..vtl", the empty
// string and a null pointer.
TEST(ModuleLoading, OnlyBareNamesAreCardSetNames) {
    struct Case {
        const char* name;
        bool bare;
    } cases[] = {{"starship.vtl", true}, {"a.b.vtl", true},    {"../starship.vtl", false},
                 {"x/y.vtl", false},     {"c:\\x.vtl", false}, {"..", false},
                 {"a..vtl", false},      {"", false},          {nullptr, false},
                 {"/etc/passwd", false}};
    // The streamed label swaps a null name for "(null)", because streaming a null char pointer
    // into the failure message is undefined.
    for (const Case& c : cases) EXPECT_EQ(IsBareModuleName(c.name), c.bare) << (c.name ? c.name : "(null)");
}

// The temporary folder becomes the program directory, holding a card set and vtl_mot.dll but no
// vtl_std.dll, so only the motives screens can load from it.
TEST(ModuleLoading, CardSetAndScreensComeFromTheProgramDirectory) {
    QTemporaryDir dir;
    SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
    ASSERT_TRUE(WriteCardSetFixture(dir.path() + "/cards.vtl"));
    ASSERT_TRUE(WriteZip(dir.path() + "/vtl_mot.dll", {{"2003.json", "{}"}}));
    const std::string programDir = (dir.path() + "/").toStdString();

    // A bare name is looked up in the program directory; after ReleaseModule the test expects the
    // handle variable itself to read null.
    HINSTANCE cards = LoadCardSetModule("cards.vtl");
    EXPECT_TRUE(IsModuleHandle(cards));
    ReleaseModule(cards);
    EXPECT_EQ(cards, nullptr);
    // This name climbs out with ".." and comes back into the same folder by its last path
    // component, so it names an existing file; the refusal therefore rests on the name's shape,
    // not on a missing file.
    HINSTANCE escaped =
        LoadCardSetModule(("../" + dir.path().section('/', -1) + "/cards.vtl").toUtf8().constData());
    EXPECT_FALSE(IsModuleHandle(escaped));
    ReleaseModule(escaped);

    // The folder is passed with its trailing slash; with the flag true, the loaded file must be
    // exactly that folder plus "vtl_mot.dll".
    HINSTANCE motives = LoadScreensModule(programDir.c_str(), true);
    EXPECT_TRUE(IsModuleHandle(motives));
    char name[1024];
    GetModuleFileName(motives, name, sizeof name);
    EXPECT_EQ(std::string(name), programDir + "vtl_mot.dll");
    ReleaseModule(motives);
    HINSTANCE standard = LoadScreensModule(programDir.c_str(), false);
    EXPECT_FALSE(IsModuleHandle(standard));  // no vtl_std.dll there
    // An empty name undoes the override made at the start, so later tests are not pointed at a
    // deleted temporary folder.
    SetProgramFileNameForTesting("");
}

// The optional string receives one fixed sentence per failure; names.vtl holds only a strings
// table, and vtl_std.dll is plain text, not an archive.
TEST(ModuleLoading, AFailureSaysWhatIsWrongWithTheFile) {
    QTemporaryDir dir;
    SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
    ASSERT_TRUE(WriteCardSetFixture(dir.path() + "/cards.vtl"));
    ASSERT_TRUE(WriteZip(dir.path() + "/names.vtl", {{"strings.txt", "910\tOnly a name\n"}}));
    QFile notZip(dir.path() + "/vtl_std.dll");
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("text, not an archive");
    notZip.close();
    // Pictures 1 to 27 at 112x160 and 31 to 34 at 16x16 make notile.vtl, which lacks SQUARE;
    // erasing 31 and adding SQUARE then makes nopiece.vtl, which lacks only picture 31.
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
        // !*c.problem is true only for an empty expected problem; "CARDS.VTL" loading shows that
        // the lookup ignores letter case.
        EXPECT_EQ(IsModuleHandle(m), !*c.problem) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        ReleaseModule(m);
    }
    // An archive of names alone has none of the pictures.
    std::string problem;
    // Although names.vtl lacks every picture, only one, picture 1, is named in the report.
    EXPECT_FALSE(IsModuleHandle(LoadCardSetModule("names.vtl", &problem)));
    EXPECT_EQ(problem, "picture 1 is missing");
    const std::string programDir = (dir.path() + "/").toStdString();
    // The problem string from the previous call is reused and overwritten: the text vtl_std.dll
    // exists, so it fails as an archive, while the absent vtl_mot.dll fails as a missing file.
    EXPECT_FALSE(IsModuleHandle(LoadScreensModule(programDir.c_str(), false, &problem)));
    EXPECT_EQ(problem, "not a screens archive");
    EXPECT_FALSE(IsModuleHandle(LoadScreensModule(programDir.c_str(), true, &problem)));
    EXPECT_EQ(problem, "no such file in the game's data folder");
    SetProgramFileNameForTesting("");
}

// The game as it starts: its data folder holds the screens and one set,
// $XDG_DATA_HOME is a folder of the test's own.
class PlayerCardSets : public ::testing::Test {
protected:
    // data plays the game's data folder; xdgData stands in for $XDG_DATA_HOME, under which the
    // player's folder is expected at vestrel/cardsets.
    QTemporaryDir data, xdgData;
    QString own;  // the player's card-set folder

    void SetUp() override {
        // The variable must be set before the paths are built and the folders loaded, or the
        // player's folder would be taken from the real environment.
        ASSERT_EQ(setenv("XDG_DATA_HOME", xdgData.path().toUtf8().constData(), 1), 0);
        own = xdgData.path() + "/vestrel/cardsets";
        ASSERT_TRUE(QDir().mkpath(own));
        ASSERT_TRUE(WriteZip(data.path() + "/vtl_std.dll", {{"2003.json", "{}"}}));
        ASSERT_TRUE(WriteCardSetFixture(data.path() + "/shared.vtl"));
        // BuildPaths gets a program path inside data; the folders are loaded last, once both
        // folders and their files exist.
        ASSERT_TRUE(BuildPaths((data.path() + "/vestrel").toUtf8().constData()));
        LoadModulesFromGameFolders();
    }
    // Clearing the module folders and the variable keeps each test from inheriting the last one's
    // folders.
    void TearDown() override {
        SetModuleFolders({});
        unsetenv("XDG_DATA_HOME");
    }
    static std::string FileOf(HINSTANCE module) {
        char name[4096];
        GetModuleFileName(module, name, sizeof name);
        return name;
    }
    // canonicalFilePath resolves links so it can match the loaded module's name, and it gives an
    // empty string for a file that does not exist, so each expected file must be written before
    // the case table is built.
    static std::string Canonical(const QString& path) {
        return QFileInfo(path).canonicalFilePath().toStdString();
    }
};

TEST_F(PlayerCardSets, AreFoundAfterTheInstalledOnesAndRefusedWhenBroken) {
    EXPECT_EQ(PlayerCardSetFolder(), (own + "/").toStdString());
    ASSERT_TRUE(WriteCardSetFixture(own + "/mine.vtl"));
    // The player's Shared.vtl differs only in letter case from the installed shared.vtl; the cases
    // expect the installed file for both spellings, so the data folder wins.
    QFile junk(own + "/Shared.vtl");  // the installed set's name, in another letter case
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a zip archive");
    junk.close();
    // The copy is made after close, so junk.vtl gets the written bytes.
    ASSERT_TRUE(QFile::copy(own + "/Shared.vtl", own + "/junk.vtl"));
    std::map<std::string, QByteArray> noTile;
    for (int n = 1; n <= 27; ++n) noTile[std::to_string(n) + ".png"] = SolidPng(112, 160, Qt::gray);
    for (int n = 31; n <= 34; ++n) noTile[std::to_string(n) + ".png"] = SolidPng(16, 16, Qt::red);
    ASSERT_TRUE(WriteZip(own + "/notile.vtl", noTile));

    struct Case {
        const char* name;
        std::string file;     // the file loaded, empty when none
        std::string problem;  // empty when it loads
    } cases[] = {
        {"mine.vtl", Canonical(own + "/mine.vtl"), ""},
        {"shared.vtl", Canonical(data.path() + "/shared.vtl"), ""},
        {"Shared.vtl", Canonical(data.path() + "/shared.vtl"), ""},
        {"junk.vtl", "", "not a card-set archive"},
        {"notile.vtl", "", "picture SQUARE is missing"},
        {"missing.vtl", "", "no such file in the game's data folder or in " + (own + "/").toStdString()},
        {"../cardsets/mine.vtl", "", "not a plain file name"},
    };
    // The missing-file problem names the player's folder with its trailing slash, and
    // "../cardsets/mine.vtl" is refused even though it would reach mine.vtl from that folder.
    for (const Case& c : cases) {
        std::string problem;
        HINSTANCE m = LoadCardSetModule(c.name, &problem);
        EXPECT_EQ(IsModuleHandle(m), c.problem.empty()) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        // FileOf is only asked of a loaded module.
        if (IsModuleHandle(m)) EXPECT_EQ(FileOf(m), c.file) << c.name;
        ReleaseModule(m);
    }
    // One list, each name once: the installed set's spelling of a shared name.
    EXPECT_EQ(ListModuleFiles("*.vtl"),
              (std::vector<std::string>{"junk.vtl", "mine.vtl", "notile.vtl", "shared.vtl"}));
}

// Both screens archives are placed in the player's folder, yet the standard one must still come
// from the data folder and the motives one, absent there, must fail.
TEST_F(PlayerCardSets, NeverSupplyTheScreens) {
    for (const char* name : {"vtl_std.dll", "vtl_mot.dll"})
        ASSERT_TRUE(WriteZip(own + "/" + name, {{"2003.json", "{}"}}));
    std::string problem;
    HINSTANCE standard = LoadScreensModule(DataDir, false, &problem);
    ASSERT_TRUE(IsModuleHandle(standard));
    EXPECT_EQ(FileOf(standard), Canonical(data.path() + "/vtl_std.dll"));
    ReleaseModule(standard);
    HINSTANCE motives = LoadScreensModule(DataDir, true, &problem);
    EXPECT_FALSE(IsModuleHandle(motives));
    EXPECT_EQ(problem, "no such file in the game's data folder");
    // A bare name would have found the player's file: the screens are named
    // by their full name in the data folder for that reason.
    EXPECT_EQ(FindModuleFile("vtl_mot.dll"), Canonical(own + "/vtl_mot.dll"));
}

}  // namespace
