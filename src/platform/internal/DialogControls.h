// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the keyboard of a dialog asks of its controls: their kinds, whether
// they can take the focus now, their place in the template.
#include <QAbstractButton>
#include <optional>

#include "platform/internal/Objects.h"

inline DWORD ButtonType(WindowObject* c) { return c->style & BS_TYPEMASK; }

inline bool IsRadioButton(WindowObject* c) {
    return c->control == ControlClass::Button &&
           (ButtonType(c) == BS_RADIOBUTTON || ButtonType(c) == BS_AUTORADIOBUTTON);
}

inline bool IsPushButton(WindowObject* c) {
    return c->control == ControlClass::Button &&
           (ButtonType(c) == BS_PUSHBUTTON || ButtonType(c) == BS_DEFPUSHBUTTON);
}

inline bool IsGroupBox(WindowObject* c) {
    return c->control == ControlClass::Button && ButtonType(c) == BS_GROUPBOX;
}

// A static that shows text (not a picture, a frame or a filled box).
inline bool IsTextStatic(WindowObject* c) {
    if (c->control != ControlClass::Static) return false;
    const DWORD type = c->style & SS_TYPEMASK;
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
           type == SS_LEFTNOWORDWRAP;
}

// Alive, enabled and not hidden: a control the focus can go to.
inline bool CanTakeFocus(HWND c) {
    return LiveWindow(c) && c->widget && c->widget->isEnabled() && !c->widget->isHidden();
}

inline bool IsChecked(WindowObject* c) {
    auto* button = qobject_cast<QAbstractButton*>(c->widget.data());
    return button && button->isChecked();
}

// The dialog's control that holds the widget (the widget itself or one of
// its parents, as the edit field inside a combo box), or null.
inline HWND DialogControlOfWidget(WindowObject* dialog, const QWidget* widget) {
    for (; widget && widget != dialog->widget; widget = widget->parentWidget())
        if (HWND h = WindowOfWidget(widget); h && LiveWindow(h) && h->parent == dialog) return h;
    return nullptr;
}

// Where a control stands among its dialog's controls (template order).
inline std::optional<size_t> IndexInDialog(WindowObject* dialog, HWND control) {
    for (size_t i = 0; i < dialog->children.size(); ++i)
        if (dialog->children[i] == control) return i;
    return std::nullopt;
}

// The dialog a control sits in, or null (a control of a class window).
inline WindowObject* DialogOfControl(HWND control) {
    WindowObject* parent = LiveWindow(control) ? LiveWindow(control->parent) : nullptr;
    return parent && parent->kind == WindowKind::Dialog ? parent : nullptr;
}
