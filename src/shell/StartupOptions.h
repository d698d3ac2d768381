// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line. The game itself reads nothing from it; these options
// serve players who ask for help and tools that replay or picture a run. An
// option is one line of the table in StartupOptions.cpp: its names, the name
// of its value (if it takes one), its help line and what it sets here.
// Qt's standard options (-platform NAME, -style NAME, ...) are accepted and
// left in the command line for the application, which takes them out itself.
#include <cstdint>
#include <optional>
#include <string>

// Where a run of automatic play is cut short, once the turns are played:
// right after the turn, at the human's next move after its first step, or
// after the next answer given inside a turn.
enum class InterruptPoint { Turn, Step, Answer };

struct StartupOptions {
    bool help = false;                          // --help, -h
    bool version = false;                       // --version, -V
    std::optional<uint32_t> seed;               // --seed N
    std::optional<std::string> screenshotFile;  // --screenshot FILE
    std::optional<int> zoomPercent;             // --zoom Z: 100, 150, 200 or 300
    std::optional<std::string> language;        // --lang LANG
    bool checkTexts = false;                    // --check-texts, with --autoplay
    std::optional<int> autoplayGames;           // --autoplay N
    std::optional<int> level;                   // --level 0|1|2, with --autoplay
    std::optional<int> motives;                 // --motives 0|1, with --autoplay
    std::optional<std::string> shotsDir;        // --shots DIR, with --autoplay
    std::optional<int> interruptAfter;          // --interrupt-after K, with --autoplay
    InterruptPoint interruptAt = InterruptPoint::Turn;  // --interrupt-at WHEN
    std::optional<std::string> caseLogDir;      // --case-log DIR, with --autoplay
    // Qt's own -platform NAME and -display NAME, which decide whether a
    // window can be opened at all; Qt reads them again itself.
    std::optional<std::string> qtPlatform;
    std::optional<std::string> qtDisplay;
    // What is wrong with the command line ("unknown option -x"); empty when nothing is.
    std::string error;
};

// Reads "--name VALUE" and "--name=VALUE". An unknown option, a stray word, a
// missing value or a value that does not fit sets `error`.
StartupOptions ParseStartupOptions(int argc, const char* const* argv);

// The usage text for --help: the options with their help wrapped to 79
// columns, Qt's options and where to report bugs; it ends in a newline.
std::string StartupUsage();

// What --version prints: "Vestrel VERSION" on the first line (scripts read
// it), then the copyright and the licence, ending in a newline.
std::string StartupVersion();

// Why the program cannot open a window here (no display and no platform
// plugin chosen), or nullopt when it can try. The platform and the display
// are the command line's (-platform, -display) when it names them, else the
// environment's.
std::optional<std::string> NoDisplayReason(const char* platformVar, const char* displayVar,
                                           const char* waylandVar);

// The same one line for a display that is named but cannot be opened.
std::string DisplayNotOpenedReason(const char* displayVar);
