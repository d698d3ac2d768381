// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A computer's suggestion or accusation told to the human (template 2006).
#include <cstdint>

#include "platform/Types.h"

// Shows the Suggestion words of a computer under "%s thinks..." (a
// suggestion) or "%s knows..." in red (an accusation). OK ends it; Esc does nothing.
INT_PTR PCSUSPECTPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// Runs template 2006 over `owner`: 1 after OK, -1 when it could not be opened.
INT_PTR RunAnnouncement(HWND owner, int16_t player, bool accusing);
