// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberedPieces.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "BitmapDrawing.h"
#include "PieceNumber.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"

namespace {

struct NumberedPiece {
    int piece = 0;
    int number = 0;
    RECT extent{};  // from the piece's corner
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

// At most one picture per piece and number: four pieces of four players.
struct Made {
    ModuleIdentity cards;
    int scale = 0;  // the pixel ratio they were drawn at, in per cent
    std::vector<NumberedPiece> pieces;
};
Made TheMade;

void Free(NumberedPiece& p) {
    SelectObject(p.dc, p.previous);
    DeleteObject(p.bitmap);
    DeleteDC(p.dc);
}

// The piece's own rectangle, widened to hold its number.
RECT ExtentOf(HDC hdc, HINSTANCE cards, int piece, int number) {
    RECT r{0, 0, SQUARE_BITMAP_SIDE, SQUARE_BITMAP_SIDE};
    if (HBITMAP bitmap = LoadBitmap(cards, MAKEINTRESOURCE(piece))) {
        BITMAP info{};
        GetObject(bitmap, sizeof info, &info);
        r = {0, 0, info.bmWidth, info.bmHeight};
        DeleteObject(bitmap);
    }
    const RECT digit = PieceNumberExtent(hdc, number);
    if (digit.right > digit.left && digit.bottom > digit.top)
        r = {std::min(r.left, digit.left), std::min(r.top, digit.top), std::max(r.right, digit.right),
             std::max(r.bottom, digit.bottom)};
    // Edges on a grid of 4 pixels: at a pixel ratio of 1.25, 1.5 or 3 the piece
    // still starts on a whole screen pixel of the picture, as on the board.
    auto down = [](LONG v) { return v >= 0 ? v / 4 * 4 : -((-v + 3) / 4 * 4); };
    auto up = [&](LONG v) { return -down(-v); };
    return {down(r.left), down(r.top), up(r.right), up(r.bottom)};
}

// Drawn as the board drew them before the pictures: the piece, then its number.
bool Build(HDC hdc, HINSTANCE cards, int piece, int number, NumberedPiece* made) {
    const RECT e = ExtentOf(hdc, cards, piece, number);
    HDC dc = CreateCompatibleDC(hdc);
    HBITMAP bitmap = CreateTransparentBitmap(hdc, e.right - e.left, e.bottom - e.top);
    if (!dc || !bitmap) {
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
        return false;
    }
    *made = {piece, number, e, dc, bitmap, SelectObject(dc, bitmap)};
    DrawModuleBitmap(dc, cards, MAKEINTRESOURCE(piece), -e.left, -e.top, SRCCOPY);
    DrawPieceNumber(dc, number, -e.left, -e.top);
    return true;
}

const NumberedPiece* Find(HDC hdc, HINSTANCE cards, int piece, int number) {
    const int scale = ContextScalePercent(hdc);
    ModuleIdentity identity = IdentityOf(cards);
    if (!(TheMade.cards == identity) || TheMade.scale != scale) {
        ForgetNumberedPieces();
        TheMade.cards = std::move(identity);
        TheMade.scale = scale;
    }
    for (const NumberedPiece& p : TheMade.pieces)
        if (p.piece == piece && p.number == number) return &p;
    NumberedPiece made;
    if (!Build(hdc, cards, piece, number, &made)) return nullptr;
    TheMade.pieces.push_back(made);
    return &TheMade.pieces.back();
}

}  // namespace

void DrawNumberedPiece(HDC hdc, HINSTANCE cards, int piece, int number, int x, int y) {
    if (const NumberedPiece* p = Find(hdc, cards, piece, number)) {
        BitBlt(hdc, x + p->extent.left, y + p->extent.top, p->extent.right - p->extent.left,
               p->extent.bottom - p->extent.top, p->dc, 0, 0, SRCCOPY);
        return;
    }
    // No memory for a picture: drawn directly, as it always looks.
    DrawModuleBitmap(hdc, cards, MAKEINTRESOURCE(piece), x, y, SRCCOPY);
    DrawPieceNumber(hdc, number, x, y);
}

void ForgetNumberedPieces() {
    for (NumberedPiece& p : TheMade.pieces) Free(p);
    TheMade = {};
}
