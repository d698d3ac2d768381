// The card-set name is a bare file name; the screens module follows the
// motives setting.
#include <gtest/gtest.h>

#include <QTemporaryDir>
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

}  // namespace
