// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlace.h"

#include <cstdlib>

#include "Settings.h"
#include "platform/Profile.h"

namespace {

// Reads text rather than a number, so a missing key or empty value is told from a real 0: strtol
// must use the whole text (e.g. "12px" fails at 'p'), and values beyond ±100000 are refused.
bool ReadNumber(const char* iniPath, const char* key, int& value) {
    char text[16];
    GetPrivateProfileString(SETTINGS_SECTION, key, "", text, sizeof text, iniPath);
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < -100000 || number > 100000) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

bool ReadWindowCorner(const char* iniPath, WindowCorner& corner) {
    // A copy, so the caller's corner changes only when both keys read.
    WindowCorner read{};
    if (!ReadNumber(iniPath, KEY_WINDOW_LEFT, read.x) || !ReadNumber(iniPath, KEY_WINDOW_TOP, read.y))
        return false;
    corner = read;
    return true;
}

bool WriteWindowCorner(const char* iniPath, WindowCorner corner) {
    return WriteSettingInt(iniPath, KEY_WINDOW_LEFT, corner.x) &&
           WriteSettingInt(iniPath, KEY_WINDOW_TOP, corner.y);
}
