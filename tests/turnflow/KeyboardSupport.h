// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keys as a player types them: real key events to the widget that has the
// keyboard in the window in front (a modal dialog or box, else the main
// window), through Qt's shortcuts and mnemonics.
#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <string>

inline QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

inline QWidget* KeyTarget() {
    QWidget* window = FrontWindow();
    if (!window) return nullptr;
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

inline void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyTarget();
    if (!target) return;
    // Shortcuts and mnemonics answer only in the active window.
    QApplication::setActiveWindow(target->window());
    QTest::keyClick(target, key, modifiers);
}

// The text of the button that has the keyboard ("" for anything else).
inline std::string FocusedButtonText() {
    auto* button = qobject_cast<QAbstractButton*>(KeyTarget());
    return button ? button->text().toStdString() : std::string();
}

// Presses `key` until the button whose text ends with `text` has the
// keyboard (a coded name has its mark in front); false when `most` presses
// do not reach it.
inline bool PressUntilFocused(Qt::Key key, const std::string& text, int most) {
    for (int i = 0; i < most; ++i) {
        const std::string focused = FocusedButtonText();
        if (focused.size() >= text.size() &&
            focused.compare(focused.size() - text.size(), text.size(), text) == 0)
            return true;
        TypeKey(key);
    }
    return false;
}

// Tab round the window's tab stops to the button.
inline bool TabTo(const std::string& text, int most = 80) {
    return PressUntilFocused(Qt::Key_Tab, text, most);
}

// Down within a radio group to the button (each step chooses the button it reaches).
inline bool ArrowTo(const std::string& text, int most = 40) {
    return PressUntilFocused(Qt::Key_Down, text, most);
}
