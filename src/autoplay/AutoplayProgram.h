// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// `vestrel --autoplay N`: the program started as usual, then N games played
// by the automatic player, then closed.
#include "shell/StartupOptions.h"

int RunAutoplayProgram(const StartupOptions& options);
