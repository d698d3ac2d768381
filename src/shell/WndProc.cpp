// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window procedure: each message goes to the part of the game that
// handles it.
#include "BoardView.h"
#include "CaseLogWindow.h"
#include "HumanMove.h"
#include "MainWindow.h"
#include "PieceNames.h"
#include "TurnFlow.h"
#include "model/GameState.h"

// Each handled case returns 0 or breaks; anything that breaks, or any message not listed, goes on
// to DefWindowProc at the end.
LRESULT WNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            return CreateMainWindowContents(hwnd);
        case WM_DESTROY:
            DestroyMainWindowContents();
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            // Both paints use the one device context from BeginPaint, and EndPaint must follow so
            // that Windows marks the area drawn and does not send WM_PAINT again for it.
            PaintBoard(hdc, Game.Moving);
            PaintStatusPiece(hdc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_COMMAND:
            // The low word of wParam is the command id; the high word, the notification code, is
            // not passed on.
            TurnCommand(hwnd, LOWORD(wParam));
            return 0;
        case WM_REOPEN_CASE_LOG:
            ReopenCaseLogWindow(hwnd);
            return 0;
        case WM_CTLCOLOR:
            // This case breaks instead of returning, so DefWindowProc still gives the colour
            // answer after the status line has been noted.
            if (CtlColorWindow(lParam) == StatusLine) StatusLineRepainted(hwnd);
            break;
        case WM_RBUTTONDBLCLK:
            RightDoubleClick(hwnd);
            return 0;
        case WM_KEYDOWN:
            // F1 is taken as the help command before HumanMoveMessage sees the key; any other key
            // that HumanMoveMessage declines goes to DefWindowProc.
            if (wParam == VK_F1) {
                TurnCommand(hwnd, CMD_HELP);
                return 0;
            }
            if (HumanMoveMessage(hwnd, msg, wParam, lParam)) return 0;
            break;
        case WM_LBUTTONDOWN:
        // Single and double left clicks both reach HumanMoveMessage, which gets msg and can tell
        // the two apart.
        case WM_LBUTTONDBLCLK:
            if (HumanMoveMessage(hwnd, msg, wParam, lParam)) return 0;
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
