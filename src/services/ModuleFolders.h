// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game's module files are loaded from: the data folder that
// BuildPaths found, then the player's own card-set folder.
//
// A name both folders hold is the installed set's: the installed sets come
// first. The name the settings and a saved game keep then means the same
// cards for every player of an installation, a file a player dropped into
// their folder never changes the cards of a set the game ships, and a broken
// one there cannot stop the game's own default set from loading.
// `vestrel-cardset install` refuses a name the installation has, so a set of
// one's own is never hidden by it unawares. The screens modules are always
// loaded by their full name in the data folder, never from the player's.
#include <string>

// PlayerDataFolder() + "cardsets/": "~/.local/share/vestrel/cardsets/" by
// default; empty when the player has no home.
std::string PlayerCardSetFolder();

// Sets the module folders: the data folder, then PlayerCardSetFolder() when
// there is one (it need not exist). Called once the paths are built.
void LoadModulesFromGameFolders();
