// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Told of every key and mouse button a person presses in any of the
// program's windows, before the window gets it. Messages sent by the program
// itself (SendMessage, a button clicked by code) are not presses.
#include <functional>

// Returns true to take the press away from the window it was meant for.
using InputObserverFn = std::function<bool()>;

// Returns a token for RemoveInputObserver.
int AddInputObserver(InputObserverFn observer);
void RemoveInputObserver(int token);
