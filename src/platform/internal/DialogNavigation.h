// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Moving the focus in a dialog by the keys, as a classic dialog manager does.
// A group runs from a control with WS_GROUP up to the next one. The Tab
// stops are the enabled, shown controls with WS_TABSTOP in template order,
// except that the radio buttons of a group make one stop (when any of them
// has WS_TABSTOP): its checked button, or its first.
class QWidget;
#include <vector>

#include "platform/Types.h"

struct WindowObject;

// The controls of the group holding `control` among its parent's children,
// itself included (only itself when it has no parent).
std::vector<HWND> GroupOfControl(HWND control);
// The first Tab stop of the dialog, or null.
HWND FirstDialogTabStop(WindowObject* dialog);
// Where the focus goes for a control: a radio button's group's stop, any
// other control itself.
HWND TabStopOf(HWND control);
// Tab and Shift+Tab from the widget with the focus, round the dialog.
// False when the dialog has no stop.
bool MoveToNextTabStop(WindowObject* dialog, const QWidget* focus, bool forward);
// An arrow key on a radio button: the focus goes to the next (previous)
// enabled button of its group, wrapping, which is then clicked (an automatic
// one marks itself; a plain one only tells the procedure). False when the
// group has no other button to go to.
bool MoveInRadioGroup(HWND radio, bool forward);
// A label's Alt letter: the focus goes to the first Tab stop after it.
void FocusAfterLabel(HWND label);
