// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A computer's suggestion or accusation told to the human (template 2006).
#include <cstdint>

#include "platform/Types.h"

// Computer p names its suspect, weapon and, with motives, motive (in that
// order, one draw each) and the room it stands in; without motives the
// motive word is 0.
void ChooseComputerSuggestion(int16_t player);

// Shows the Suggestion words of DialogPlayer under "%s thinks..." (a
// suggestion) or "%s knows..." in red (an accusation). OK in a suggestion
// calls the suggested character into the room; Esc does nothing.
INT_PTR PCSUSPECTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// Runs template 2006 over `owner`: 1 after OK, -1 when it could not be opened.
INT_PTR RunAnnouncement(HWND owner);
