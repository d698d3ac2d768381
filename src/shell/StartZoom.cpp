// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartZoom.h"

#include <cstdlib>
#include <string>

#include "services/Zoom.h"

namespace {

constexpr const char* SCALE_VARIABLE = "QT_SCALE_FACTOR";

// Reported by RunningZoomPercent; stays 100 until ApplyZoomScaleFactor runs.
int Running = 100;
bool EnvironmentRead = false;
std::optional<std::string> EnvironmentFactor;  // as the player's environment gave it

// Read once, before any setenv here, so the player's own value survives for the base factor and
// for RestoreEnvironmentScaleFactor.
void ReadEnvironmentOnce() {
    if (EnvironmentRead) return;
    EnvironmentRead = true;
    if (const char* value = std::getenv(SCALE_VARIABLE)) EnvironmentFactor = value;
}

}  // namespace

StartZoom ChooseStartZoom(std::optional<int> commandLinePercent, bool toolRun, const char* iniPath) {
    // A command-line value that IsZoomPercent rejects is ignored and the search falls through.
    if (commandLinePercent && IsZoomPercent(*commandLinePercent)) return {*commandLinePercent, false};
    if (toolRun) return {100, false};
    if (iniPath && *iniPath)
        if (const std::optional<int> kept = ReadZoomSetting(iniPath)) return {*kept, false};
    // The only path that asks for a fit to the screen.
    return {100, true};
}

void ApplyZoomScaleFactor(int percent) {
    ReadEnvironmentOnce();
    double base = 1;
    if (EnvironmentFactor) {
        char* end = nullptr;
        const double value = std::strtod(EnvironmentFactor->c_str(), &end);
        // An unreadable or non-positive value keeps base 1: "2" gives 2, "abc" or "-1" gives 1.
        if (end != EnvironmentFactor->c_str() && value > 0) base = value;
    }
    Running = percent;
    if (percent == 100 && !EnvironmentFactor) return;  // nothing to ask of the windowing layer
    setenv(SCALE_VARIABLE, ScaleFactorText(percent, base).c_str(), 1);
}

void RestoreEnvironmentScaleFactor() {
    ReadEnvironmentOnce();
    // With no variable at start, the one ApplyZoomScaleFactor set is removed again.
    if (EnvironmentFactor)
        setenv(SCALE_VARIABLE, EnvironmentFactor->c_str(), 1);
    else
        unsetenv(SCALE_VARIABLE);
}

int RunningZoomPercent() { return Running; }
