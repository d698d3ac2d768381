// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

char ProgramDir[PATH_WIDTH];
char IniPath[PATH_WIDTH];
char DataDir[PATH_WIDTH];
char HelpPath[PATH_WIDTH];
char RecordsPath[PATH_WIDTH];
char SavedGamePath[PATH_WIDTH];
char HistoryPath[PATH_WIDTH];

// Set by the build from the installation's layout.
#ifndef VESTREL_DATA_FROM_PROGRAM
#define VESTREL_DATA_FROM_PROGRAM "../share/games/vestrel"
#endif

namespace {

bool PerUser = false;

// A file every copy of the game's data holds: its presence tells the data
// folder from a directory that merely holds the program.
constexpr const char* DATA_MARK_FILE = "vtl_std.dll";
constexpr const char* HISTORY_FILE = "vestrel-history.csv";
std::string SavedGameName = SAVED_GAME_FILE;

bool Join(char (&out)[PATH_WIDTH], const char* dir, const char* name) {
    size_t a = std::strlen(dir), b = std::strlen(name);
    if (a + b + 1 > sizeof out) return false;
    std::memcpy(out, dir, a);
    std::memcpy(out + a, name, b + 1);
    return true;
}

void Clear() {
    ProgramDir[0] = DataDir[0] = IniPath[0] = HelpPath[0] = RecordsPath[0] = SavedGamePath[0] = HistoryPath[0] =
        '\0';
    PerUser = false;
}

// Only a refusal counts: a directory that does not exist (a name given by a
// test or a tool) is not a shared one.
bool RealWritableProbe(const char* dir) {
    if (access(dir, W_OK) == 0) return true;
    return errno != EACCES && errno != EROFS && errno != EPERM;
}

bool (*WritableProbe)(const char*) = RealWritableProbe;

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

// The player's home: $HOME, or the password database when that is not set.
std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        IsAbsolute(found->pw_dir))
        return found->pw_dir;
    return {};
}

// $variable, or the home plus `fallback` when it is not set; a relative
// value is ignored as the base directory rules ask. Ends in "/vestrel/", or
// is empty when there is no home either.
std::string PlayerDirectory(const char* variable, const char* fallback) {
    std::string base;
    if (const char* value = std::getenv(variable); IsAbsolute(value)) {
        base = value;
    } else {
        const std::string home = HomeDirectory();
        if (home.empty()) return {};
        base = home + fallback;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base != "/") base += '/';
    return base + "vestrel/";
}

bool HoldsFile(const char* dir, const char* name) {
    char path[PATH_WIDTH];
    struct stat info {};
    return Join(path, dir, name) && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// The game's data beside the program, else in the installation's data
// folder when that exists; the program's directory when neither holds it,
// so that what is missing is reported there as it always was.
void FindDataDir() {
    std::memcpy(DataDir, ProgramDir, sizeof DataDir);
    if (HoldsFile(ProgramDir, DATA_MARK_FILE)) return;
    char installed[PATH_WIDTH];
    if (!Join(installed, ProgramDir, VESTREL_DATA_FROM_PROGRAM)) return;
    char resolved[PATH_MAX];
    if (!realpath(installed, resolved)) return;
    struct stat info {};
    if (stat(resolved, &info) != 0 || !S_ISDIR(info.st_mode)) return;
    std::string dir = resolved;
    if (dir.back() != '/') dir += '/';
    if (dir.size() + 1 > sizeof DataDir) return;
    std::memcpy(DataDir, dir.c_str(), dir.size() + 1);
}

// The settings and records in the player's directories, when the rule asks
// for them and they can be found.
bool PlacePerUser() {
    const std::string config = PlayerDirectory("XDG_CONFIG_HOME", "/.config");
    const std::string data = PlayerDirectory("XDG_DATA_HOME", "/.local/share");
    const std::string state = PlayerDirectory("XDG_STATE_HOME", "/.local/state");
    if (config.empty() || data.empty() || state.empty()) return false;
    char records[PATH_WIDTH], history[PATH_WIDTH], ini[PATH_WIDTH], saved[PATH_WIDTH];
    if (!Join(records, data.c_str(), "vtl_name.dat") || !Join(history, data.c_str(), HISTORY_FILE) ||
        !Join(ini, config.c_str(), "vestrel.ini") || !Join(saved, state.c_str(), SavedGameName.c_str()))
        return false;
    // Failure is left to the first write, which then fails as any write into
    // a directory that cannot be written.
    MakePrivateFolders(data);
    MakePrivateFolders(config);
    MakePrivateFolders(state);
    std::memcpy(RecordsPath, records, sizeof records);
    std::memcpy(HistoryPath, history, sizeof history);
    std::memcpy(IniPath, ini, sizeof ini);
    std::memcpy(SavedGamePath, saved, sizeof saved);
    return true;
}

}  // namespace

bool BuildPaths(const char* programFileName) {
    Clear();
    if (!programFileName) return false;
    size_t length = std::strlen(programFileName);
    if (length + 1 > sizeof ProgramDir) return false;
    const char* slash = std::strrchr(programFileName, '/');
    if (slash) {
        const size_t dirLength = static_cast<size_t>(slash - programFileName) + 1;
        std::memcpy(ProgramDir, programFileName, dirLength);
        ProgramDir[dirLength] = '\0';
    } else {
        // A bare program name was found in the current directory.
        std::memcpy(ProgramDir, "./", sizeof "./");
    }
    FindDataDir();
    if (!Join(RecordsPath, ProgramDir, "vtl_name.dat") || !Join(HistoryPath, ProgramDir, HISTORY_FILE) ||
        !Join(HelpPath, DataDir, "vestrel.hlp") ||
        !Join(IniPath, ProgramDir, "vestrel.ini") ||
        !Join(SavedGamePath, ProgramDir, SavedGameName.c_str())) {
        Clear();
        return false;
    }
    // Without a home to go to, the files stay beside the program.
    if (HoldsFile(DataDir, SHARED_INSTALL_MARKER) || !WritableProbe(ProgramDir)) PerUser = PlacePerUser();
    return true;
}

bool PlayerFilesArePerUser() { return PerUser; }

std::string MakePrivateFolders(const std::string& dir) {
    for (size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1)) {
        const std::string part = dir.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return part;
    }
    return {};
}

std::string PlayerDataFolder() { return PlayerDirectory("XDG_DATA_HOME", "/.local/share"); }

void SetSavedGameName(const char* name) { SavedGameName = name ? name : SAVED_GAME_FILE; }

void SetDirectoryWritableProbeForTesting(bool (*probe)(const char* dir)) {
    WritableProbe = probe ? probe : RealWritableProbe;
}
