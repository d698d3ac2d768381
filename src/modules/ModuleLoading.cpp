#include "ModuleLoading.h"

#include <cstring>
#include <string>

#include "ModuleIds.h"

bool IsBareModuleName(const char* fileName) {
    if (!fileName || !*fileName) return false;
    return !std::strchr(fileName, '/') && !std::strchr(fileName, '\\') && !std::strstr(fileName, "..");
}

HINSTANCE LoadCardSetModule(const char* fileName) {
    if (!IsBareModuleName(fileName)) return reinterpret_cast<HINSTANCE>(ERROR_FILE_NOT_FOUND);
    return LoadLibrary(fileName);
}

HINSTANCE LoadScreensModule(const char* programDir, bool useMotives) {
    std::string path = programDir ? programDir : "";
    path += useMotives ? MOTIVES_SCREENS_FILE : STANDARD_SCREENS_FILE;
    return LoadLibrary(path.c_str());
}

void ReleaseModule(HINSTANCE& module) {
    if (IsModuleHandle(module)) FreeLibrary(module);
    module = nullptr;
}
