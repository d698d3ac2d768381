// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two dialogs in which the human watches a computer answer a suggestion
// (its own, or another computer's) end the same way: the record button writes
// the answer into the human's notes, OK records it first when auto-record is
// on, teaches the computers watching, and ends the dialog with whether a card
// was shown. Esc leaves the answer on screen.
#include "platform/Types.h"
#include "reasoning/RefutationRecording.h"

INT_PTR WatchedAnswerCommand(HWND dialog, int id, const RefutationAnswer& answer);
