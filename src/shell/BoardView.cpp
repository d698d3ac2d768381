#include "BoardView.h"

#include "model/GameState.h"

void PaintBoard(HDC, int16_t) {}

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
