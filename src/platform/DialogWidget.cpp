// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/DialogWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "Dialogs.h"
#include "Window.h"
#include "internal/DefaultButton.h"
#include "internal/DialogNavigation.h"
#include "internal/Objects.h"

DialogWidget::DialogWidget(QWidget* owner) : QDialog(owner) {}

void DialogWidget::paintEvent(QPaintEvent* e) {
    HWND h = WindowOfWidget(this);
    if (!h) return;
    DeviceContext dc;
    dc.hwnd = h;
    RegisterDc(&dc);
    CTLCOLORINFO info{h, CTLCOLOR_DLG};
    LRESULT answer =
        SendMessage(h, WM_CTLCOLOR, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(&info));
    UnregisterDc(&dc);
    if (GdiObject* brush = LiveGdi(reinterpret_cast<HGDIOBJ>(answer), GdiObject::Kind::Brush)) {
        if (!brush->hollow) {
            QPainter p(this);
            p.fillRect(e->rect(), brush->color);
        }
    }
    if (LiveWindow(h)) DeliverPaint(this, e->region());
    if (LiveWindow(h)) PaintDialogFrame(h);
}

// A dialog without a caption has no frame from the system: a dialog-frame
// style gets a raised edge of its own, drawn over the outermost pixels.
void DialogWidget::PaintDialogFrame(HWND h) {
    if (!(windowFlags() & Qt::FramelessWindowHint)) return;
    if (!(h->style & (WS_DLGFRAME | DS_MODALFRAME | WS_BORDER))) return;
    QPainter p(this);
    const int right = width() - 1, bottom = height() - 1;
    p.setPen(QColor(64, 64, 64));
    p.drawRect(0, 0, right, bottom);  // a 1-pixel pen covers 0..right, 0..bottom
    p.setPen(Qt::white);
    p.drawLine(1, 1, right - 1, 1);
    p.drawLine(1, 1, 1, bottom - 1);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(2, bottom - 1, right - 1, bottom - 1);
    p.drawLine(right - 1, 2, right - 1, bottom - 1);
}

void DialogWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        DeliverMouse(this, e->button() == Qt::LeftButton ? WM_LBUTTONDOWN : WM_RBUTTONDOWN,
                     e->position().toPoint(), e->buttons(), e->modifiers());
}

void DialogWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        DeliverMouse(this, e->button() == Qt::LeftButton ? WM_LBUTTONUP : WM_RBUTTONUP,
                     e->position().toPoint(), e->buttons(), e->modifiers());
}

void DialogWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        DeliverMouse(this, e->button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK,
                     e->position().toPoint(), e->buttons(), e->modifiers());
}

void DialogWidget::keyPressEvent(QKeyEvent* e) {
    HWND h = WindowOfWidget(this);
    if (!h) return;
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
        SendMessage(h, WM_CLOSE, 0, 0);  // also without a window manager to close it
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        SendMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The default push button, else IDOK; nothing when that button is disabled.
        HWND button = CurrentDefaultButton(h);
        const int id = button ? button->id : IDOK;
        if (!button) button = GetDlgItem(h, id);
        if (button && !IsWindowEnabled(button)) return;
        SendMessage(h, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(button));
        return;
    }
    // A key no control took goes to the procedure; TRUE means it used it.
    if (const int vk = VirtualKeyOf(e->key())) {
        const LPARAM lp = 1 | (e->isAutoRepeat() ? KEY_PREVIOUSLY_DOWN : 0);
        if (SendMessage(h, WM_KEYDOWN, static_cast<WPARAM>(vk), lp)) return;
    }
    QDialog::keyPressEvent(e);
}

void DialogWidget::closeEvent(QCloseEvent* e) {
    // The close button: WM_CLOSE, which the dialog turns into Cancel.
    e->ignore();
    if (HWND h = WindowOfWidget(this)) SendMessage(h, WM_CLOSE, 0, 0);
}

void DialogWidget::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
    // Back at once, with its owner, which the window manager may have
    // minimized along with it.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !(windowState() & Qt::WindowMinimized)) return;
        if (QWidget* owner = parentWidget(); owner && (owner->window()->windowState() & Qt::WindowMinimized))
            owner->window()->showNormal();
        showNormal();
        activateWindow();
    });
}

bool DialogWidget::focusNextPrevChild(bool next) {
    HWND h = WindowOfWidget(this);
    return h && MoveToNextTabStop(h, focusWidget(), next);
}

void DialogWidget::reject() {
    // Only EndDialog ends a dialog; Esc has already been sent as IDCANCEL.
}
