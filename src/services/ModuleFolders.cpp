// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleFolders.h"

#include "Paths.h"
#include "platform/Modules.h"

// Empty when PlayerDataFolder is empty, so no bare "cardsets/" path is ever built.
std::string PlayerCardSetFolder() {
    const std::string data = PlayerDataFolder();
    return data.empty() ? std::string() : data + "cardsets/";
}

void LoadModulesFromGameFolders() { SetModuleFolders({DataDir, PlayerCardSetFolder()}); }
