// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "services/Zoom.h"

namespace {

struct OptionSpec {
    const char* name;
    const char* valueName;  // null for an option without a value
    const char* help;
    // Takes the option's value into the options; false when it does not fit.
    bool (*take)(StartupOptions& options, const char* value);
};

bool TakeSeed(StartupOptions& options, const char* text) {
    if (!*text || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno != 0 || value > 0xFFFFFFFFull) return false;
    options.seed = static_cast<uint32_t>(value);
    return true;
}

// A whole number from low to high, nothing else.
std::optional<int> Number(const char* text, int low, int high) {
    if (!*text || *text < '0' || *text > '9') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || errno != 0 || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

bool TakeNumber(std::optional<int>& field, const char* text, int low, int high) {
    field = Number(text, low, high);
    return field.has_value();
}

const OptionSpec Options[] = {
    {"--help", nullptr, "show this help and exit",
     [](StartupOptions& o, const char*) { return o.help = true; }},
    {"--version", nullptr, "show the version and exit",
     [](StartupOptions& o, const char*) { return o.version = true; }},
    {"--seed", "N", "fix the seed of the game's random numbers (0..4294967295), so that a run replays",
     TakeSeed},
    {"--screenshot", "FILE", "start, save the main window's picture (PNG, or BMP or PPM by the name's ending) and exit",
     [](StartupOptions& o, const char* file) {
         o.screenshotFile = file;
         return *file != '\0';
     }},
    {"--zoom", "Z", "draw the game at Z times its size (1, 1.5, 2 or 3) for this run only",
     [](StartupOptions& o, const char* z) { return (o.zoomPercent = ZoomPercentOfFactor(z)).has_value(); }},
    {"--autoplay", "N", "play N whole games automatically (the human's turns too), then exit",
     [](StartupOptions& o, const char* n) { return TakeNumber(o.autoplayGames, n, 1, 1000000); }},
    {"--level", "L", "with --autoplay: the computers' level for this run, 0 Novice, 1 Intermediate, 2 Expert",
     [](StartupOptions& o, const char* n) { return TakeNumber(o.level, n, 0, 2); }},
    {"--motives", "M", "with --autoplay: play without (0) or with (1) motives for this run",
     [](StartupOptions& o, const char* n) { return TakeNumber(o.motives, n, 0, 1); }},
    {"--shots", "DIR", "with --autoplay: save a picture of every dialog, the first time it opens, into DIR",
     [](StartupOptions& o, const char* dir) {
         o.shotsDir = dir;
         return *dir != '\0';
     }},
    {"--case-log", "DIR", "with --autoplay: write each game's case log into DIR/game-K.txt when it ends",
     [](StartupOptions& o, const char* dir) {
         o.caseLogDir = dir;
         return *dir != '\0';
     }},
    {"--interrupt-after", "K", "with --autoplay: end abruptly, as a crash would, after the K-th turn of the run",
     [](StartupOptions& o, const char* n) { return TakeNumber(o.interruptAfter, n, 1, 100000000); }},
    {"--interrupt-at", "WHEN", "with --interrupt-after: cut at the turn's end (turn), in the human's next move "
     "(step) or after the next answer in a turn (answer)",
     [](StartupOptions& o, const char* when) {
         const std::string w = when;
         if (w == "turn") o.interruptAt = InterruptPoint::Turn;
         else if (w == "step") o.interruptAt = InterruptPoint::Step;
         else if (w == "answer") o.interruptAt = InterruptPoint::Answer;
         else return false;
         return true;
     }},
};

const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& spec : Options)
        if (name == spec.name) return &spec;
    return nullptr;
}

}  // namespace

StartupOptions ParseStartupOptions(int argc, const char* const* argv) {
    StartupOptions options;
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string arg = argv[i];
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionSpec* spec = arg.rfind("--", 0) == 0 ? FindOption(name) : nullptr;
        if (!spec) {
            options.error = arg.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument " + arg;
        } else if (!spec->valueName) {
            if (equals != std::string::npos)
                options.error = name + " takes no value";
            else
                spec->take(options, "");
        } else {
            const char* value = nullptr;
            if (equals != std::string::npos)
                value = argv[i] + equals + 1;
            else if (i + 1 < argc)
                value = argv[++i];
            if (!value)
                options.error = name + " needs a value " + spec->valueName;
            else if (!spec->take(options, value))
                options.error = name + ": \"" + value + "\" is not a valid " + spec->valueName;
        }
    }
    if (options.error.empty() && !options.autoplayGames &&
        (options.level || options.motives || options.shotsDir || options.interruptAfter || options.caseLogDir))
        options.error = "--level, --motives, --shots, --case-log and --interrupt-after go with --autoplay";
    return options;
}

std::string StartupUsage() {
    std::string usage =
        "usage: vestrel [OPTION]...\n"
        "Vestrel, a deduction board game. Without options it starts the game.\n\n";
    for (const OptionSpec& spec : Options) {
        std::string left =
            std::string("  ") + spec.name + (spec.valueName ? std::string(" ") + spec.valueName : "");
        left.resize(std::max<size_t>(left.size() + 2, 21), ' ');
        usage += left + spec.help + "\n";
    }
    return usage;
}

std::optional<std::string> NoDisplayReason(const char* platformVar, const char* displayVar,
                                           const char* waylandVar) {
    auto empty = [](const char* s) { return !s || !*s; };
    // A chosen platform other than a windowing system (offscreen, minimal, vnc) needs no display.
    if (!empty(platformVar) && std::strncmp(platformVar, "xcb", 3) != 0 &&
        std::strncmp(platformVar, "wayland", 7) != 0)
        return std::nullopt;
    if (!empty(displayVar) || !empty(waylandVar)) return std::nullopt;
    return std::string(
        "vestrel: no display to open the game window on; run it under xvfb-run, or set "
        "QT_QPA_PLATFORM=offscreen");
}

std::string DisplayNotOpenedReason(const char* displayVar) {
    const std::string name = displayVar && *displayVar ? std::string(" ") + displayVar : std::string();
    return "vestrel: cannot open the display" + name +
           " for the game window; run it under xvfb-run, or set QT_QPA_PLATFORM=offscreen";
}
