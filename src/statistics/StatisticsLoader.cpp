// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's side of the Statistics window: opens the module that holds
// it at the first use and hands it the program's window services.
#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <string>

#include "StatisticsModuleApi.h"
#include "StatisticsWindow.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "services/Language.h"
#include "services/Paths.h"

// Set by the build from the installation's layout.
#ifndef VESTREL_MODULES_FROM_PROGRAM
#define VESTREL_MODULES_FROM_PROGRAM "../lib/vestrel"
#endif

namespace {

ExportFileChooser Chooser;

bool AnswerExportFile(std::string* file) {
    if (!Chooser) return false;
    *file = Chooser();
    return true;
}

std::string Language() { return LanguageInUse(); }

// The catalogue the program speaks, as it was read (empty for English).
std::string CatalogueBytes() { return CurrentCatalogue().Bytes(); }

const StatisticsHost Host = {MessageBox, MessageBoxWithDetail, IsWindow, PlaceBeside, AnswerExportFile,
                             Language,   CatalogueBytes};

// Beside the program in a build or an unpacked copy, else where the
// installation puts it relative to the program. Both absolute: no search of
// the library path, which the environment could change.
std::string ModuleFile() {
    const std::string program = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string beside = program + STATISTICS_MODULE_FILE;
    if (QFileInfo::exists(QString::fromStdString(beside))) return beside;
    return program + VESTREL_MODULES_FROM_PROGRAM + "/" + STATISTICS_MODULE_FILE;
}

// The module once opened; it stays for the rest of the run (its window
// classes stay registered with Qt). Closing and picturing never load it.
const StatisticsModule* Loaded = nullptr;

// Opens the module, or tells why it cannot be.
bool LoadModule(std::string* why) {
    if (Loaded) return true;
    const std::string file = ModuleFile();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        *why = error ? error : file;
        return false;
    }
    using Entry = const StatisticsModule* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, STATISTICS_MODULE_ENTRY));
    const StatisticsModule* found = entry ? entry() : nullptr;
    if (!found || found->version != STATISTICS_MODULE_VERSION) {
        // TRANSLATORS: {file} is the path of the Statistics window's part of the game.
        *why = Fill(Tr("{file} belongs to another version of the game"), {{"file", file}});
        dlclose(handle);
        return false;
    }
    Loaded = found;
    return true;
}

}  // namespace

void OpenStatisticsWindow(HWND owner) {
    OpenStatisticsWindowOf(owner, HistoryPath, Game.PlayerName);
}

void OpenStatisticsWindowOf(HWND owner, const std::string& historyPath, const std::string& player) {
    std::string why;
    if (!LoadModule(&why)) {
        MessageBoxWithDetail(
            owner, Tr("The Statistics window cannot be opened: its part of the game is missing or damaged."),
            Tr("Statistics"), MB_OK | MB_ICONEXCLAMATION, why.c_str());
        return;
    }
    Loaded->open(&Host, owner, historyPath.c_str(), player.c_str());
}

void CloseStatisticsWindow() {
    if (Loaded) Loaded->close();
}

QImage StatisticsWindowImage(bool waitForHistory) { return Loaded ? Loaded->image(waitForHistory) : QImage(); }

bool StatisticsWindowHasGames() { return Loaded && Loaded->hasGames(); }

void SetExportFileChooser(ExportFileChooser chooser) { Chooser = std::move(chooser); }
