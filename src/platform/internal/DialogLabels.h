// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Labels in a dialog template. A static text right before a control that
// takes the focus is its label: the label's Alt letter (&X in its text)
// leads to it. An edit field, combo box or list box is named for screen
// readers by what labels it: a static text before it in the template that
// stands where a label stands (on its left on the same line, or above it at
// its left edge), read after the group box around it if any; or a group box
// before it that holds it. A name the program gives a control itself wins.
#include "platform/Types.h"

struct WindowObject;

// Once the template's controls are made.
void ConnectDialogLabels(WindowObject* dialog);
// After a label's text changed: the names it lends follow.
void RenameByLabels(WindowObject* dialog);
