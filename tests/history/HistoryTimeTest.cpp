// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time a game ended, in local time with its offset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "history/HistoryTime.h"

namespace {

// Sets TZ for the lifetime of the object. On destruction it puts back the earlier value, or unsets
// TZ if there was none. tzset makes the C time functions read the change each time.
struct TimeZone {
    explicit TimeZone(const char* zone) {
        // Copies the old value before setenv can replace the string that getenv pointed to.
        if (const char* was = std::getenv("TZ")) before = was, had = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (had)
            setenv("TZ", before.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string before;
    bool had = false;
};

TEST(HistoryTime, LocalTimeWithItsOffset) {
    // One fixed instant is shown in each zone.
    const std::time_t when = 1797512585;  // 2026-12-17 13:03:05 UTC
    struct Case {
        const char* zone;
        const char* stamp;
    } cases[] = {{"UTC0", "2026-12-17T13:03:05+00:00"},
                 {"CET-1", "2026-12-17T14:03:05+01:00"},
                 {"IST-5:30", "2026-12-17T18:33:05+05:30"},
                 {"EST5", "2026-12-17T08:03:05-05:00"}};
    // POSIX TZ strings give the offset west of UTC, so "CET-1" must print +01:00 and "EST5" must
    // print -05:00.
    for (const Case& c : cases) {
        const TimeZone zone(c.zone);
        EXPECT_EQ(HistoryTimeStamp(when), c.stamp) << c.zone;
    }
}

}  // namespace
