// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesMeasure.h"

#include <algorithm>

#include "platform/Windows.h"
#include "services/FontMeasures.h"

namespace {

// Clamps before narrowing so an out-of-range value saturates instead of wrapping: 40000 becomes
// 32767 and -40000 becomes -32768.
int16_t To16(long value) { return static_cast<int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX)); }

// A control's window rectangle with its top-left corner in client coordinates.
struct Measured {
    // Kept in screen coordinates so that NamesX and MarksX can be taken as offsets from the
    // dialog's window edge. The tops below are in client coordinates instead.
    long windowLeft;  // screen coordinates
    POINT clientTopLeft;
    long width, height;
};

// Fails when the control is absent or its rectangle can't be read, leaving `out` as it was.
// Otherwise the width and height come from the window rectangle, and only the corner is mapped
// into the dialog's client area.
bool MeasureControl(HWND dialog, int id, Measured& out) {
    HWND control = GetDlgItem(dialog, id);
    RECT r;
    if (!control || !GetWindowRect(control, &r)) return false;
    out.windowLeft = r.left;
    out.clientTopLeft = {r.left, r.top};
    ScreenToClient(dialog, &out.clientTopLeft);
    out.width = r.right - r.left;
    out.height = r.bottom - r.top;
    return true;
}

}  // namespace

// Every other LOGFONT field stays zero. The caller owns the returned font and must delete it once
// it is no longer selected.
HFONT CreateNotesFont() {
    LOGFONT font{};
    font.lfHeight = 14;
    font.lfWeight = FW_BOLD;
    font.lfQuality = PROOF_QUALITY;
    return CreateFontIndirect(&font);
}

// With motives, reads the font's average width in a DC of the dialog. The old object is selected
// back before the font is deleted, and the DC is then released. If GetTextMetrics fails, tm stays
// zeroed and 0 is returned.
int16_t MeasureNotesCharWidth(HWND dialog, bool motives) {
    if (!motives) return CharWidth;
    HDC hdc = GetDC(dialog);
    HFONT font = CreateNotesFont();
    HGDIOBJ previous = SelectObject(hdc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, previous);
    DeleteObject(font);
    ReleaseDC(dialog, hdc);
    return To16(tm.tmAveCharWidth);
}

// LayoutValid is cleared first, so every early return leaves the layout marked invalid.
bool MeasureNotesLayout(HWND dialog, bool motives, int16_t charWidth, NotesLayout& layout) {
    layout.LayoutValid = 0;
    RECT window, client;
    Measured names{}, marks{}, motive{}, rooms{}, grid{};
    if (!GetWindowRect(dialog, &window) || !GetClientRect(dialog, &client)) return false;
    // The motive control is measured only when motives are shown. Otherwise MotiveTop and
    // MotiveHeight keep their previous values.
    if (!MeasureControl(dialog, 3101, names) || !MeasureControl(dialog, 3106, marks) ||
        (motives && !MeasureControl(dialog, 3107, motive)) || !MeasureControl(dialog, 3112, rooms) ||
        !MeasureControl(dialog, 3114, grid))
        return false;
    // The names and marks X values are window-relative, while GridX and MemoX below are
    // client-relative.
    layout.NamesX = To16(names.windowLeft - window.left);
    layout.MarksX = To16(marks.windowLeft - window.left);
    layout.SuspectTop = To16(names.clientTopLeft.y);
    layout.SuspectHeight = To16(names.height);
    layout.WeaponTop = To16(marks.clientTopLeft.y);
    layout.WeaponHeight = To16(marks.height);
    if (motives) {
        layout.MotiveTop = To16(motive.clientTopLeft.y);
        layout.MotiveHeight = To16(motive.height);
    }
    layout.RoomTop = To16(rooms.clientTopLeft.y);
    layout.RoomHeight = To16(rooms.height);
    layout.GridX = To16(grid.clientTopLeft.x);
    layout.GridWidth = To16(grid.width);
    // The memo area is the rooms control's horizontal extent.
    layout.MemoX = To16(rooms.clientTopLeft.x);
    layout.MemoWidth = To16(rooms.width);
    // Runs only after every position and size above is filled in.
    ComputeGuideLines(layout);
    // Columns and their buttons stay inside the memo area and the dialog.
    const int16_t usable = To16(std::min<long>(layout.MemoWidth, client.right - layout.MemoX));
    layout.MaxMemoColumns = MemoColumnsThatFit(
        usable, charWidth, motives ? MEMO_COLUMNS_WITH_MOTIVES : MEMO_COLUMNS_WITHOUT_MOTIVES);
    layout.LayoutValid = 1;
    return true;
}
