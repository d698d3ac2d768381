#pragma once
// The human's dice move: keys and mouse clicks on the main window.
#include "platform/Windows.h"

// WM_KEYDOWN; true when the move handled it. To be completed with the human's
// movement: for now nothing is handled.
bool HumanKeyDown(HWND hwnd, WPARAM virtualKey, LPARAM lParam);
// WM_LBUTTONDOWN (always passed on to DefWindowProc afterwards).
void HumanButtonDown(HWND hwnd, LPARAM lParam);
// WM_LBUTTONDBLCLK; true when the move handled it.
bool HumanDoubleClick(HWND hwnd, LPARAM lParam);
