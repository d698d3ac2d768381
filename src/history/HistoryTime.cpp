// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HistoryTime.h"

#include <cstring>

std::string HistoryTimeStamp(std::time_t when) {
    std::tm local{};
    if (!localtime_r(&when, &local)) return {};
    char text[40];
    // strftime writes the offset as "+0100"; ISO 8601's extended form wants "+01:00".
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    if (length < 5) return {};
    std::string stamp(text, length);
    stamp.insert(stamp.size() - 2, 1, ':');
    return stamp;
}
