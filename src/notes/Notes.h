// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The human's detective notes: what its knowledge list says of every card in
// play, edited by hand and kept with OK or dropped with Cancel.
#include "platform/Types.h"

// Runs template 2010 of the screens module over the owner.
void ShowNotesDialog(HWND owner);

INT_PTR UPDATENOTESPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
