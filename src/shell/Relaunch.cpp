// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Relaunch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "StartZoom.h"

namespace {

// Holds the whole argv, argv[0] included; Relaunch never drops that first entry.
std::vector<std::string> KeptArguments;
bool Requested = false;
// Set only by RequestLanguageRelaunch and never cleared, so once a language is chosen every later
// relaunch in this run drops --lang.
bool DropLanguage = false;  // the language was chosen anew in Options
std::vector<std::string> WindowsToReopen;

// Names separated by commas; only this program writes it.
constexpr const char* REOPEN_VARIABLE = "VESTREL_REOPEN_WINDOWS";

// "--zoom" and "--seed" with their values, in either form; "--lang" when
// the language was chosen anew in Options.
bool DroppedOption(const std::string& arg, bool* valueFollows) {
    // "--lang" is tested only when DropLanguage is set; "--zoom" and "--seed" are always dropped.
    for (const char* name : {"--zoom", "--seed", "--lang"}) {
        const std::string n = name;
        if (n == "--lang" && !DropLanguage) continue;
        if (arg == n) {
            *valueFollows = true;
            return true;
        }
        // A prefix test: "--zoom=2" is dropped by itself, while a bare "--zoom" sets valueFollows
        // so the next argument goes too.
        if (arg.rfind(n + "=", 0) == 0) return true;
    }
    return false;
}

// Percentages other than 150, 200 and 300, such as 100 or 125, give "1".
const char* ZoomFactorText(int percent) {
    switch (percent) {
        case 150:
            return "1.5";
        case 200:
            return "2";
        case 300:
            return "3";
        default:
            return "1";
    }
}

}  // namespace

void KeepCommandLine(int argc, char** argv) { KeptArguments.assign(argv, argv + argc); }

void RequestRelaunch(std::vector<std::string> windowsToReopen) {
    Requested = true;
    WindowsToReopen = std::move(windowsToReopen);
}
void RequestLanguageRelaunch(std::vector<std::string> windowsToReopen) {
    RequestRelaunch(std::move(windowsToReopen));
    DropLanguage = true;
}
// Answers and clears the flag in one step, so a second call returns false.
bool TakeRelaunchRequest() { return std::exchange(Requested, false); }

void HandOverWindowsToReopen() {
    std::string names;
    // Joins with commas and no trailing comma: {"case-log", "x"} gives "case-log,x". An empty list
    // removes the variable instead of setting it empty.
    for (const std::string& name : WindowsToReopen) names += (names.empty() ? "" : ",") + name;
    if (names.empty())
        unsetenv(REOPEN_VARIABLE);
    else
        setenv(REOPEN_VARIABLE, names.c_str(), 1);
}

std::vector<std::string> TakeWindowsToReopen() {
    std::vector<std::string> names;
    const char* value = std::getenv(REOPEN_VARIABLE);
    const std::string text = value ? value : "";
    unsetenv(REOPEN_VARIABLE);  // once: not for a start after this run's own
    // Empty pieces are skipped: "case-log,,x," yields "case-log" and "x".
    for (size_t from = 0; from < text.size();) {
        const size_t comma = std::min(text.find(',', from), text.size());
        if (comma > from) names.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return names;
}

int Relaunch(std::optional<int> zoomPercent) {
    std::vector<std::string> args;
    for (size_t i = 0; i < KeptArguments.size(); ++i) {
        bool valueFollows = false;
        // For "--seed 42" both entries are skipped; for "--seed=42" only the one.
        if (i > 0 && DroppedOption(KeptArguments[i], &valueFollows)) {
            if (valueFollows) ++i;
            continue;
        }
        args.push_back(KeptArguments[i]);
    }
    // With no kept command line the new run still gets an argv[0].
    if (args.empty()) args.push_back("vestrel");
    if (zoomPercent) args.push_back(std::string("--zoom=") + ZoomFactorText(*zoomPercent));
    std::vector<char*> argv;
    // The pointers point into args' strings, which stay alive until execv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    RestoreEnvironmentScaleFactor();
    HandOverWindowsToReopen();
    // Buffered output is written out here, since execv replaces the process and drops unflushed
    // stdio buffers.
    std::fflush(nullptr);
    execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "vestrel: cannot start again: %s\n", std::strerror(errno));
    return 1;
}
