// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options dialog: names, card set, level, play options, piece and character.
#include "platform/Types.h"

inline constexpr int OPTIONS_TEMPLATE = 2001;

// Runs the options dialog over the main window. The three play options are
// saved the moment they are clicked, everything else on OK.
void ShowOptionsDialog(HWND owner);

INT_PTR OPTIONPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
