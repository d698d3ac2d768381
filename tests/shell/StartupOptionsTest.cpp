// The tool options of the command line, and the refusal to start without a display.
#include <gtest/gtest.h>

#include "shell/StartupOptions.h"

namespace {

StartupOptions Parse(std::initializer_list<const char*> args) {
    std::vector<const char*> argv{"vestrel"};
    argv.insert(argv.end(), args);
    return ParseStartupOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(StartupOptions, ScreenshotAndSeedAreReadEverythingElseIgnored) {
    StartupOptions o = Parse({"-x", "--screenshot", "out.png", "--seed", "42", "whatever"});
    ASSERT_TRUE(o.screenshotFile);
    EXPECT_EQ(*o.screenshotFile, "out.png");
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_FALSE(Parse({}).screenshotFile);
    for (const char* bad : {"-1", "abc", "12x", "99999999999"})
        EXPECT_FALSE(Parse({"--seed", bad}).seed) << bad;
    EXPECT_FALSE(Parse({"--screenshot"}).screenshotFile);
}

TEST(StartupOptions, NoDisplayIsReportedUnlessAPlatformNeedsNone) {
    EXPECT_TRUE(NoDisplayReason(nullptr, nullptr, nullptr));
    EXPECT_TRUE(NoDisplayReason("", "", ""));
    EXPECT_TRUE(NoDisplayReason("xcb", nullptr, nullptr));
    EXPECT_FALSE(NoDisplayReason("offscreen", nullptr, nullptr));
    EXPECT_FALSE(NoDisplayReason(nullptr, ":99", nullptr));
    EXPECT_FALSE(NoDisplayReason(nullptr, nullptr, "wayland-0"));
    auto reason = NoDisplayReason(nullptr, nullptr, nullptr);
    EXPECT_NE(reason->find("xvfb-run"), std::string::npos);
    EXPECT_EQ(reason->find('\n'), std::string::npos);
}

}  // namespace
