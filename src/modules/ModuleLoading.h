// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loading the card-set and screens modules: a card set by its bare name from
// the module folders (the game's data folder first, then the player's own
// card-set folder), the screens by their full name in the data folder.
#include <string>

#include "platform/Modules.h"

// A card-set name is a bare file name: no directory part ('/' or '\') and no
// "..". Anything else is refused before any file is touched.
bool IsBareModuleName(const char* fileName);

// LoadLibrary of the card set, which must also hold every picture the game
// draws from it (1..27, 31..34, SQUARE); a name that is not bare fails like
// a missing file. Check the result with IsModuleHandle. On failure `problem`
// (when given) says why, for the player: "no such file in the game's data
// folder or in /home/player/.local/share/vestrel/cardsets/" (every module
// folder after the first, the data folder, named by its path), "not a
// card-set archive", "picture 19 cannot be read".
HINSTANCE LoadCardSetModule(const char* fileName, std::string* problem = nullptr);

// LoadLibrary of dataDir + "vtl_mot.dll" (motives on) or "vtl_std.dll";
// `problem` as above ("not a screens archive").
HINSTANCE LoadScreensModule(const char* dataDir, bool useMotives, std::string* problem = nullptr);

// The screens module's file name for the motives setting.
const char* ScreensFileName(bool useMotives);

// FreeLibrary when the handle is a loaded module; the handle becomes null.
void ReleaseModule(HINSTANCE& module);
