// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleFolders.h"

#include "Paths.h"
#include "platform/Modules.h"

void LoadModulesFromGameFolders() { SetModuleFolders({DataDir}); }
