// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesKeys.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "NotesPaint.h"
#include "NotesState.h"
#include "language/Translate.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "model/NormaliseSheets.h"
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
std::vector<HWND> MemoColumns;       // one named static over each shown memo column

// The two sheets as the notes show them: a card ruled out for every player
// is the envelope's at once, as the paint shows it, not at the next opening.
struct SheetView {
    int16_t holder[CARD_COUNT];
    int16_t exclusion[CARD_COUNT];
};

SheetView ShownSheets() {
    SheetView v;
    std::copy(std::begin(NotesHolderCopy.cell), std::end(NotesHolderCopy.cell), v.holder);
    std::copy(std::begin(NotesExclusionCopy.cell), std::end(NotesExclusionCopy.cell), v.exclusion);
    NormaliseAllSections(v.holder, v.exclusion, Game.UseMotives != 0);
    return v;
}

std::string DescribeCell(const SheetView& view, int16_t card, int16_t column) {
    const int16_t holder = view.holder[card];
    // TRANSLATORS: a box of the notes, in {player}'s column and {card}'s row, and what it says.
    const char* pattern = Tr("{player}, {card}: open");
    if (holder == IN_ENVELOPE)
        pattern = Tr("{player}, {card}: in the envelope");
    else if (holder == column + 1)
        pattern = Tr("{player}, {card}: holds it");
    else if (holder != 0 || (view.exclusion[card] & (1 << column)))
        pattern = Tr("{player}, {card}: ruled out");
    return Fill(pattern, {{"player", SeatPlayerName(column)}, {"card", CardNameOf(card)}});
}

// Memo j of the notes: "Memo 1: Inspector Rook showed one of Captain Vane,
// Ion Pistol, Bridge", and whether it is struck.
const KnowledgeNode* MemoNode(int16_t j) { return NthKnowledgeNode(0, static_cast<int16_t>(FIRST_MEMO + j)); }

std::string DescribeMemo(int16_t j) {
    const KnowledgeNode* memo = MemoNode(j);
    const std::string number = std::to_string(j + 1);
    // TRANSLATORS: a memo of the notes, by its number.
    if (!memo) return Fill(Tr("Memo {number}"), {{"number", number}});
    const int16_t shower = static_cast<int16_t>((memo->header < 0 ? -memo->header : memo->header) - 1);
    std::string cards;
    bool first = true;
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        if (memo->cell[c] <= 1 || (!Game.UseMotives && CategoryOfCard(c) == CardCategory::Motive)) continue;
        cards += (first ? "" : TrC("between items of a list", ", ")) + CardNameOf(c);
        first = false;
    }
    // TRANSLATORS: {cards} lists the memo's cards by their names ("Captain Vane, Ion Pistol, Bridge").
    const char* pattern = Tr("Memo {number}: a player showed one of {cards}");
    if (IsPlayer(shower)) pattern = Tr("Memo {number}: {player} showed one of {cards}");
    std::string text =
        Fill(pattern, {{"number", number}, {"player", SeatPlayerName(shower)}, {"cards", cards}});
    // TRANSLATORS: {memo} is a memo of the notes ("Memo 1: Inspector Rook showed one of ...").
    if (memo->header < 0) text = Fill(Tr("{memo}, struck"), {{"memo", text}});
    return text;
}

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
    if (rows.empty()) return Tr("Notes sheet");
    const RowPlace& place = rows[TheNotesCursor.row];
    if (TheNotesCursor.column < PLAYER_COLUMNS) return DescribeNotesCell(place.card, TheNotesCursor.column);
    const int16_t j = static_cast<int16_t>(TheNotesCursor.column - PLAYER_COLUMNS);
    const KnowledgeNode* memo = MemoNode(j);
    const bool inMemo = memo && memo->cell[place.card] > 1;
    // TRANSLATORS: the notes' cursor on a memo's box: {card} is the row's card, {memo} the memo.
    return Fill(inMemo ? Tr("{card}, in {memo}; Space settles the memo") : Tr("{card}, not in {memo}"),
                {{"card", CardNameOf(place.card)}, {"memo", DescribeMemo(j)}});
}

}  // namespace

std::string DescribeNotesCell(int16_t card, int16_t column) { return DescribeCell(ShownSheets(), card, column); }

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
    MemoColumns.clear();
    for (int16_t j = 0; j < ShownMemoColumns(); ++j) {
        const int left = TheNotesLayout.MemoX + MemoColumnX(NotesCharWidth, j);
        MemoColumns.push_back(CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, left, top,
                                           MemoColumnX(NotesCharWidth, 1), bottom - top, dialog,
                                           FIRST_MEMO_COLUMN_ID + j, nullptr, nullptr));
    }
    Sheet = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_OWNERDRAW,
                         TheNotesLayout.GridX, top, right - TheNotesLayout.GridX, bottom - top, dialog,
                         NOTES_SHEET_ID, nullptr, nullptr);
    NameNotesCells();
    return Sheet;
}

void NameNotesCells() {
    const std::vector<RowPlace> rows = ShownRows();
    const SheetView view = ShownSheets();
    for (size_t r = 0; r < rows.size(); ++r)
        for (int16_t column = 0; column < PLAYER_COLUMNS; ++column) {
            const size_t i = r * PLAYER_COLUMNS + static_cast<size_t>(column);
            if (i >= Cells.size() || i >= CellNames.size() || !IsWindow(Cells[i])) continue;
            std::string name = DescribeCell(view, rows[r].card, column);
            if (name == CellNames[i]) continue;
            SetWindowText(Cells[i], name.c_str());
            CellNames[i] = std::move(name);
        }
    for (int16_t j = 0; j < static_cast<int16_t>(MemoColumns.size()); ++j) {
        const std::string memo = DescribeMemo(j);
        if (IsWindow(MemoColumns[j])) SetWindowText(MemoColumns[j], memo.c_str());
        if (j < MEMO_BUTTON_LIMIT && IsWindow(MemoButtons[j]))
            // TRANSLATORS: the button that strikes a memo, for a screen reader; {memo} is the memo.
            SetAccessibleName(MemoButtons[j], Fill(Tr("Strike {memo}"), {{"memo", memo}}).c_str());
    }
    if (IsWindow(Sheet))
        // TRANSLATORS: the notes sheet for a screen reader; {cursor} is the box the cursor is on.
        SetAccessibleName(Sheet, Fill(Tr("Notes sheet, {cursor}"), {{"cursor", DescribeCursor()}}).c_str());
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
