// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayersLegend.h"

#include <string>

#include "language/Translate.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/NumberedPieces.h"
#include "services/LoadedModules.h"
#include "services/SeatLegend.h"

namespace {

// Pixels: each line's piece sits in the margin left of its text.
constexpr int PIECE_X = 12;
// Seat n's piece sits at y = 14 + 40 × n, so seat 3's is at y = 134; PaintLegend uses the same
// sum, so both places must change together.
constexpr int FIRST_PIECE_Y = 14;
constexpr int LINE_STEP = 40;
// One control id per seat, 3134 + seat, right after the text lines' 3130..3133.
constexpr int FIRST_PIECE_PICTURE = 3134;  // 3134..3137

// "blue piece"; "piece" for a piece of no known colour.
const char* PieceWords(int16_t piece) {
    static const char* const phrases[] = {N_("red piece"), N_("blue piece"), N_("green piece"),
                                          N_("yellow piece")};
    // Indexing with piece - PIECE_RED means the phrases must follow the colour constants' order.
    if (piece < PIECE_RED || piece > PIECE_YELLOW) return TrC("a player's piece", "piece");
    return Tr(phrases[piece - PIECE_RED]);
}

// "2  Inspector Rook" over "blue piece, plays <character>".
std::string LineOf(int16_t seat) {
    // Seats count from 1 here, as the number PaintLegend draws on each piece does (seat + 1).
    const std::string line = std::to_string(seat + 1) + "  " + SeatPlayerName(seat) + "\n";
    const char* piece = PieceWords(Game.Players[seat].piece);
    const std::string character = SeatCharacterName(seat);
    // Without a character name the second line is just the piece words, with no "plays".
    if (character.empty()) return line + piece;
    // TRANSLATORS: {piece} is a piece by its colour ("blue piece"), {character} the character it plays.
    return line + Fill(Tr("{piece}, plays {character}"), {{"piece", piece}, {"character", character}});
}

void InitLegend(HWND dialog) {
    for (int16_t seat = 0; seat < PLAYER_COUNT; ++seat) {
        SetDlgItemText(dialog, FIRST_PLAYER_LINE + seat, LineOf(seat).c_str());
        // The owner-drawn static holds DescribeSeatPiece's text at the spot, 16 by 16, where
        // PaintLegend draws that seat's piece on the dialog.
        CreateWindow("static", DescribeSeatPiece(seat).c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, PIECE_X,
                     FIRST_PIECE_Y + LINE_STEP * seat, 16, 16, dialog, FIRST_PIECE_PICTURE + seat, nullptr,
                     nullptr);
    }
}

void PaintLegend(HWND dialog) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(dialog, &paint);
    for (int16_t seat = 0; seat < PLAYER_COUNT; ++seat) {
        const int y = FIRST_PIECE_Y + LINE_STEP * seat;
        // A seat whose piece is 0 gets no picture, but its text line was still filled in
        // InitLegend.
        if (Game.Players[seat].piece == 0) continue;
        DrawNumberedPiece(hdc, CardSetModule, Game.Players[seat].piece, seat + 1, PIECE_X, y);
    }
    EndPaint(dialog, &paint);
}

}  // namespace

INT_PTR PLAYERSPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            InitLegend(dialog);
            return TRUE;
        case WM_PAINT:
            PaintLegend(dialog);
            return TRUE;
        case WM_COMMAND:
            // Only OK and Cancel close the legend; any other command returns FALSE and is left to
            // the default handling.
            if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

void ShowPlayersLegend(HWND owner) { DialogBox(GetProgramInstance(), PLAYERS_TEMPLATE, owner, PLAYERSPROC); }
