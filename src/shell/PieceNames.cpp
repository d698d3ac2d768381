// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieceNames.h"

#include <cstdlib>
#include <string>

#include "MainWindow.h"
#include "WhereAmI.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/BoardPixels.h"
#include "services/LoadedModules.h"
#include "services/NumberedPieces.h"
#include "services/SeatLegend.h"

namespace {

HWND PieceNames[PLAYER_COUNT] = {};
int16_t StatusSeatShown = -1;  // the seat whose piece was last painted beside the status line
constexpr int STATUS_PIECE_NAME_ID = FIRST_PIECE_NAME_ID + PLAYER_COUNT;
HWND StatusPieceName = nullptr;

// The seat the status line names (" 2 Inspector Rook"), or -1.
int16_t StatusSeat() {
    char text[NAME_WIDTH + 16] = "";
    if (!StatusLine) return -1;
    GetWindowText(StatusLine, text, sizeof text);
    const int number = std::atoi(text);
    return number >= 1 && number <= PLAYER_COUNT ? static_cast<int16_t>(number - 1) : int16_t(-1);
}

}  // namespace

void CreatePieceNames(HWND mainWindow) {
    for (int16_t seat = 0; seat < PLAYER_COUNT; ++seat)
        PieceNames[seat] =
            CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 0, 0, SQUARE_SIZE, SQUARE_SIZE,
                         mainWindow, FIRST_PIECE_NAME_ID + seat, nullptr, nullptr);
    StatusPieceName =
        CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, STATUS_PIECE_X, STATUS_PIECE_Y,
                     SQUARE_SIZE, SQUARE_SIZE, mainWindow, STATUS_PIECE_NAME_ID, nullptr, nullptr);
    StatusSeatShown = -1;
    PlacePieceNames();
}

void PlacePieceNames() {
    for (int16_t seat = 0; seat < PLAYER_COUNT; ++seat) {
        if (!IsWindow(PieceNames[seat])) continue;
        const PlayerRecord& p = Game.Players[seat];
        MoveWindow(PieceNames[seat], BOARD_LEFT + SQUARE_SIZE * p.col, SQUARE_SIZE * p.row, SQUARE_SIZE,
                   SQUARE_SIZE, FALSE);
        // Where it stands, too: the board itself is only drawn. A name, not
        // the static's text, so a step repaints nothing.
        // TRANSLATORS: a piece for a screen reader; {piece} names it, {place} is "in the Bridge".
        const std::string name = Fill(Tr("{piece}, {place}"), {{"piece", DescribeSeatPiece(seat)},
                                                               {"place", PlacePhrase(p.col, p.row)}});
        SetAccessibleName(PieceNames[seat], name.c_str());
    }
}

void PaintStatusPiece(HDC hdc) {
    const int16_t seat = StatusSeat();
    StatusSeatShown = seat;
    if (IsWindow(StatusPieceName))
        SetWindowText(StatusPieceName, seat < 0 ? "" : DescribeSeatPiece(seat).c_str());
    if (seat < 0 || Game.Players[seat].piece == 0) return;
    DrawNumberedPiece(hdc, CardSetModule, Game.Players[seat].piece, seat + 1, STATUS_PIECE_X, STATUS_PIECE_Y);
}

void StatusLineRepainted(HWND mainWindow) {
    if (StatusSeat() == StatusSeatShown) return;
    RECT place{STATUS_PIECE_X, STATUS_PIECE_Y, STATUS_PIECE_X + SQUARE_SIZE, STATUS_PIECE_Y + SQUARE_SIZE};
    InvalidateRect(mainWindow, &place, TRUE);
}
