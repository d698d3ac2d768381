// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HumanMove.h"

#include <algorithm>

#include "BoardView.h"
#include "GameKeeping.h"
#include "GameNews.h"
#include "MainWindow.h"
#include "PieceNames.h"
#include "Speech.h"
#include "TurnFlow.h"
#include "TwelveRoom.h"
#include "engine/TurnEngine.h"
#include "model/GameState.h"
#include "model/HumanMoveRules.h"
#include "platform/Windows.h"

namespace {

// Where the piece stands in its move, to tell whether a key or a click moved it.
struct MovePoint {
    int16_t col, row, steps;
    friend bool operator==(MovePoint, MovePoint) = default;
};

MovePoint PointOfMove() { return {Game.Players[0].col, Game.Players[0].row, Game.StepsTaken}; }

// After every key or double-click of an open move: its end is posted once
// the steps are used up or a room is entered, and a step taken is kept with
// the game, so a crash or a zoom change loses at most the last one.
void AfterMoveInput(HWND hwnd, MovePoint before) {
    InvalidatePiece(hwnd, 0);
    ShowStepsLeft();
    PlacePieceNames();
    if (MoveEndIsDue()) PostHumanMoveEnd(hwnd);
    if (!(PointOfMove() == before)) CommandEnded(CMD_STEP_TAKEN);
}

// The arrow keys; every other key makes no step.
bool DirectionOfKey(WPARAM key, StepDirection& direction) {
    switch (key) {
        case VK_LEFT: direction = StepDirection::Left; return true;
        case VK_UP: direction = StepDirection::Up; return true;
        case VK_RIGHT: direction = StepDirection::Right; return true;
        case VK_DOWN: direction = StepDirection::Down; return true;
        default: return false;
    }
}

Square PointSquare(LPARAM lParam) { return SquareOfPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

// The square of the last press, off the board too (a line may aim past its
// edge). The game keeps it drawn onto the board, so a press beside the board
// never puts a square the saved game cannot hold into it.
Square LastPress{-1, -1};

}  // namespace

bool HumanMoveMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
            LastPress = PointSquare(lParam);
            Game.ClickSquare = {std::clamp<int16_t>(LastPress.col, 0, BOARD_COLS - 1),
                                std::clamp<int16_t>(LastPress.row, 0, BOARD_ROWS - 1)};
            return false;  // the press itself goes on to the default handling
        case WM_KEYDOWN: {
            if (!HumanMoveAcceptsInput()) return false;
            const SpeechBatch speech;
            const MovePoint before = PointOfMove();
            if (wParam == VK_RETURN && MayGoIntoAnyRoom()) {
                const int16_t room = ChooseRoomOfTwelve(hwnd);
                if (room < 0 || !HumanMoveAcceptsInput()) return true;
                InvalidatePiece(hwnd, 0);
                HumanGoIntoRoom(room);
                AfterMoveInput(hwnd, before);
                return true;
            }
            InvalidatePiece(hwnd, 0);
            // Any key of an open move runs the end test; only arrows step.
            StepDirection direction;
            const bool arrow = DirectionOfKey(wParam, direction);
            if (arrow) HumanArrowKey(direction);
            if (arrow && PointOfMove() == before) SpeakRefusedStep(direction);
            AfterMoveInput(hwnd, before);
            return true;
        }
        case WM_LBUTTONDBLCLK: {
            if (!HumanMoveAcceptsInput()) return false;
            const Square target = PointSquare(lParam);
            if (!(target == LastPress)) return true;  // the two clicks fell on different squares
            const MovePoint before = PointOfMove();
            InvalidatePiece(hwnd, 0);
            HumanDoubleClick(target);
            AfterMoveInput(hwnd, before);
            return true;
        }
        default:
            return false;
    }
}
