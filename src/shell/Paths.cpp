/*
 * Derives the program's directory from its full file name and builds the three paths beside it in
 * fixed buffers. Every length is checked before copying, and any failure empties all four paths.
 */
#include "Paths.h"

#include <cstring>

char ProgramDir[PATH_WIDTH];
char IniPath[PATH_WIDTH];
char HelpPath[PATH_WIDTH];
char RecordsPath[PATH_WIDTH];

namespace {

bool Join(char (&out)[PATH_WIDTH], const char* dir, const char* name) {
    size_t a = std::strlen(dir), b = std::strlen(name);
    // Counts the terminating NUL, so a and b may add up to at most PATH_WIDTH - 1.
    if (a + b + 1 > sizeof out) return false;
    std::memcpy(out, dir, a);
    std::memcpy(out + a, name, b + 1);
    return true;
}

void Clear() { ProgramDir[0] = IniPath[0] = HelpPath[0] = RecordsPath[0] = '\0'; }

}  // namespace

bool BuildPaths(const char* programFileName) {
    Clear();
    if (!programFileName) return false;
    size_t length = std::strlen(programFileName);
    if (length + 1 > sizeof ProgramDir) return false;
    const char* slash = std::strrchr(programFileName, '/');
    // For "/opt/vestrel/vestrel" the last slash is at index 12, so dirLength is 13 and ProgramDir
    // is "/opt/vestrel/".
    size_t dirLength = slash ? static_cast<size_t>(slash - programFileName) + 1 : length;
    std::memcpy(ProgramDir, programFileName, dirLength);
    ProgramDir[dirLength] = '\0';
    if (Join(RecordsPath, ProgramDir, "vtl_name.dat") && Join(HelpPath, ProgramDir, "vestrel.hlp") &&
        Join(IniPath, ProgramDir, "vestrel.ini"))
        return true;
    Clear();
    return false;
}
