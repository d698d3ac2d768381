// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

// The program's directory and the files the game keeps.
//
// The buffers are wider than a classic 64 characters: directories on this
// platform are often longer. A directory too long even for these is refused
// at start (see BuildPaths), so no path is ever cut short or overflows.
//
// Where the player's own files live: the settings and the players records
// stay beside the program while its directory can be written (a build's run
// directory, a copy of the game in the player's home). A directory the player
// cannot write, or one an installation marked as shared by every player (it
// holds the file SHARED_INSTALL_MARKER), keeps them in the player's own
// directories instead:
//   settings  $XDG_CONFIG_HOME/vestrel/vestrel.ini    (default ~/.config)
//   records   $XDG_DATA_HOME/vestrel/vtl_name.dat     (default ~/.local/share)
//   history   $XDG_DATA_HOME/vestrel/vestrel-history.csv  (beside the records)
//   the game in progress  $XDG_STATE_HOME/vestrel/vestrel.sav  (default ~/.local/state)
// The help file and the module files come from the game's data folder,
// DataDir: the program's own directory when it holds them (a build's run
// directory, a copy of the game), else the installation's data folder, found
// from the program's directory by the built-in relative path
// VESTREL_DATA_FROM_PROGRAM (games/vestrel finds share/games/vestrel). An
// installation shared by every player puts SHARED_INSTALL_MARKER there.

inline constexpr int PATH_WIDTH = 1024;  // with the terminating NUL

extern char ProgramDir[PATH_WIDTH];   // the program's directory, ending in '/'
extern char IniPath[PATH_WIDTH];      // the settings file "vestrel.ini"
extern char DataDir[PATH_WIDTH];      // the game's data folder, ending in '/'
extern char HelpPath[PATH_WIDTH];     // DataDir + "vestrel.hlp"
extern char RecordsPath[PATH_WIDTH];  // the players records file "vtl_name.dat"
extern char SavedGamePath[PATH_WIDTH];  // the game in progress "vestrel.sav"
extern char HistoryPath[PATH_WIDTH];    // the history of games "vestrel-history.csv", beside RecordsPath

inline constexpr const char* SAVED_GAME_FILE = "vestrel.sav";

// The saved game's file name for the BuildPaths that follow (SAVED_GAME_FILE
// when null): a second automatic play in a folder keeps its game apart.
void SetSavedGameName(const char* name);

// A file an installation puts into a program directory that every player of
// the machine shares, so that even a player who may write there (root) keeps
// the settings and records in the player's own directories.
inline constexpr const char* SHARED_INSTALL_MARKER = "vestrel.shared";

// Builds the paths from the program's full file name: ProgramDir is the
// name cut after its last '/' (a bare name without one gives "./"), DataDir
// by the rule above, then RecordsPath, HistoryPath, HelpPath and IniPath, beside the
// program or in
// the player's directories by the rule above. In the second case the two
// "vestrel" folders are made when missing (the files themselves only when the
// game first writes them). False (and the paths left empty) when a path would
// not fit its buffer.
bool BuildPaths(const char* programFileName);

// The player's own data folder, "$XDG_DATA_HOME/vestrel/" (by default
// "~/.local/share/vestrel/"); empty when the player has no home.
std::string PlayerDataFolder();

// Makes every missing folder of `dir` (a path ending in '/'), private to the
// player as the base directory rules ask. Empty when every folder is there;
// else the first that could not be made, with errno saying why.
std::string MakePrivateFolders(const std::string& dir);

// True when the last BuildPaths put the settings and records in the player's
// own directories.
bool PlayerFilesArePerUser();

// Tests stand in for the question "can the player write this directory?"
// (as root every directory answers yes). Null returns to the real question.
void SetDirectoryWritableProbeForTesting(bool (*probe)(const char* dir));
