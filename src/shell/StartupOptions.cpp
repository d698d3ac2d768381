#include "StartupOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

StartupOptions ParseStartupOptions(int argc, const char* const* argv) {
    StartupOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--screenshot") == 0 && i + 1 < argc) {
            options.screenshotFile = argv[++i];
        } else if (std::strcmp(arg, "--seed") == 0 && i + 1 < argc) {
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            unsigned long long value = std::strtoull(text, &end, 10);
            if (end != text && *end == '\0' && errno == 0 && value <= 0xFFFFFFFFull && text[0] != '-')
                options.seed = static_cast<uint32_t>(value);
        }
    }
    return options;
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
