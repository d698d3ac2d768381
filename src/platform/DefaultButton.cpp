// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/DefaultButton.h"

#include <QPushButton>

#include "internal/DialogControls.h"

// The focused push button, if it can take focus, is the default. Otherwise the default is the last
// live child of BS_DEFPUSHBUTTON type in child order, or nullptr when there is none or the dialog
// has no widget.
HWND CurrentDefaultButton(WindowObject* dialog) {
    if (!dialog || !dialog->widget) return nullptr;
    HWND focused = DialogControlOfWidget(dialog, dialog->widget->focusWidget());
    if (focused && IsPushButton(focused) && CanTakeFocus(focused)) return focused;
    HWND found = nullptr;
    for (HWND c : dialog->children)
        if (LiveWindow(c) && c->control == ControlClass::Button && ButtonType(c) == BS_DEFPUSHBUTTON)
            found = c;
    return found;
}

// Every other live push button loses its default flag before the current one gets it, so the
// dialog ends with at most one default button.
void RefreshDefaultButton(WindowObject* dialog) {
    HWND current = CurrentDefaultButton(dialog);
    if (!dialog) return;
    for (HWND c : dialog->children)
        if (LiveWindow(c) && IsPushButton(c) && c != current)
            if (auto* push = qobject_cast<QPushButton*>(c->widget.data())) push->setDefault(false);
    if (current)
        if (auto* push = qobject_cast<QPushButton*>(current->widget.data())) push->setDefault(true);
}
