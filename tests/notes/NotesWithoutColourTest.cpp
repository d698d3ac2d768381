// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet read without its colours: a "holds" box stands apart from an
// open one in grayscale, the envelope's red names read on the sheet's face,
// and the cell cursor shows on every colour a box takes.
#include "ColourContrast.h"
#include "NotesFixture.h"
#include "notes/NotesLayout.h"
#include "notes/NotesPaint.h"
#include "notes/NotesState.h"
#include "services/Brushes.h"

namespace {

class NotesWithoutColour : public NotesWindow {
protected:
    // The player box of a card as the sheet paints it (right and bottom excluded).
    static QRect BoxOf(int16_t card, int16_t column) {
        const int16_t section =
            card >= ROOM_FIRST ? ROOM_SECTION : static_cast<int16_t>(card / SUSPECT_COUNT);
        const int16_t row = static_cast<int16_t>(card - SectionOf(TheNotesLayout, section).firstCard);
        const BoxRect b = SheetBox(TheNotesLayout, section, row, column);
        return QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1));
    }
    static int DarkInGrey(const QImage& image, const QRect& box) {
        return CountPixels(image, box, [](QColor c) { return GreyOf(c) < 128; });
    }
};

TEST_F(NotesWithoutColour, AHoldsBoxIsMarkedBeyondItsYellowAndOpenBoxesAreNot) {
    const int16_t own = OwnCard(ROOM_FIRST, ROOM_COUNT), open = OpenCard(ROOM_FIRST, ROOM_COUNT);
    ASSERT_GE(own, 0);
    ASSERT_GE(open, 0);
    WithNotes([&](HWND dialog) {
        const QImage image = Grab(dialog);
        // Inside the boxes' black outline.
        const QRect holds = BoxOf(own, 0).adjusted(1, 1, -1, -1),
                    empty = BoxOf(open, 1).adjusted(1, 1, -1, -1);
        ASSERT_EQ(image.pixelColor(holds.center()), Yellow);
        ASSERT_EQ(image.pixelColor(empty.center()), White);
        const int area = holds.width() * holds.height();
        EXPECT_GE(DarkInGrey(image, holds), area / 10) << "a dark mark that survives grayscale";
        EXPECT_LE(DarkInGrey(image, holds), area / 2) << "still a light box, not a ruled-out black one";
        EXPECT_EQ(DarkInGrey(image, empty), 0);
        SendDialogCommand(dialog, IDCANCEL);
    });
}

TEST_F(NotesWithoutColour, TheEnvelopesNamesReadOnTheSheetsFace) {
    const int16_t card = OpenCard(WEAPON_FIRST, WEAPON_COUNT);
    ASSERT_GE(card, 0);
    WithNotes([&](HWND dialog) {
        const SheetGeometry g = MeasureSheet(dialog, false);
        for (int j = 1; j < 4; ++j) Press(dialog, g.BoxOf(card, j));
        const QImage image = Grab(dialog);
        const QRect name = g.Text(g.SectionOfCard(card), g.RowOfCard(card), g.namesX, 60);
        ASSERT_GT(CountPixels(image, name, IsRed), 0) << "the name is the envelope's";
        const QColor face = DominantColour(image, name);
        EXPECT_GE(ContrastRatio(QColorOf(ENVELOPE_CARD_TEXT), face), 4.5) << face.name().toStdString();
        SendDialogCommand(dialog, IDCANCEL);
    });
}

// Boxes of every colour the sheet uses, each under the cell cursor: white
// inside shows on the dark ones, black outside on the light ones.
const COLORREF BOX_COLOURS[] = {RGB(255, 255, 255), RGB(255, 255, 0), RGB(0, 0, 0), RGB(255, 0, 0),
                                RGB(128, 128, 128)};
constexpr int BOX_WIDTH = 24, BOX_HEIGHT = 14, BOX_STEP = 40;

BoxRect CursorProbeBox(int i) {
    return {10 + BOX_STEP * i, 10, 10 + BOX_STEP * i + BOX_WIDTH, 10 + BOX_HEIGHT};
}

LRESULT CursorProbe(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    for (int i = 0; i < static_cast<int>(std::size(BOX_COLOURS)); ++i) {
        const BoxRect b = CursorProbeBox(i);
        const RECT r{b.left, b.top, b.right, b.bottom};
        HBRUSH fill = CreateSolidBrush(BOX_COLOURS[i]);
        FillRect(hdc, &r, fill);
        DeleteObject(fill);
        PaintCellCursor(hdc, b);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

TEST_F(NotesWithoutColour, TheCellCursorShowsOnEveryBoxColour) {
    WNDCLASS wc{};
    wc.lpfnWndProc = CursorProbe;
    wc.hbrBackground = CreateSolidBrush(RGB(255, 255, 255));  // the sheet's paper
    wc.lpszClassName = "CURSORPROBE";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND hwnd =
        CreateWindow("CURSORPROBE", "probe", WS_CAPTION, 0, 0, 240, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    const QImage image = GrabWindowImage(hwnd).convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < static_cast<int>(std::size(BOX_COLOURS)); ++i) {
        const QColor box = QColorOf(BOX_COLOURS[i]);
        SCOPED_TRACE(box.name().toStdString());
        const BoxRect b = CursorProbeBox(i);
        const int midY = (b.top + b.bottom) / 2, midX = (b.left + b.right) / 2;
        // Two pixels of white just inside each edge, two of black just outside.
        for (int d : {0, 1}) {
            EXPECT_EQ(image.pixelColor(b.left + d, midY), White);
            EXPECT_EQ(image.pixelColor(b.right - 1 - d, midY), White);
            EXPECT_EQ(image.pixelColor(midX, b.top + d), White);
            EXPECT_EQ(image.pixelColor(midX, b.bottom - 1 - d), White);
            EXPECT_EQ(image.pixelColor(b.left - 1 - d, midY), Black);
            EXPECT_EQ(image.pixelColor(b.right + d, midY), Black);
        }
        EXPECT_EQ(image.pixelColor(midX, midY), box) << "the box itself shows through";
    }
    DestroyWindow(hwnd);
    UnregisterClass("CURSORPROBE", nullptr);
    DeleteObject(wc.hbrBackground);
}

}  // namespace
