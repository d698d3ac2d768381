// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notes.h"

#include "NotesKeys.h"
#include "NotesMeasure.h"
#include "NotesPaint.h"
#include "NotesSheets.h"
#include "NotesState.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/FontMeasures.h"

// Filled again by MeasureNotesLayout at each opening; the press handlers do nothing while its
// LayoutValid is zero, and NotesKeys.cpp reads the same layout to place its cells and cursor.
NotesLayout TheNotesLayout{};
// Measured before the layout at each opening because MeasureNotesLayout, the memo buttons and
// every memo column's width depend on it.
int16_t NotesCharWidth = 0;
// Working copies of the holder and exclusion sheets: every mark edits these, OK copies their cells
// back into the live sheets, and Cancel simply drops them.
KnowledgeNode NotesHolderCopy{};
KnowledgeNode NotesExclusionCopy{};
// The memos counted at opening; only ShownMemoColumns of them get a column and a button.
int16_t MemoCount = 0;
// Slot i holds the button of memo column i with id FIRST_MEMO_BUTTON + i; slots past the shown
// columns stay null.
HWND MemoButtons[MEMO_BUTTON_LIMIT] = {};
// Memo column and section of the last single press, or -1 when it missed the memo area, so a
// double click can check that its first press hit the same place.
int16_t DownColumn = -1, DownSection = -1;
int16_t DoubleColumn = -1, DoubleSection = -1;

// The smaller of the memo count and the columns the area holds: 30 memos with room for 28 give 28.
int16_t ShownMemoColumns() {
    return MemoCount < TheNotesLayout.MaxMemoColumns ? MemoCount : TheNotesLayout.MaxMemoColumns;
}

namespace {

// The caption of the boxes that say the notes cannot be shown.
const char* NotesCaption() { return Tr("Detective Notes"); }

// The boxes the player has marked since the notes opened, per card.
uint16_t MarkedBoxes[CARD_COUNT] = {};

bool Motives() { return Game.UseMotives != 0; }

// Every slot is cleared first so no handle from an earlier opening survives.
void CreateMemoButtons(HWND dialog) {
    for (HWND& button : MemoButtons) button = nullptr;
    for (int16_t i = 0; i < ShownMemoColumns(); ++i) {
        const ButtonPlace place = MemoButtonPlace(TheNotesLayout, Motives(), NotesCharWidth, LineHeight, i);
        MemoButtons[i] = CreateWindow("button", "X", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.x, place.y, place.width,
                                      place.height, dialog, FIRST_MEMO_BUTTON + i, ProgramInstance, nullptr);
    }
}

BOOL InitNotes(HWND dialog) {
    KnowledgeNode* holder = NthKnowledgeNode(0, HOLDER_SHEET);
    KnowledgeNode* exclusion = NthKnowledgeNode(0, EXCLUSION_SHEET);
    // Reset before anything can fail, so nothing from the previous opening is left behind even on
    // the failure path.
    MemoCount = 0;
    DownColumn = DownSection = DoubleColumn = DoubleSection = -1;
    for (uint16_t& marks : MarkedBoxes) marks = 0;
    // Measured at every opening, so the sheet always fits the screens module
    // in use, whatever the character widths of the two modes.
    NotesCharWidth = MeasureNotesCharWidth(dialog, Motives());
    // Without either sheet or a complete layout the dialog is ended at once; returning TRUE there
    // skips the rest of the set-up.
    if (!holder || !exclusion || !MeasureNotesLayout(dialog, Motives(), NotesCharWidth, TheNotesLayout)) {
        MessageBox(dialog, Tr("The notes cannot be shown: the screens module's notes sheet lacks a part."),
                   NotesCaption(), MB_OK | MB_ICONHAND);
        EndDialog(dialog, FALSE);
        return TRUE;
    }
    // The copies are taken only after the checks, so the handlers never see a half-made opening.
    NotesHolderCopy = *holder;
    NotesExclusionCopy = *exclusion;
    // MemoCount must be set before the buttons and cells are made, since both size themselves
    // through ShownMemoColumns.
    MemoCount = CountMemos(0);
    CreateMemoButtons(dialog);
    // The sheet takes the keyboard first: its cursor is moved with the arrows.
    SetFocus(CreateNotesCells(dialog));
    // Only now may the mark listener fire and WithOpenNotesKept read the copies.
    NotesOpened();
    // FALSE keeps the dialog manager from moving focus away from the sheet set just above.
    return FALSE;
}

}  // namespace

// Edits only the working copies; an unchanged box returns false with no repaint, otherwise the
// dialog is repainted, the screen-reader names follow the new marks and the listener hears of it.
bool ToggleNotesBox(HWND dialog, int16_t card, int16_t column) {
    if (TogglePlayersBox(NotesHolderCopy.cell[card], NotesExclusionCopy.cell[card], MarkedBoxes[card], column) ==
        ToggleResult::Unchanged)
        return false;
    InvalidateRect(dialog, nullptr, TRUE);
    NameNotesCells();
    NotesMarked();
    return true;
}

// Memo column j is knowledge node FIRST_MEMO + j. AssignMemoCard gets the section's slice of the
// holder copy and of the memo, starting at its first card and spanning its rows; a negative result
// means nothing was settled.
bool SettleNotesMemo(HWND dialog, int16_t memoColumn, int16_t section) {
    const KnowledgeNode* memo = NthKnowledgeNode(0, static_cast<int16_t>(memoColumn + FIRST_MEMO));
    if (!memo) return false;
    const NotesSection s = SectionOf(TheNotesLayout, section);
    if (AssignMemoCard(NotesHolderCopy.cell + s.firstCard, memo->cell + s.firstCard, s.rows) < 0) return false;
    InvalidateRect(dialog, nullptr, TRUE);
    NameNotesCells();
    NotesMarked();
    return true;
}

namespace {

MemoHit MemoUnder(int x, int y) {
    return MemoHitAt(TheNotesLayout, Motives(), NotesCharWidth, ShownMemoColumns(), x, y);
}

// Down is cleared first so a press anywhere else cancels a pending double click; a press on a memo
// is only recorded, while a press on a player box toggles it at once.
void PressNotes(HWND dialog, int x, int y) {
    DownColumn = DownSection = -1;
    if (!TheNotesLayout.LayoutValid) return;
    if (InMemoArea(TheNotesLayout, NotesCharWidth, ShownMemoColumns(), x, y)) {
        const MemoHit hit = MemoUnder(x, y);
        DownColumn = hit.column;
        DownSection = hit.section;
        return;
    }
    const GridHit hit = GridHitAt(TheNotesLayout, Motives(), x, y);
    if (hit.section < 0) return;
    ToggleNotesBox(dialog, static_cast<int16_t>(SectionOf(TheNotesLayout, hit.section).firstCard + hit.row),
                   hit.column);
}

// Both presses of the double click must hit the same memo column and section.
void DoubleClickNotes(HWND dialog, int x, int y) {
    DoubleColumn = DoubleSection = -1;
    if (!TheNotesLayout.LayoutValid) return;
    if (InMemoArea(TheNotesLayout, NotesCharWidth, ShownMemoColumns(), x, y)) {
        const MemoHit hit = MemoUnder(x, y);
        DoubleColumn = hit.column;
        DoubleSection = hit.section;
    }
    // A point between two sections hits no section, and a double click whose first press hit
    // another memo or section settles nothing.
    if (DoubleColumn < 0 || DoubleSection < 0 || DoubleColumn != DownColumn || DoubleSection != DownSection)
        return;
    SettleNotesMemo(dialog, DoubleColumn, DoubleSection);
}

void KeepNotes(HWND dialog) {
    KnowledgeNode* holder = NthKnowledgeNode(0, HOLDER_SHEET);
    KnowledgeNode* exclusion = NthKnowledgeNode(0, EXCLUSION_SHEET);
    // Only the cells come back: the live links stay as they are.
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        holder->cell[c] = NotesHolderCopy.cell[c];
        exclusion->cell[c] = NotesExclusionCopy.cell[c];
    }
    // The copied cells are tidied and struck memos purged before the dialog ends, the same steps
    // WithOpenNotesKept takes while the notes are open.
    NormaliseAllSections(holder->cell, exclusion->cell, Motives());
    PurgeStruckMemos(0);
    NotesClosed();
    EndDialog(dialog, TRUE);
}

BOOL NotesCommand(HWND dialog, int id) {
    if (id == IDOK) {
        KeepNotes(dialog);
        return TRUE;
    }
    if (id == IDCANCEL) {
        // Only the copies were edited, so the live sheets need nothing; strikes made in this
        // opening are undone.
        NotesClosed();
        UnstrikeAllMemos(0);
        EndDialog(dialog, FALSE);
        return TRUE;
    }
    // Ids outside the shown buttons return FALSE, which leaves them to the dialog manager.
    const int memo = id - FIRST_MEMO_BUTTON;
    if (memo >= 0 && memo < ShownMemoColumns()) {
        // A memo is struck once per opening: its button is then disabled.
        if (IsWindowEnabled(MemoButtons[memo])) {
            StrikeMemo(0, static_cast<int16_t>(memo));
            NotesMarked();
        }
        EnableWindow(MemoButtons[memo], FALSE);
        NameNotesCells();  // the memo is told as struck
        return TRUE;
    }
    return FALSE;
}

}  // namespace

INT_PTR UPDATENOTESPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            return InitNotes(dialog);
        case WM_PAINT:
            PaintNotes(dialog);
            return TRUE;
        case WM_KEYDOWN:
            return NotesKey(dialog, wParam) ? TRUE : FALSE;
        case WM_LBUTTONDOWN:
            PressNotes(dialog, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return FALSE;
        case WM_LBUTTONDBLCLK:
            DoubleClickNotes(dialog, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return FALSE;
        case WM_COMMAND:
            return NotesCommand(dialog, LOWORD(wParam));
        default:
            return FALSE;
    }
}

void ShowNotesDialog(HWND owner) {
    // Without sheets (no game could be dealt) there is nothing to note.
    if (!NthKnowledgeNode(0, EXCLUSION_SHEET)) return;
    const INT_PTR shown = RunModuleDialog(ScreensModule, UPDATENOTES_TEMPLATE, owner, UPDATENOTESPROC);
    NotesClosed();  // however the dialog went
    // InitNotes ends its own failure with FALSE, which is 0 here and has already told the player;
    // -1 means the dialog could not be made at all.
    if (shown == -1)
        MessageBox(owner, Tr("The notes cannot be shown: the screens module has no notes sheet."),
                   NotesCaption(), MB_OK | MB_ICONHAND);
}
