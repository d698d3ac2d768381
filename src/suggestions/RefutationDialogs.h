// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three dialogs in which a suggestion is answered. Each ends with 1 when
// a card was shown (the asking stops) and 0 when the asked player had none.
// The answer itself is decided by the game before the dialog opens.
#include <cstdint>

#include "platform/Types.h"
#include "engine/TurnScreen.h"  // NOT_ASKED
#include "reasoning/RefutationRecording.h"

// The human suggested; a computer answers (template 2008). The record button
// 3043 (or AutoRecord on OK) writes the answer into the human's notes; Esc
// does nothing.
INT_PTR SHOWCARDPCPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// A computer suggested; the human answers (template 2007) with a
// "Show" button under a matching card, or "No Cards to Show" when none
// matches. While a card matches, command 2 (Esc, the window's Close) is
// ignored: the human must show.
INT_PTR SHOWCARDPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// A computer suggested; another computer answers while the human watches
// (template 2009) and learns only whether a card was shown.
INT_PTR SHOWCARDNDSPPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// The launchers: each returns the dialog's value (-1 when it could not open).
INT_PTR RunComputerAnswer(HWND owner, const RefutationAnswer& answer);
INT_PTR RunOnlookerAnswer(HWND owner, const RefutationAnswer& answer);
// The slot of the human's hand shown to `suggester`, -1 when none,
// NOT_ASKED when the dialog could not open.
int16_t RunHumanShows(HWND owner, int16_t suggester);
