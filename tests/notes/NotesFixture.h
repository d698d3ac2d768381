// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The notes dialog opened with the real "Notes" button of a running game,
// and the sheet's geometry read back from the opened dialog's controls, so
// the tests can aim at boxes and memo columns and read them in a grab.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

#include "GameWindowFixture.h"
#include "model/Deal.h"
#include "modules/ModuleLoading.h"
#include "services/Paths.h"

inline const QColor Yellow(255, 255, 0), Black(0, 0, 0), White(255, 255, 255), Red(255, 0, 0);

struct SheetSection {
    int top = 0, height = 0, rows = 0, firstCard = 0;
};

// Where the template puts the sheet, in client pixels.
struct SheetGeometry {
    int namesX = 0, marksX = 0;  // where the names and marks are written
    int gridX = 0, gridWidth = 0;
    int memoX = 0, memoWidth = 0;
    std::vector<SheetSection> sections;  // suspects, weapons, [motives,] rooms
    RECT client{};
    int rowHeight(int s) const { return sections[s].height / sections[s].rows; }
    int SectionOfCard(int card) const {
        for (int s = 0; s < static_cast<int>(sections.size()); ++s)
            if (card >= sections[s].firstCard && card < sections[s].firstCard + sections[s].rows) return s;
        return -1;
    }
    int RowOfCard(int card) const { return card - sections[SectionOfCard(card)].firstCard; }
    QPoint BoxOf(int card, int column) const { return Box(SectionOfCard(card), RowOfCard(card), column); }
    QPoint Box(int s, int row, int column) const {
        const SheetSection& x = sections[s];
        return {gridX + gridWidth * (2 * column + 1) / 8, x.top + x.height * (2 * row + 1) / (2 * x.rows)};
    }
    // The middle of a memo column (of columnWidth pixels) at a row.
    QPoint Memo(int columnWidth, int column, int s, int row) const {
        const SheetSection& x = sections[s];
        return {memoX + columnWidth * column + columnWidth / 2,
                x.top + x.height * (2 * row + 1) / (2 * x.rows)};
    }
    // The band of a row's text from `x` on, `width` wide.
    QRect Text(int s, int row, int x, int width) const {
        return QRect(x, sections[s].top + row * rowHeight(s) + 2, width, rowHeight(s) - 2);
    }
};

inline SheetGeometry MeasureSheet(HWND dialog, bool motives) {
    SheetGeometry g;
    RECT window;
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &g.client);
    auto rect = [&](int id, RECT* screen) {
        GetWindowRect(GetDlgItem(dialog, id), screen);
        POINT p{screen->left, screen->top};
        ScreenToClient(dialog, &p);
        return QRect(p.x, p.y, screen->right - screen->left, screen->bottom - screen->top);
    };
    RECT s;
    const QRect names = rect(3101, &s);
    g.namesX = s.left - window.left;
    const QRect marks = rect(3106, &s);
    g.marksX = s.left - window.left;
    const QRect rooms = rect(3112, &s);
    const QRect grid = rect(3114, &s);
    g.gridX = grid.x();
    g.gridWidth = grid.width();
    g.memoX = rooms.x();
    g.memoWidth = rooms.width();
    g.sections.push_back({names.y(), names.height(), 6, 0});
    g.sections.push_back({marks.y(), marks.height(), 6, 6});
    if (motives) {
        const QRect motive = rect(3107, &s);
        g.sections.push_back({motive.y(), motive.height(), 6, 12});
    }
    g.sections.push_back({rooms.y(), rooms.height(), 9, 18});
    return g;
}

inline int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& wanted) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && wanted(image.pixelColor(x, y))) ++n;
    return n;
}
inline bool IsDark(QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
// Red as the envelope's names are written, dark red included.
inline bool IsRed(QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; }

using Sheet = std::array<int16_t, CARD_COUNT>;

class NotesWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Command(CMD_START_GAME));
        ASSERT_TRUE(Enabled(NotesButton));
    }

    // Turns motives on or off as the options do: the other screens module
    // and a new deal.
    void UseMotives(bool on) {
        Game.UseMotives = on;
        ReleaseModule(ScreensModule);
        ScreensModule = LoadScreensModule(ProgramDir, on);
        ASSERT_TRUE(IsModuleHandle(ScreensModule));
        ASSERT_TRUE(NewDeal());
    }

    // Presses "Notes" and runs `drive` inside the opened notes dialog; `drive`
    // ends it (OK or Cancel). Fails when no notes dialog opened.
    void WithNotes(const std::function<void(HWND)>& drive) {
        bool opened = false;
        onDialog = [&](const OpenedWindow& w) {
            if (w.kind != OpenedKind::Dialog || w.resourceName != std::to_string(UPDATENOTES_TEMPLATE))
                return false;
            opened = true;
            drive(w.hwnd);
            if (!OpenModalWindows().empty() && OpenModalWindows().back() == w.hwnd)
                SendDialogCommand(w.hwnd, IDCANCEL);  // a test that forgot to end it
            return true;
        };
        ASSERT_TRUE(Command(CMD_NOTES));
        onDialog = nullptr;
        ASSERT_TRUE(opened) << "the notes dialog did not open";
    }

    // The average character width of the bold 14-high font of the motives sheet.
    static int NotesFontWidth() {
        HDC hdc = GetDC(MainWindow);
        LOGFONT lf{};
        lf.lfHeight = 14;
        lf.lfWeight = FW_BOLD;
        lf.lfQuality = PROOF_QUALITY;
        HFONT font = CreateFontIndirect(&lf);
        HGDIOBJ previous = SelectObject(hdc, font);
        TEXTMETRIC tm{};
        GetTextMetrics(hdc, &tm);
        SelectObject(hdc, previous);
        DeleteObject(font);
        ReleaseDC(MainWindow, hdc);
        return tm.tmAveCharWidth;
    }

    static QImage Grab(HWND dialog) { return GrabWindowImage(dialog).convertToFormat(QImage::Format_RGB32); }
    static void Press(HWND dialog, QPoint p) {
        SendMessage(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x(), p.y()));
        SendMessage(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x(), p.y()));
    }
    // The classic double click: a press, then the second press arrives as
    // the double click itself.
    static void DoubleClick(HWND dialog, QPoint first, QPoint second) {
        Press(dialog, first);
        SendMessage(dialog, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(second.x(), second.y()));
        SendMessage(dialog, WM_LBUTTONUP, 0, MAKELPARAM(second.x(), second.y()));
    }

    static KnowledgeNode* HolderSheet() { return NthKnowledgeNode(0, HOLDER_SHEET); }
    static KnowledgeNode* ExclusionSheet() { return NthKnowledgeNode(0, EXCLUSION_SHEET); }
    static Sheet Cells(const KnowledgeNode* node) {
        Sheet cells;
        std::copy(std::begin(node->cell), std::end(node->cell), cells.begin());
        return cells;
    }
    // The first card of a category whose holder the human does not know yet.
    static int16_t OpenCard(int16_t first, int16_t count, int skip = 0) {
        for (int16_t c = first; c < first + count; ++c)
            if (HolderSheet()->cell[c] == 0 && skip-- == 0) return c;
        return -1;
    }
    static int16_t OwnCard(int16_t first, int16_t count) {
        for (int16_t c = first; c < first + count; ++c)
            if (HolderSheet()->cell[c] == 1) return c;
        return -1;
    }
    // A memo of the human's: `shower` showed one of these cards to someone else.
    static KnowledgeNode* AddMemo(int16_t shower, std::initializer_list<int16_t> cards) {
        KnowledgeNode* memo = AppendShownMemo(0);
        if (!memo) return nullptr;
        memo->header = static_cast<int16_t>(shower + 1);
        for (int16_t c : cards) memo->cell[c] = static_cast<int16_t>(shower + 1);
        return memo;
    }
};
