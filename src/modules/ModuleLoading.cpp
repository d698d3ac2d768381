// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleLoading.h"

#include <cstring>
#include <string>
#include <vector>

#include "CardSetPictures.h"
#include "ModuleIds.h"
#include "language/Translate.h"

namespace {

HINSTANCE Failure(uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

void Explain(std::string* problem, const std::string& why) {
    if (problem) *problem = why;
}

// Why LoadLibrary refused a module: `notOfKind` when the file is not one of
// its kind ("not a screens archive"). A missing card set also names the
// player's folders it was looked for in.
std::string LoadProblem(HINSTANCE result, const char* notOfKind, bool searchedEveryFolder = false) {
    if (reinterpret_cast<uintptr_t>(result) == ERROR_BAD_FORMAT) return notOfKind;
    const std::vector<std::string> folders =
        searchedEveryFolder ? GetModuleFolders() : std::vector<std::string>();
    if (folders.size() < 2) return Tr("no such file in the game's data folder");
    std::string others = folders[1];
    for (size_t i = 2; i < folders.size(); ++i)
        others += TrC("between folders of a list", " or in ") + folders[i];
    // TRANSLATORS: {folders} is the player's folder, or several joined by " or in ".
    return Fill(Tr("no such file in the game's data folder or in {folders}"), {{"folders", others}});
}

}  // namespace

bool IsBareModuleName(const char* fileName) {
    if (!fileName || !*fileName) return false;
    return !std::strchr(fileName, '/') && !std::strchr(fileName, '\\') && !std::strstr(fileName, "..");
}

HINSTANCE LoadCardSetModule(const char* fileName, std::string* problem) {
    if (!IsBareModuleName(fileName)) {
        Explain(problem, Tr("not a plain file name"));
        return Failure(ERROR_FILE_NOT_FOUND);
    }
    HINSTANCE cards = LoadLibrary(fileName);
    if (!IsModuleHandle(cards)) {
        Explain(problem, LoadProblem(cards, Tr("not a card-set archive"), true));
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
    if (!IsModuleHandle(screens)) Explain(problem, LoadProblem(screens, Tr("not a screens archive")));
    return screens;
}

void ReleaseModule(HINSTANCE& module) {
    if (IsModuleHandle(module)) FreeLibrary(module);
    module = nullptr;
}
