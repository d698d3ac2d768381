// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The players records: wins, losses and wrong accusations per name and level,
// kept in the records file beside the program, and the Scores dialog. These
// work on RecordsPath, PlayerName and Level; the file itself is RecordsFile.
#include "RecordsFile.h"
#include "platform/Types.h"

inline constexpr int SCORES_LIST = 3076;
inline constexpr int SCORES_RESET = 3074;
inline constexpr int SCORES_DELETE = 3075;

// Adds the name of every live record, in file order, to the combo box's list.
// A records file that is there but cannot be read is named in a box, with
// the reason; PlayerName stays as it is.
void ListPlayerNames(HWND combo);
// True when a live record has exactly this name (letter case counts).
bool HasPlayerRecord(const char* name);
// A new zeroed record: into the first deleted slot, else after the last full record.
void AddPlayerRecord(const char* name);
// Applies the action to the first record whose name equals `name` exactly.
// Deleting the record of PlayerName makes PlayerName "Human", also in the
// settings.
void UpdateScoreRecord(const char* name, ScoreAction action);
// One formatted line per live record into the dialog's list box. A records
// file that is there but cannot be read is named in a box, with the reason;
// PlayerName stays as it is.
void FillScoresList(HWND dialog, int listId);

INT_PTR DISPSCORESPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
// The Scores dialog, modal over `owner`.
void ShowScoresDialog(HWND owner);
