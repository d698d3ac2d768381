// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardView.h"

#include <algorithm>
#include <vector>

#include "ComputerWalk.h"
#include "MainWindow.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Gdi.h"
#include "platform/Modules.h"
#include "services/BitmapDrawing.h"
#include "services/NumberedPieces.h"
#include "services/PieceNumber.h"

namespace {

int SquareX(int col) { return BOARD_LEFT + SQUARE_SIZE * col; }
int SquareY(int row) { return SQUARE_SIZE * row; }

// Tiles on every corridor square; `all` leaves out none, else squares with a
// piece get no tile (the background shows round the piece).
void PaintTiles(HDC hdc, bool all) {
    BitmapBrush tile(hdc, CardSetModule, SQUARE_BITMAP);
    if (!tile.valid()) return;
    int x = BOARD_LEFT;
    for (int16_t col = 0; col < BOARD_COLS; ++col, x += tile.width()) {
        int y = 0;
        for (int16_t row = 0; row < BOARD_ROWS; ++row, y += tile.height()) {
            const int16_t cell = Game.Board.cell[col][row];
            if (cell == 0 || (all && cell == OCCUPIED)) tile.DrawAt(x, y, SRCCOPY);
        }
    }
}

void PaintRooms(HDC hdc) {
    for (int16_t room = 0; room < ROOM_COUNT; ++room) {
        const Square o = RoomOrigin(room);
        DrawCardPicture(hdc, ROOM_PICTURE_FIRST + room, SquareX(o.col), SquareY(o.row));
    }
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The door arrows: all, or only those reaching into one of `only`. An arrow
// is ORed onto the board, so drawing it a second time changes no pixel.
void PaintDoorMarks(HDC hdc, const std::vector<RECT>* only = nullptr) {
    if (only && only->empty()) return;
    BitmapBrush arrow(hdc, GetProgramInstance(), DOOR_BITMAP);
    for (const Square mark : DoorMarks) {
        const int x = 9 + SQUARE_SIZE * mark.col, y = 10 + SQUARE_SIZE * mark.row;
        const RECT drawn{x, y, x + arrow.width(), y + arrow.height()};
        if (only &&
            std::none_of(only->begin(), only->end(), [&](const RECT& r) { return Overlap(r, drawn); }))
            continue;
        arrow.DrawAt(x, y, SRCPAINT);
    }
}

// Each piece with its player's number over it, so colour is not all that
// tells the pieces apart.
// `prebuilt`: copied from their ready pictures, else drawn piece and number.
void PaintPieces(HDC hdc, bool prebuilt) {
    for (int seat = 0; seat < PLAYER_COUNT; ++seat) {
        const PlayerRecord& player = Game.Players[seat];
        if (player.piece == 0) continue;
        const WalkOnBoard& walk = CurrentWalk();
        const Square at = walk.seat == seat ? walk.at : Square{player.col, player.row};
        const int x = SquareX(at.col), y = SquareY(at.row);
        if (prebuilt) {
            DrawNumberedPiece(hdc, CardSetModule, player.piece, seat + 1, x, y);
        } else {
            DrawModuleBitmap(hdc, CardSetModule, player.piece, x, y, SRCCOPY);
            DrawPieceNumber(hdc, seat + 1, x, y);
        }
    }
}

void PaintMoveMarker(HDC hdc, int16_t moving) {
    if (Game.CurrentPlayer != 0 || moving == 0) return;
    const PlayerRecord& human = Game.Players[0];
    DrawModuleBitmap(hdc, GetProgramInstance(), MOVE_MARKER_BITMAP, SquareX(human.col), SquareY(human.row),
                     SRCPAINT);
}

// What never changes while a card set is in use, the tiles and the rooms,
// drawn once into a memory bitmap: a repaint copies it and draws only what
// moves over it. Where the bitmap has the screen's own pixels (at 100 and
// 200 %) the door arrows are drawn into it too; at other ratios the copy is
// scaled, and the arrows are drawn over it at each paint, as sharp as before.
struct Backdrop {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    ModuleIdentity cards;  // the card set it was drawn from
    int scale = 0;         // the pixel ratio, in per cent, of the screen it was drawn for
    bool doors = false;    // the door arrows are in it
};
Backdrop TheBackdrop;

constexpr int BOARD_PIXEL_WIDTH = SQUARE_SIZE * BOARD_COLS;
constexpr int BOARD_PIXEL_HEIGHT = SQUARE_SIZE * BOARD_ROWS;

bool IsSharp(HDC hdc) { return ContextPixelRatio(hdc) >= 2; }

bool BackdropFits(HDC hdc) {
    return TheBackdrop.dc && TheBackdrop.cards == IdentityOf(CardSetModule) &&
           TheBackdrop.scale == ContextScalePercent(hdc);
}

bool BuildBackdrop(HDC hdc) {
    ForgetBoardBackdrop();
    HDC dc = CreateCompatibleDC(hdc);
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, BOARD_LEFT + BOARD_PIXEL_WIDTH, BOARD_PIXEL_HEIGHT);
    if (!dc || !bitmap) {
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
        return false;
    }
    const int scale = ContextScalePercent(hdc);
    TheBackdrop = {dc,
                   bitmap,
                   SelectObject(dc, bitmap),
                   IdentityOf(CardSetModule),
                   scale,
                   scale == (IsSharp(hdc) ? 200 : 100)};
    HBRUSH background = CreateSolidBrush(MAIN_BACKGROUND);
    RECT all{0, 0, BOARD_LEFT + BOARD_PIXEL_WIDTH, BOARD_PIXEL_HEIGHT};
    FillRect(dc, &all, background);
    DeleteObject(background);
    PaintTiles(dc, true);
    PaintRooms(dc);
    if (TheBackdrop.doors) PaintDoorMarks(dc);
    return true;
}

// Squares with a piece show the background round it, not a tile; the square
// a walking piece is still on its way to keeps its tile. Returns the squares cleared.
std::vector<RECT> ClearOccupiedSquares(HDC hdc) {
    std::vector<RECT> cleared;
    HBRUSH background = CreateSolidBrush(MAIN_BACKGROUND);
    const WalkOnBoard& walk = CurrentWalk();
    const Square walkEnd =
        walk.seat >= 0 ? Square{Game.Players[walk.seat].col, Game.Players[walk.seat].row} : Square{-1, -1};
    for (int16_t col = 0; col < BOARD_COLS; ++col)
        for (int16_t row = 0; row < BOARD_ROWS; ++row)
            if (Game.Board.cell[col][row] == OCCUPIED && Square{col, row} != walkEnd) {
                RECT square{SquareX(col), SquareY(row), SquareX(col) + SQUARE_SIZE,
                            SquareY(row) + SQUARE_SIZE};
                FillRect(hdc, &square, background);
                cleared.push_back(square);
            }
    DeleteObject(background);
    return cleared;
}

}  // namespace

void PrefetchBoardPictures(HWND window) {
    HDC dc = GetDC(window);
    const int scale = ContextPixelRatio(dc) >= 2 ? 2 : 1;
    ReleaseDC(window, dc);
    std::vector<ResName> names{ResName(SQUARE_BITMAP)};
    for (int card = ROOM_PICTURE_FIRST; card <= CARD_PICTURE_LAST; ++card) names.emplace_back(card);
    for (int piece = PIECE_BITMAP_FIRST; piece <= PIECE_BITMAP_LAST; ++piece) names.emplace_back(piece);
    PrefetchBitmaps(CardSetModule, names, scale);
}

void ForgetBoardBackdrop() {
    ForgetNumberedPieces();
    if (!TheBackdrop.dc) return;
    SelectObject(TheBackdrop.dc, TheBackdrop.previous);
    DeleteObject(TheBackdrop.bitmap);
    DeleteDC(TheBackdrop.dc);
    TheBackdrop = {};
}

void PaintBoard(HDC hdc, int16_t moving) {
    if (!BackdropFits(hdc) && !BuildBackdrop(hdc)) {
        PaintBoardLayerByLayer(hdc, moving);
        return;
    }
    BitBlt(hdc, BOARD_LEFT, 0, BOARD_PIXEL_WIDTH, BOARD_PIXEL_HEIGHT, TheBackdrop.dc, BOARD_LEFT, 0, SRCCOPY);
    const std::vector<RECT> cleared = ClearOccupiedSquares(hdc);
    // The arrows in the backdrop are whole but where a square was cleared.
    PaintDoorMarks(hdc, TheBackdrop.doors ? &cleared : nullptr);
    PaintPieces(hdc, true);
    PaintMoveMarker(hdc, moving);
}

void PaintBoardLayerByLayer(HDC hdc, int16_t moving) {
    PaintTiles(hdc, false);
    PaintRooms(hdc);
    PaintDoorMarks(hdc);
    PaintPieces(hdc, false);
    PaintMoveMarker(hdc, moving);
}
