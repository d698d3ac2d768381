// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game's module files (card sets, screens) are loaded from: the
// data folder that BuildPaths found. Called once the paths are built.
void LoadModulesFromGameFolders();
