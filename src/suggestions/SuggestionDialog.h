// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The human's suggestion dialog (template 2005): one plain radio button per
// card. In a suggestion the room is the room of the human's piece; in an
// accusation every category is chosen. The chosen cards go into Suggestion.
#include "platform/Types.h"

INT_PTR SUSPICIONPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// Runs template 2005 over `owner`: 1 after OK, 0 after Cancel, -1 when the
// dialog could not be opened.
INT_PTR RunSuggestionDialog(HWND owner, bool accusing);
