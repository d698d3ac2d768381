// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zoom.h"

#include <cstdio>

#include "Settings.h"
#include "platform/Profile.h"

bool IsZoomPercent(int percent) {
    for (int z : ZOOM_PERCENTS)
        if (z == percent) return true;
    return false;
}

std::optional<int> ZoomPercentOfFactor(const std::string& text) {
    // Matched index by index with ZOOM_PERCENTS; only these exact texts count, so "2.0" gives
    // nullopt.
    static const char* const factors[ZOOM_COUNT] = {"1", "1.5", "2", "3"};
    for (int i = 0; i < ZOOM_COUNT; ++i)
        if (text == factors[i]) return ZOOM_PERCENTS[i];
    return std::nullopt;
}

std::optional<int> ReadZoomSetting(const char* iniPath) {
    // A missing key reads as 0, which is none of the four, so it gives nullopt.
    const int percent = GetPrivateProfileInt(SETTINGS_SECTION, KEY_ZOOM, 0, iniPath);
    if (!IsZoomPercent(percent)) return std::nullopt;
    return percent;
}

bool WriteZoomSetting(const char* iniPath, int percent) {
    return IsZoomPercent(percent) && WriteSettingInt(iniPath, KEY_ZOOM, percent);
}

int FittingZoomPercent(int availableWidth, int availableHeight) {
    int best = ZOOM_PERCENTS[0];
    // Compares in integers by multiplying by 100; the percents rise, so the last that fits wins.
    // E.g. 1600 x 900: 150 needs 1521 x 813 and fits, 200 needs 2028 wide and fails, giving 150.
    for (int z : ZOOM_PERCENTS)
        if (LARGEST_DIALOG_WIDTH * z <= availableWidth * 100 &&
            LARGEST_DIALOG_HEIGHT * z <= availableHeight * 100)
            best = z;
    return best;
}

std::string ScaleFactorText(int percent, double environmentFactor) {
    // A zero, negative or NaN factor counts as 1; 150 with a factor of 2 gives "3".
    if (!(environmentFactor > 0)) environmentFactor = 1;
    char text[32];
    std::snprintf(text, sizeof text, "%g", percent / 100.0 * environmentFactor);
    return text;
}
