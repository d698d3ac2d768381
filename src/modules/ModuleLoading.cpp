// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleLoading.h"

#include <cstring>
#include <string>
#include <vector>

#include "CardSetPictures.h"
#include "ModuleIds.h"

namespace {

HINSTANCE Failure(uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

void Explain(std::string* problem, const std::string& why) {
    if (problem) *problem = why;
}

// Why LoadLibrary refused a module of the given kind ("card-set", "screens").
// A missing card set also names the player's folders it was looked for in.
std::string LoadProblem(HINSTANCE result, const char* kind, bool searchedEveryFolder = false) {
    if (reinterpret_cast<uintptr_t>(result) == ERROR_BAD_FORMAT)
        return std::string("not a ") + kind + " archive";
    std::string where = "no such file in the game's data folder";
    if (searchedEveryFolder) {
        const std::vector<std::string> folders = GetModuleFolders();
        for (size_t i = 1; i < folders.size(); ++i) where += " or in " + folders[i];
    }
    return where;
}

}  // namespace

bool IsBareModuleName(const char* fileName) {
    if (!fileName || !*fileName) return false;
    return !std::strchr(fileName, '/') && !std::strchr(fileName, '\\') && !std::strstr(fileName, "..");
}

HINSTANCE LoadCardSetModule(const char* fileName, std::string* problem) {
    if (!IsBareModuleName(fileName)) {
        Explain(problem, "not a plain file name");
        return Failure(ERROR_FILE_NOT_FOUND);
    }
    HINSTANCE cards = LoadLibrary(fileName);
    if (!IsModuleHandle(cards)) {
        Explain(problem, LoadProblem(cards, "card-set", true));
        return cards;
    }
    // Only the pictures' headers are read here; each is decoded when first drawn.
    if (const std::string why = FitCardSetPictures(cards, fileName); !why.empty()) {
        FreeLibrary(cards);
        Explain(problem, why);
        return Failure(ERROR_BAD_FORMAT);
    }
    return cards;
}

const char* ScreensFileName(bool useMotives) {
    return useMotives ? MOTIVES_SCREENS_FILE : STANDARD_SCREENS_FILE;
}

HINSTANCE LoadScreensModule(const char* dataDir, bool useMotives, std::string* problem) {
    std::string path = dataDir ? dataDir : "";
    path += ScreensFileName(useMotives);
    HINSTANCE screens = LoadLibrary(path.c_str());
    if (!IsModuleHandle(screens)) Explain(problem, LoadProblem(screens, "screens"));
    return screens;
}

void ReleaseModule(HINSTANCE& module) {
    if (IsModuleHandle(module)) FreeLibrary(module);
    module = nullptr;
}
