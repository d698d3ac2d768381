#include "HumanMove.h"

#include "BoardView.h"
#include "HumanMoveRules.h"
#include "MainWindow.h"
#include "TurnFlow.h"
#include "model/GameState.h"
#include "platform/Windows.h"

namespace {

void EndTest(HWND hwnd) {
    if (!HumanMoveFinished()) return;
    Game.Moving = 0;
    PostMessage(hwnd, WM_COMMAND, CMD_END_HUMAN_MOVE, 0);
}

Square PointSquare(LPARAM lParam) { return SquareOfPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

}  // namespace

bool HumanMoveMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
            Game.ClickSquare = PointSquare(lParam);
            return false;  // the press itself goes on to the default handling
        case WM_KEYDOWN:
            if (!HumanMoveAcceptsInput()) return false;
            InvalidatePiece(hwnd, 0);
            HumanArrowKey(static_cast<int>(wParam));
            InvalidatePiece(hwnd, 0);
            EndTest(hwnd);
            return true;
        case WM_LBUTTONDBLCLK: {
            if (!HumanMoveAcceptsInput()) return false;
            const Square target = PointSquare(lParam);
            Game.DoubleClickSquare = target;
            if (!(target == Game.ClickSquare)) return true;  // the two clicks fell on different squares
            InvalidatePiece(hwnd, 0);
            HumanDoubleClick(target);
            InvalidatePiece(hwnd, 0);
            EndTest(hwnd);
            return true;
        }
        default:
            return false;
    }
}
