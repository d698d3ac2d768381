// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the notes dialog keeps between its messages.
#include <cstdint>

#include "NotesLayout.h"
#include "model/Knowledge.h"
#include "platform/Types.h"

inline constexpr int FIRST_MEMO_BUTTON = 3117;
inline constexpr int MEMO_BUTTON_LIMIT = MEMO_COLUMNS_WITH_MOTIVES;

// Measured from the template in use each time the notes open.
extern NotesLayout TheNotesLayout;
// Width of one character of the notes: the bold notes font's with motives,
// the system font's without.
extern int16_t NotesCharWidth;

// Copies of the human's two sheets, edited while the dialog is open.
extern KnowledgeNode NotesHolderCopy;
extern KnowledgeNode NotesExclusionCopy;

extern int16_t MemoCount;
extern HWND MemoButtons[MEMO_BUTTON_LIMIT];
extern int16_t DownColumn, DownSection;
extern int16_t DoubleColumn, DoubleSection;

// Memo columns shown now: the memos, at most MaxMemoColumns of them.
int16_t ShownMemoColumns();

// A press on a player's box of a card (column 0..3) within this opening;
// false when nothing changed. Repaints and renames the cells.
bool ToggleNotesBox(HWND dialog, int16_t card, int16_t column);
// Settles a memo for one section: its card goes to its shower. False when
// no row changed.
bool SettleNotesMemo(HWND dialog, int16_t memoColumn, int16_t section);

// The notes are open for marks (from the sheet's set-up to OK or Cancel), and
// a mark was made: the program is told (NotesDraft.h).
void NotesOpened();
void NotesClosed();
void NotesMarked();
