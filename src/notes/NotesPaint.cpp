// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesPaint.h"

#include <cstring>
#include <initializer_list>

#include "NotesKeys.h"
#include "NotesMeasure.h"
#include "NotesSheets.h"
#include "NotesState.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/Brushes.h"
#include "services/FontMeasures.h"

namespace {

constexpr COLORREF BLACK_TEXT = 0x00000000;
// The cell cursor's two rings, each this many pixels wide.
constexpr int CURSOR_RING = 2;
// Pixels between the diagonals of a "holds" box, across a row.
constexpr int HATCH_SPACING = 6;

const NotesLayout& L() { return TheNotesLayout; }

void Line(HDC hdc, int x1, int y1, int x2, int y2) {
    MoveTo(hdc, x1, y1);
    LineTo(hdc, x2, y2);
}

void Box(HDC hdc, HBRUSH brush, const BoxRect& r) {
    SelectObject(hdc, brush);
    Rectangle(hdc, r.left, r.top, r.right, r.bottom);
}

// Each card's name, and beside it the holder's number or a red " X".
void DrawCardNames(HDC hdc, const NotesSection& s) {
    const int rowHeight = s.height / s.rows;
    for (int16_t i = 0; i < s.rows; ++i) {
        const int16_t card = static_cast<int16_t>(s.firstCard + i);
        const int16_t holder = NotesHolderCopy.cell[card];
        const int y = s.top + i * rowHeight + 2;
        if (holder == IN_ENVELOPE) SetTextColor(hdc, ENVELOPE_CARD_TEXT);
        char name[CARD_NAME_WIDTH] = "";
        LoadString(CardSetModule, CARD_NAME_STRING_FIRST + card, name, sizeof name);
        TextOut(hdc, L().NamesX, y, name, static_cast<int>(std::strlen(name)));
        if (holder == IN_ENVELOPE) {
            TextOut(hdc, L().MarksX, y, " X", 2);
            SetTextColor(hdc, BLACK_TEXT);
        } else if (holder != 0) {
            char mark[8];
            wsprintf(mark, " %1d", holder);
            TextOut(hdc, L().MarksX, y, mark, 2);
        }
    }
}

// The ruled memo columns end with the last one shown; none lies beyond.
int RuledMemoRight() { return L().MemoX + MemoColumnX(NotesCharWidth, L().MaxMemoColumns); }

// The grid and the ruled memo columns are white paper: an open box is a
// white one.
void DrawPaper(HDC hdc, const NotesSection& s) {
    const RECT grid{L().GridX, s.top, L().GridX + L().GridWidth + 1, s.top + s.height + 1};
    FillRect(hdc, &grid, WhiteBrush);
    if (L().MaxMemoColumns < 1) return;
    const RECT memos{L().MemoX, s.top, RuledMemoRight() + 1, s.top + s.height + 1};
    FillRect(hdc, &memos, WhiteBrush);
}

// The player grid's lines, its outer edge included so every section reads
// as a closed table.
void DrawGridLines(HDC hdc, const NotesSection& s) {
    for (int g = 0; g <= s.rows; ++g) {
        const int y = s.top + s.height * g / s.rows;
        Line(hdc, L().GridX, y, L().GridX + L().GridWidth + 1, y);
    }
    for (int g = 0; g <= PLAYER_COLUMNS; ++g) {
        const int x = L().GridX + L().GridWidth * g / PLAYER_COLUMNS;
        Line(hdc, x, s.top, x, s.top + s.height + 1);
    }
}

// Thin black diagonals across a yellow box, so "holds it" reads without
// colour too (in grayscale yellow is nearly white). They are laid out from
// the box's middle, which stays yellow, so every such box looks alike.
void DrawHoldsHatch(HDC hdc, const BoxRect& b) {
    const int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    for (int y = b.top + 1; y < b.bottom - 1; ++y)
        for (int x = b.left + 1; x < b.right - 1; ++x) {
            const int along = ((x - midX) + (y - midY)) % HATCH_SPACING;
            if ((along + HATCH_SPACING) % HATCH_SPACING != HATCH_SPACING / 2) continue;
            const RECT dot{x, y, x + 1, y + 1};
            FillRect(hdc, &dot, BlackBrush);
        }
}

// Yellow where the holder is known, black where a player is ruled out, a
// red bar across a card nobody holds.
void DrawSheetRows(HDC hdc, int16_t section, const NotesSection& s) {
    for (int16_t i = 0; i < s.rows; ++i) {
        const int16_t card = static_cast<int16_t>(s.firstCard + i);
        const int16_t holder = NotesHolderCopy.cell[card];
        const uint16_t exclusion = ExclusionMask(NotesExclusionCopy.cell[card]);
        if (holder != 0)
            for (int16_t j = 0; j < PLAYER_COLUMNS; ++j) {
                const BoxRect box = SheetBox(L(), section, i, j);
                const bool holds = holder - j == 1;
                Box(hdc, holds ? YellowBrush : BlackBrush, box);
                if (holds) DrawHoldsHatch(hdc, box);
            }
        if ((exclusion & EVERY_PLAYER) == EVERY_PLAYER) {
            const BoxRect first = SheetBox(L(), section, i, 0);
            Box(hdc, RedBrush, {L().GridX + 1, first.top, L().GridX + L().GridWidth - 1, first.bottom});
        } else if (exclusion != 0) {
            for (int16_t j = 0; j < PLAYER_COLUMNS; ++j)
                if (exclusion & (1u << j)) Box(hdc, BlackBrush, SheetBox(L(), section, i, j));
        }
    }
}

// The memo area is ruled at every card row, as the grid beside it, so each
// memo digit stands in its card's row.
void DrawMemoColumnLines(HDC hdc, const NotesSection& s) {
    if (L().MaxMemoColumns < 1) return;
    for (int i = 0; i <= L().MaxMemoColumns; ++i) {
        const int x = L().MemoX + MemoColumnX(NotesCharWidth, i);
        Line(hdc, x, s.top, x, s.top + s.height + 1);
    }
    for (int g = 1; g < s.rows; ++g) {
        const int y = s.top + s.height * g / s.rows;
        Line(hdc, L().MemoX, y, RuledMemoRight() + 1, y);
    }
    Line(hdc, L().MemoX, s.top, RuledMemoRight() + 1, s.top);
    Line(hdc, L().MemoX, s.top + s.height, RuledMemoRight() + 1, s.top + s.height);
}

// The shower's number at each card of each memo, struck memos included.
void DrawMemoDigits(HDC hdc, bool motives) {
    KnowledgeNode* memo = NthKnowledgeNode(0, FIRST_MEMO);
    for (int16_t j = 0; memo && j < L().MaxMemoColumns; ++j, memo = memo->next) {
        const int x = L().MemoX + 2 + MemoColumnX(NotesCharWidth, j);
        for (int16_t section = 0; section < SECTION_COUNT; ++section) {
            if (!SectionShown(section, motives)) continue;
            const NotesSection s = SectionOf(L(), section);
            for (int16_t i = 0; i < s.rows; ++i) {
                const int16_t value = memo->cell[s.firstCard + i];
                if (value <= 1) continue;
                char digit[8];
                wsprintf(digit, " %1d", value);
                TextOut(hdc, x, s.top + s.height * i / s.rows + 1, digit, 2);
            }
        }
    }
}

// A frame `width` pixels wide just inside `r`.
void Frame(HDC hdc, const RECT& r, int width, HBRUSH brush) {
    const RECT sides[] = {{r.left, r.top, r.right, r.top + width},
                          {r.left, r.bottom - width, r.right, r.bottom},
                          {r.left, r.top + width, r.left + width, r.bottom - width},
                          {r.right - width, r.top + width, r.right, r.bottom - width}};
    for (const RECT& side : sides) FillRect(hdc, &side, brush);
}

}  // namespace

void PaintCellCursor(HDC hdc, const BoxRect& box) {
    const RECT inner{box.left, box.top, box.right, box.bottom};
    const RECT outer{box.left - CURSOR_RING, box.top - CURSOR_RING, box.right + CURSOR_RING,
                     box.bottom + CURSOR_RING};
    Frame(hdc, outer, CURSOR_RING, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    Frame(hdc, inner, CURSOR_RING, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void PaintNotes(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    const bool motives = Game.UseMotives != 0;
    HFONT font = nullptr;
    HGDIOBJ previousFont = nullptr;
    if (motives) {
        font = CreateNotesFont();
        previousFont = SelectObject(hdc, font);
        TEXTMETRIC tm{};
        GetTextMetrics(hdc, &tm);
        NotesCharWidth = static_cast<int16_t>(tm.tmAveCharWidth);
    } else {
        NotesCharWidth = CharWidth;
    }
    if (L().LayoutValid) {
        NormaliseAllSections(NotesHolderCopy.cell, NotesExclusionCopy.cell, motives);
        HGDIOBJ previousBrush = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
        SetBkMode(hdc, TRANSPARENT);
        for (int16_t section = 0; section < SECTION_COUNT; ++section)
            if (SectionShown(section, motives)) DrawCardNames(hdc, SectionOf(L(), section));
        for (int16_t section = 0; section < SECTION_COUNT; ++section) {
            if (!SectionShown(section, motives)) continue;
            DrawPaper(hdc, SectionOf(L(), section));
            DrawGridLines(hdc, SectionOf(L(), section));
        }
        for (int16_t section = 0; section < SECTION_COUNT; ++section)
            if (SectionShown(section, motives)) DrawSheetRows(hdc, section, SectionOf(L(), section));
        for (int16_t section = 0; section < SECTION_COUNT; ++section)
            if (SectionShown(section, motives)) DrawMemoColumnLines(hdc, SectionOf(L(), section));
        DrawMemoDigits(hdc, motives);
        SelectObject(hdc, previousBrush);
        PaintNotesCursor(hdc);
    }
    if (motives) {
        SelectObject(hdc, previousFont);
        DeleteObject(font);
    }
    EndPaint(dialog, &paint);
}
