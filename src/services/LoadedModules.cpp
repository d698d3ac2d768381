// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadedModules.h"

HINSTANCE ProgramInstance = nullptr;
HINSTANCE CardSetModule = nullptr;
HINSTANCE ScreensModule = nullptr;
