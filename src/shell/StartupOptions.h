// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line. The game itself reads nothing from it; these options
// serve players who ask for help and tools that replay or picture a run. An
// option is one line of the table in StartupOptions.cpp: its name, the name
// of its value (if it takes one), its help line and what it sets here.
#include <cstdint>
#include <optional>
#include <string>

// Where a run of automatic play is cut short, once the turns are played:
// right after the turn, at the human's next move after its first step, or
// after the next answer given inside a turn.
enum class InterruptPoint { Turn, Step, Answer };

struct StartupOptions {
    bool help = false;                          // --help
    bool version = false;                       // --version
    std::optional<uint32_t> seed;               // --seed N
    std::optional<std::string> screenshotFile;  // --screenshot FILE
    std::optional<int> zoomPercent;             // --zoom Z: 100, 150, 200 or 300
    std::optional<int> autoplayGames;           // --autoplay N
    std::optional<int> level;                   // --level 0|1|2, with --autoplay
    std::optional<int> motives;                 // --motives 0|1, with --autoplay
    std::optional<std::string> shotsDir;        // --shots DIR, with --autoplay
    std::optional<int> interruptAfter;          // --interrupt-after K, with --autoplay
    InterruptPoint interruptAt = InterruptPoint::Turn;  // --interrupt-at WHEN
    std::optional<std::string> caseLogDir;      // --case-log DIR, with --autoplay
    // What is wrong with the command line ("unknown option -x"); empty when nothing is.
    std::string error;
};

// Reads "--name VALUE" and "--name=VALUE". An unknown option, a stray word, a
// missing value or a value that does not fit stops the reading with `error`.
StartupOptions ParseStartupOptions(int argc, const char* const* argv);

// The usage text, one line per option, ending in a newline.
std::string StartupUsage();

// Why the program cannot open a window here (no display and no platform
// plugin chosen), or nullopt when it can try.
std::optional<std::string> NoDisplayReason(const char* platformVar, const char* displayVar,
                                           const char* waylandVar);

// The same one line for a display that is named but cannot be opened.
std::string DisplayNotOpenedReason(const char* displayVar);
