// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: its options, what is wrong with a wrong one, the usage;
// and the refusal to start without a display.
#include <gtest/gtest.h>

#include "shell/StartupOptions.h"

namespace {

StartupOptions Parse(std::initializer_list<const char*> args) {
    std::vector<const char*> argv{"vestrel"};
    argv.insert(argv.end(), args);
    return ParseStartupOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(StartupOptions, TheOptionsAreRead) {
    StartupOptions o = Parse({"--screenshot", "out.png", "--seed", "42"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    ASSERT_TRUE(o.screenshotFile);
    EXPECT_EQ(*o.screenshotFile, "out.png");
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_FALSE(o.help);
    o = Parse({"--seed=4294967295", "--screenshot=a b.png"});
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.screenshotFile, "a b.png");
    EXPECT_EQ(Parse({"--zoom", "1.5"}).zoomPercent, 150);
    EXPECT_EQ(Parse({"--zoom=3", "--screenshot", "z.png"}).zoomPercent, 300);
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    o = Parse({});
    EXPECT_TRUE(o.error.empty());
    EXPECT_FALSE(o.screenshotFile);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.zoomPercent);
}

TEST(StartupOptions, AWrongCommandLineSaysWhatIsWrong) {
    struct Case {
        std::initializer_list<const char*> args;
        const char* error;
    } cases[] = {
        {{"-x"}, "unknown option -x"},
        {{"--autoplya"}, "unknown option --autoplya"},
        {{"--seed=1", "whatever"}, "unexpected argument whatever"},
        {{"--seed"}, "--seed needs a value N"},
        {{"--screenshot"}, "--screenshot needs a value FILE"},
        {{"--seed", "abc"}, "--seed: \"abc\" is not a valid N"},
        {{"--seed", "-1"}, "--seed: \"-1\" is not a valid N"},
        {{"--seed", "12x"}, "--seed: \"12x\" is not a valid N"},
        {{"--seed", "4294967296"}, "--seed: \"4294967296\" is not a valid N"},
        {{"--seed="}, "--seed: \"\" is not a valid N"},
        {{"--screenshot="}, "--screenshot: \"\" is not a valid FILE"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--zoom", "2.5"}, "--zoom: \"2.5\" is not a valid Z"},
        {{"--zoom=200"}, "--zoom: \"200\" is not a valid Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.args).error, c.error) << *c.args.begin();
}

TEST(StartupOptions, TheUsageNamesEveryOption) {
    const std::string usage = StartupUsage();
    for (const char* line : {"  --help ", "  --version ", "  --seed N ", "  --screenshot FILE ", "  --zoom Z "})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    EXPECT_EQ(usage.back(), '\n');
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
    const std::string unopened = DisplayNotOpenedReason(":4711");
    EXPECT_NE(unopened.find(":4711"), std::string::npos);
    EXPECT_NE(unopened.find("xvfb-run"), std::string::npos);
    EXPECT_EQ(unopened.find('\n'), std::string::npos);
}

}  // namespace
