// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The default push button of a dialog, the one Enter presses: the push
// button with the focus while it has it, else the (last) BS_DEFPUSHBUTTON.
#include "platform/Types.h"

struct WindowObject;

// Null when the dialog has neither.
HWND CurrentDefaultButton(WindowObject* dialog);
// Marks the current default button as the default (and no other), after the
// focus moved.
void RefreshDefaultButton(WindowObject* dialog);
