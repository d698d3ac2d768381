// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The human's piece under the keyboard and the mouse during a dice move.
#include "platform/Types.h"

// WM_KEYDOWN, WM_LBUTTONDOWN and WM_LBUTTONDBLCLK of the main window. Returns
// false when the message is not the move's (the caller passes it on to
// DefWindowProc).
bool HumanMoveMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
