#pragma once
// What the command line may say. The game itself ignores its command line;
// only these tool options are read, anything else is ignored.
#include <cstdint>
#include <optional>
#include <string>

struct StartupOptions {
    std::optional<std::string> screenshotFile;  // --screenshot FILE
    std::optional<uint32_t> seed;               // --seed N
};

StartupOptions ParseStartupOptions(int argc, const char* const* argv);

// Why the program cannot open a window here (no display and no platform
// plugin chosen), or nullopt when it can try.
std::optional<std::string> NoDisplayReason(const char* platformVar, const char* displayVar,
                                           const char* waylandVar);
