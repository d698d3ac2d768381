// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesKeys.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "NotesPaint.h"
#include "NotesState.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/CardNames.h"
#include "services/SeatLegend.h"

NotesCursor TheNotesCursor{0, 0};

namespace {

struct RowPlace {
    int16_t section;
    int16_t row;
    int16_t card;
};

bool CursorShown = false;
HWND Sheet = nullptr;
std::vector<HWND> Cells;  // PLAYER_COLUMNS per shown row
std::vector<std::string> CellNames;  // what each cell is called now: only changes are passed on

std::vector<RowPlace> ShownRows() {
    std::vector<RowPlace> rows;
    if (!TheNotesLayout.LayoutValid) return rows;
    for (int16_t section = 0; section < SECTION_COUNT; ++section) {
        if (!SectionShown(section, Game.UseMotives != 0)) continue;
        const NotesSection s = SectionOf(TheNotesLayout, section);
        for (int16_t r = 0; r < s.rows; ++r)
            rows.push_back({section, r, static_cast<int16_t>(s.firstCard + r)});
    }
    return rows;
}

int16_t ColumnCount() { return static_cast<int16_t>(PLAYER_COLUMNS + ShownMemoColumns()); }

BoxRect CursorBox(const RowPlace& place, int16_t column) {
    const BoxRect box =
        SheetBox(TheNotesLayout, place.section, place.row, column < PLAYER_COLUMNS ? column : 0);
    if (column < PLAYER_COLUMNS) return box;
    const int left = TheNotesLayout.MemoX + MemoColumnX(NotesCharWidth, column - PLAYER_COLUMNS);
    return {left + 1, box.top, left + MemoColumnX(NotesCharWidth, 1) - 1, box.bottom};
}

std::string DescribeCursor() {
    const std::vector<RowPlace> rows = ShownRows();
    if (rows.empty()) return "Notes sheet";
    const RowPlace& place = rows[TheNotesCursor.row];
    if (TheNotesCursor.column < PLAYER_COLUMNS) return DescribeNotesCell(place.card, TheNotesCursor.column);
    return CardNameOf(place.card) + ", memo " + std::to_string(TheNotesCursor.column - PLAYER_COLUMNS + 1) +
           ": Space settles it";
}

}  // namespace

std::string DescribeNotesCell(int16_t card, int16_t column) {
    const int16_t holder = NotesHolderCopy.cell[card];
    const int16_t exclusion = NotesExclusionCopy.cell[card];
    std::string state = "open";
    if (holder == IN_ENVELOPE)
        state = "in the envelope";
    else if (holder == column + 1)
        state = "holds it";
    else if (holder != 0 || (exclusion & (1 << column)))
        state = "ruled out";
    return std::string(SeatPlayerName(column)) + ", " + CardNameOf(card) + ": " + state;
}

HWND CreateNotesCells(HWND dialog) {
    TheNotesCursor = {0, 0};
    CursorShown = false;
    Cells.clear();
    const std::vector<RowPlace> rows = ShownRows();
    int id = FIRST_NOTES_CELL_ID;
    for (const RowPlace& place : rows)
        for (int16_t column = 0; column < PLAYER_COLUMNS; ++column) {
            const BoxRect b = SheetBox(TheNotesLayout, place.section, place.row, column);
            Cells.push_back(CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, b.left, b.top,
                                         b.right - b.left, b.bottom - b.top, dialog, id++, nullptr, nullptr));
        }
    const int top = TheNotesLayout.SuspectTop;
    const int bottom = TheNotesLayout.RoomTop + TheNotesLayout.RoomHeight;
    const int right = TheNotesLayout.MemoX + MemoColumnX(NotesCharWidth, ShownMemoColumns());
    CellNames.assign(Cells.size(), std::string());
    Sheet = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_OWNERDRAW,
                         TheNotesLayout.GridX, top, right - TheNotesLayout.GridX, bottom - top, dialog,
                         NOTES_SHEET_ID, nullptr, nullptr);
    NameNotesCells();
    return Sheet;
}

void NameNotesCells() {
    const std::vector<RowPlace> rows = ShownRows();
    for (size_t r = 0; r < rows.size(); ++r)
        for (int16_t column = 0; column < PLAYER_COLUMNS; ++column) {
            const size_t i = r * PLAYER_COLUMNS + static_cast<size_t>(column);
            if (i >= Cells.size() || i >= CellNames.size() || !IsWindow(Cells[i])) continue;
            std::string name = DescribeNotesCell(rows[r].card, column);
            if (name == CellNames[i]) continue;
            SetWindowText(Cells[i], name.c_str());
            CellNames[i] = std::move(name);
        }
    if (IsWindow(Sheet)) SetAccessibleName(Sheet, ("Notes sheet, " + DescribeCursor()).c_str());
}

bool NotesKey(HWND dialog, WPARAM key) {
    const std::vector<RowPlace> rows = ShownRows();
    if (rows.empty()) return false;
    NotesCursor& c = TheNotesCursor;
    const int16_t lastRow = static_cast<int16_t>(rows.size() - 1);
    const int16_t lastColumn = static_cast<int16_t>(ColumnCount() - 1);
    switch (key) {
        case VK_UP:
            c.row = std::max<int16_t>(0, static_cast<int16_t>(c.row - 1));
            break;
        case VK_DOWN:
            c.row = std::min<int16_t>(lastRow, static_cast<int16_t>(c.row + 1));
            break;
        case VK_LEFT:
            c.column = std::max<int16_t>(0, static_cast<int16_t>(c.column - 1));
            break;
        case VK_RIGHT:
            c.column = std::min<int16_t>(lastColumn, static_cast<int16_t>(c.column + 1));
            break;
        case VK_SPACE:
            if (c.column < PLAYER_COLUMNS)
                ToggleNotesBox(dialog, rows[c.row].card, c.column);
            else
                SettleNotesMemo(dialog, static_cast<int16_t>(c.column - PLAYER_COLUMNS), rows[c.row].section);
            break;
        default:
            return false;
    }
    CursorShown = true;
    NameNotesCells();
    InvalidateRect(dialog, nullptr, TRUE);
    return true;
}

void PaintNotesCursor(HDC hdc) {
    const std::vector<RowPlace> rows = ShownRows();
    if (!CursorShown || rows.empty()) return;
    TheNotesCursor.row = std::min<int16_t>(TheNotesCursor.row, static_cast<int16_t>(rows.size() - 1));
    PaintCellCursor(hdc, CursorBox(rows[TheNotesCursor.row], TheNotesCursor.column));
}
