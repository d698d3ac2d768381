// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: its options, Qt's options let through, what is wrong
// with a wrong one, the usage and the version; and the refusal to start
// without a display.
#include <gtest/gtest.h>

#include <sstream>

#include "VestrelVersion.h"
#include "shell/StartupOptions.h"

namespace {

// Tests the command-line reader ParseStartupOptions, the usage and version texts, and the check
// that refuses to start without a display, all through plain function calls with no window opened.
// Parse puts a program name in front as argv[0], so each case lists only the real arguments. Every
// test then reads the returned StartupOptions fields: an empty error string means the line was
// accepted, and an unset optional means the option was absent. NoDisplayReason takes a platform
// name and two display names, where null or empty means unset, and returns a reason only when no
// window could be opened.
StartupOptions Parse(std::initializer_list<const char*> args) {
    std::vector<const char*> argv{"vestrel"};
    argv.insert(argv.end(), args);
    return ParseStartupOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(StartupOptions, TheOptionsAreRead) {
    // Space-separated form: the word after an option is its value, and the seed comes back as an
    // unsigned number.
    StartupOptions o = Parse({"--screenshot", "out.png", "--seed", "42"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    ASSERT_TRUE(o.screenshotFile);
    EXPECT_EQ(*o.screenshotFile, "out.png");
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_FALSE(o.help);
    // The '=' form. 4294967295 is the largest seed accepted, since one more is rejected in the
    // error test below. A value containing a space stays whole because it arrives as a single argv
    // entry.
    o = Parse({"--seed=4294967295", "--screenshot=a b.png"});
    // Comparing the optional directly with a value also fails when it is unset, so no ASSERT is
    // needed first.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.screenshotFile, "a b.png");
    // The zoom is given as a factor but kept as a percent: 1.5 gives 150 and 3 gives 300.
    EXPECT_EQ(Parse({"--zoom", "1.5"}).zoomPercent, 150);
    EXPECT_EQ(Parse({"--zoom=3", "--screenshot", "z.png"}).zoomPercent, 300);
    EXPECT_EQ(Parse({"--lang", "pt_BR"}).language, "pt_BR");
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    EXPECT_TRUE(Parse({"-V"}).version);
    // Short options may be bundled after one dash, so -hV sets both flags.
    o = Parse({"-hV"});
    EXPECT_TRUE(o.help && o.version);
    // No arguments at all: nothing is set and nothing is wrong.
    o = Parse({});
    EXPECT_TRUE(o.error.empty());
    EXPECT_FALSE(o.screenshotFile);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.zoomPercent);
}

// Qt's standard options, in the forms Qt reads, are no error and their
// values are not taken for stray words; the platform and the display are
// kept, for the check that a window can be opened.
TEST(StartupOptions, QtsOwnOptionsAreLetThrough) {
    // Each row is one command line. A Qt option that takes a value consumes the next word, so
    // 'offscreen', 'Fusion' or ':1' must not come back as an unexpected argument.
    const std::initializer_list<const char*> cases[] = {
        {"-platform", "offscreen"},
        {"--platform", "offscreen"},
        {"-style", "Fusion"},
        {"-style=Fusion"},
        {"-stylesheet", "look.qss"},
        {"-reverse"},
        {"-display", ":1"},
        {"-geometry", "640x480+0+0"},
        {"-qwindowgeometry", "640x480"},
        {"-qwindowtitle", "Vestrel"},
        {"-plugin", "evdevmouse"},
        {"-widgetcount"},
        {"-platform", "offscreen", "--seed", "7", "-style", "Fusion"},
    };
    // Only the error is checked; the first word labels a failing case.
    for (const auto& args : cases) EXPECT_EQ(Parse(args).error, "") << *args.begin();
    // -platform appears twice, and only the later value is kept; -display lands in qtDisplay.
    const StartupOptions o =
        Parse({"-platform", "minimal", "--seed", "7", "-display", ":3", "-platform", "offscreen"});
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.qtPlatform, "offscreen");  // the last one, as Qt takes it
    EXPECT_EQ(o.qtDisplay, ":3");
    // Without -platform the field stays unset rather than holding a default name.
    EXPECT_FALSE(Parse({"--seed", "7"}).qtPlatform);
}

TEST(StartupOptions, AWrongCommandLineSaysWhatIsWrong) {
    // The error text names the first fault found. In a bundle, the first bad letter is reported
    // (-hx gives -x), and -seed with one dash fails at its first letter. An empty '=' value counts
    // as an invalid value, not a missing one. A later bad repeat fails even after a good one.
    struct Case {
        std::initializer_list<const char*> args;
        const char* error;
    } cases[] = {
        {{"-x"}, "unknown option -x"},
        {{"--autoplya"}, "unknown option --autoplya"},
        {{"--seed=1", "whatever"}, "unexpected argument whatever"},
        {{"-hx"}, "unknown option -x"},
        {{"-seed", "1"}, "unknown option -s"},  // one dash: short options
        {{"--seed"}, "missing value after '--seed'"},
        {{"--screenshot"}, "missing value after '--screenshot'"},
        {{"-platform"}, "missing value after '--platform'"},
        {{"--seed", "abc"}, "--seed: \"abc\" is not a valid N"},
        {{"--seed", "-1"}, "--seed: \"-1\" is not a valid N"},
        {{"--seed", "12x"}, "--seed: \"12x\" is not a valid N"},
        {{"--seed", "4294967296"}, "--seed: \"4294967296\" is not a valid N"},
        {{"--seed="}, "--seed: \"\" is not a valid N"},
        {{"--screenshot="}, "--screenshot: \"\" is not a valid FILE"},
        {{"--help=yes"}, "unexpected value after '--help'"},
        {{"--seed=1", "--seed=x"}, "--seed: \"x\" is not a valid N"},
        {{"--zoom", "2.5"}, "--zoom: \"2.5\" is not a valid Z"},
        {{"--zoom=200"}, "--zoom: \"200\" is not a valid Z"},
        {{"--lang", "../de"}, "--lang: \"../de\" is not a valid LANG"},  // it names a folder
    };
    // The texts are compared whole, so any change of wording must be made here too.
    for (const Case& c : cases) EXPECT_EQ(Parse(c.args).error, c.error) << *c.args.begin();
}

// Every option with its value, the short names, Qt's options and where to
// report bugs, in lines of at most 79 columns.
TEST(StartupOptions, TheUsageNamesEveryOptionInLinesOf79Columns) {
    const std::string usage = StartupUsage();
    for (const char* part :
         {"  -h, --help ", "  -V, --version ", "      --seed N ", "  --screenshot FILE ",
          "  --zoom Z ", "  --lang LANG ", "  --interrupt-at WHEN ", "-platform NAME"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    // Ending with a newline means getline reads no empty line after the last one.
    EXPECT_EQ(usage.back(), '\n');
    std::istringstream lines(usage);
    std::string line, last;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 79u) << line;
        last = line;
    }
    // rfind with position 0 only matches at the start, so this checks that the last line begins
    // with the prefix.
    EXPECT_EQ(last.rfind("Report bugs to ", 0), 0u) << last;
}

TEST(StartupOptions, TheVersionIsTheNameAndNumberThenCopyrightAndLicence) {
    std::istringstream lines(StartupVersion());
    std::string first, copyright, licence;
    std::getline(lines, first);
    std::getline(lines, copyright);
    std::getline(lines, licence);
    // The expected lines are built by joining string literals with the build's version macros.
    EXPECT_EQ(first, "Vestrel " VESTREL_VERSION);
    EXPECT_EQ(copyright, "Copyright (C) " VESTREL_RELEASE_YEAR " The Vestrel developers");
    EXPECT_EQ(licence.rfind("License GPLv3+: GNU GPL version 3 or later", 0), 0u) << licence;
}

TEST(StartupOptions, NoDisplayIsReportedUnlessAPlatformNeedsNone) {
    // No platform and no display, whether null or empty, gives a reason; so does a platform such
    // as xcb that needs a display.
    EXPECT_TRUE(NoDisplayReason(nullptr, nullptr, nullptr));
    EXPECT_TRUE(NoDisplayReason("", "", ""));
    EXPECT_TRUE(NoDisplayReason("xcb", nullptr, nullptr));
    // offscreen needs no display, and any display name on its own is enough.
    EXPECT_FALSE(NoDisplayReason("offscreen", nullptr, nullptr));
    EXPECT_FALSE(NoDisplayReason(nullptr, ":99", nullptr));
    EXPECT_FALSE(NoDisplayReason(nullptr, nullptr, "wayland-0"));
    // The reason must be a single line that mentions xvfb-run as a way to run without a screen.
    auto reason = NoDisplayReason(nullptr, nullptr, nullptr);
    EXPECT_NE(reason->find("xvfb-run"), std::string::npos);
    EXPECT_EQ(reason->find('\n'), std::string::npos);
    // The text for a display that failed to open names that display and also stays on one line.
    const std::string unopened = DisplayNotOpenedReason(":4711");
    EXPECT_NE(unopened.find(":4711"), std::string::npos);
    EXPECT_NE(unopened.find("xvfb-run"), std::string::npos);
    EXPECT_EQ(unopened.find('\n'), std::string::npos);
}

}  // namespace
