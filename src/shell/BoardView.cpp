#include "BoardView.h"

#include "BitmapDrawing.h"
#include "MainWindow.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"

namespace {

int SquareX(int col) { return BOARD_LEFT + SQUARE_SIZE * col; }
int SquareY(int row) { return SQUARE_SIZE * row; }

void PaintTiles(HDC hdc) {
    BitmapBrush tile(hdc, CardSetModule, SQUARE_BITMAP);
    if (!tile.valid()) return;
    int x = BOARD_LEFT;
    for (int16_t col = 0; col < BOARD_COLS; ++col, x += tile.width()) {
        int y = 0;
        for (int16_t row = 0; row < BOARD_ROWS; ++row, y += tile.height())
            if (Game.Board.cell[col][row] == 0) tile.DrawAt(x, y, SRCCOPY);
    }
}

void PaintRooms(HDC hdc) {
    for (int16_t room = 0; room < ROOM_COUNT; ++room) {
        const Square o = RoomOrigin(room);
        DrawCardPicture(hdc, ROOM_PICTURE_FIRST + room, SquareX(o.col), SquareY(o.row));
    }
}

void PaintDoorMarks(HDC hdc) {
    BitmapBrush arrow(hdc, GetProgramInstance(), DOOR_BITMAP);
    for (const Square mark : DoorMarks)
        arrow.DrawAt(9 + SQUARE_SIZE * mark.col, 10 + SQUARE_SIZE * mark.row, SRCPAINT);
}

void PaintPieces(HDC hdc) {
    for (const PlayerRecord& player : Game.Players)
        if (player.piece != 0)
            DrawModuleBitmap(hdc, CardSetModule, player.piece, SquareX(player.col), SquareY(player.row),
                             SRCCOPY);
}

void PaintMoveMarker(HDC hdc, int16_t moving) {
    if (Game.CurrentPlayer != 0 || moving == 0) return;
    const PlayerRecord& human = Game.Players[0];
    DrawModuleBitmap(hdc, GetProgramInstance(), MOVE_MARKER_BITMAP, SquareX(human.col), SquareY(human.row),
                     SRCPAINT);
}

}  // namespace

void PaintBoard(HDC hdc, int16_t moving) {
    PaintTiles(hdc);
    PaintRooms(hdc);
    PaintDoorMarks(hdc);
    PaintPieces(hdc);
    PaintMoveMarker(hdc, moving);
}

void InvalidateSquare(HWND hwnd, int16_t col, int16_t row) {
    RECT client;
    GetClientRect(hwnd, &client);
    const LONG left = client.left + BOARD_LEFT + SQUARE_SIZE * col;
    const LONG top = client.top + SQUARE_SIZE * row;
    RECT square{left, top, left + SQUARE_SIZE, top + SQUARE_SIZE};
    InvalidateRect(hwnd, &square, TRUE);
}

void InvalidatePiece(HWND hwnd, int16_t player) {
    if (player < 0 || player >= PLAYER_COUNT) return;
    InvalidateSquare(hwnd, Game.Players[player].col, Game.Players[player].row);
}

void DrawCardPicture(HDC hdc, int bitmapId, int x, int y) {
    DrawModuleBitmap(hdc, CardSetModule, bitmapId, x, y, SRCCOPY);
}
