#pragma once
// The program's directory and the files the game keeps there.
//
// The buffers are wider than a classic 64 characters: directories on this
// platform are often longer. A directory too long even for these is refused
// at start (see BuildPaths), so no path is ever cut short or overflows.

inline constexpr int PATH_WIDTH = 1024;  // with the terminating NUL

extern char ProgramDir[PATH_WIDTH];   // the program's directory, ending in '/'
extern char IniPath[PATH_WIDTH];      // ProgramDir + "vestrel.ini"
extern char HelpPath[PATH_WIDTH];     // ProgramDir + "vestrel.hlp"
extern char RecordsPath[PATH_WIDTH];  // ProgramDir + "vtl_name.dat"

// Builds the four paths from the program's full file name: ProgramDir is the
// name cut after its last '/' (a name without one stays whole), then
// RecordsPath, HelpPath and IniPath in this order. False (and the paths left
// empty) when a path would not fit its buffer.
bool BuildPaths(const char* programFileName);
