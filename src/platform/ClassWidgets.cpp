// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt events of a class window become the classic messages.
#include "internal/ClassWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include "Window.h"
#include "internal/Objects.h"

// Strong focus lets the client take focus by tab and by click, so it receives key events.
ClientWidget::ClientWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void ClientWidget::paintEvent(QPaintEvent* e) { DeliverPaint(this, e->region()); }

// Only the left and right buttons become messages. The message is chosen before the filter, and
// any other button is dropped.
void ClientWidget::mousePressEvent(QMouseEvent* e) {
    UINT msg = e->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        DeliverMouse(this, msg, e->position().toPoint(), e->buttons(), e->modifiers());
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* e) {
    UINT msg = e->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        DeliverMouse(this, msg, e->position().toPoint(), e->buttons(), e->modifiers());
}

// Returns without a message for a widget with no window or for a button other than left or right.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    HWND h = WindowOfWidget(this);
    bool right = e->button() == Qt::RightButton;
    if (!h || (e->button() != Qt::LeftButton && !right)) return;
    // Without CS_DBLCLKS the second click is a plain press.
    UINT msg = (h->classStyle & CS_DBLCLKS) ? (right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK)
                                            : (right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN);
    DeliverMouse(this, msg, e->position().toPoint(), e->buttons(), e->modifiers());
}

// Keys that DeliverKey does not take fall back to QWidget's default handling.
void ClientWidget::keyPressEvent(QKeyEvent* e) {
    if (!DeliverKey(this, WM_KEYDOWN, e->key(), e->isAutoRepeat())) QWidget::keyPressEvent(e);
}

void ClientWidget::keyReleaseEvent(QKeyEvent* e) {
    if (!DeliverKey(this, WM_KEYUP, e->key(), e->isAutoRepeat())) QWidget::keyReleaseEvent(e);
}

FrameWindow::FrameWindow() : QMainWindow(nullptr) {}

// Ignoring the event stops Qt from closing the frame itself. The frame closes only if the client's
// window procedure acts on WM_CLOSE; a frame without a central client window never closes here.
void FrameWindow::closeEvent(QCloseEvent* e) {
    // The window procedure decides: DefWindowProc destroys the window.
    e->ignore();
    if (auto* client = centralWidget())
        if (HWND h = WindowOfWidget(client)) SendMessage(h, WM_CLOSE, 0, 0);
}
