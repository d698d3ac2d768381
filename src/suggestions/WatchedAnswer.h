// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two dialogs in which the human watches a computer answer a suggestion
// (its own, or another computer's) end the same way: the record button writes
// the answer into the human's notes once and then grays; OK records it first
// when auto-record is on and ends the dialog with whether a card was shown.
// Esc leaves the answer on screen. What the computers watching learn is the
// engine's business, not the dialog's.
#include "platform/Types.h"
#include "reasoning/RefutationRecording.h"

// At WM_INITDIALOG: nothing recorded yet; with auto-record the button is gray from the start.
void StartWatching(HWND dialog);

INT_PTR WatchedAnswerCommand(HWND dialog, int id, const RefutationAnswer& answer);
