#pragma once
// The turn sequencer: menu commands, the buttons under the board and the
// commands the main window posts to itself.
#include "platform/Windows.h"

// WM_COMMAND of the main window. To be completed with the turn flow: for now
// no command does anything.
void TurnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);

// A right double-click: the shortcut for "Done!". To be completed with the turn flow.
void RightDoubleClick(HWND hwnd);
