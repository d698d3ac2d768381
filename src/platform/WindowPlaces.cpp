// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/WindowPlaces.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "Window.h"

QRect KeptInside(QRect box, const QRect& area) {
    if (area.isEmpty()) return box;
    box.moveLeft(std::max(area.left(), std::min(box.left(), area.right() + 1 - box.width())));
    box.moveTop(std::max(area.top(), std::min(box.top(), area.bottom() + 1 - box.height())));
    return box;
}

QRect CentredOver(const QRect& owner, const QSize& size, const QRect& area) {
    QRect box(QPoint(0, 0), size);
    box.moveCenter(owner.center());
    return KeptInside(box, area);
}

QRect Beside(const QRect& owner, const QSize& size, const QRect& area) {
    const int roomRight = area.right() - owner.right();
    const int roomLeft = owner.left() - area.left();
    QRect box(QPoint(0, owner.top()), size);
    if (roomRight >= size.width() || roomRight >= roomLeft)
        box.moveLeft(owner.right() + 1);
    else
        box.moveRight(owner.left() - 1);
    return KeptInside(box, area);
}

QRect FittedBeside(const QRect& owner, const QSize& size, const QSize& frame, const QRect& area) {
    const QSize fitted = area.isEmpty() ? size : size.boundedTo(area.size() - frame).expandedTo(QSize(1, 1));
    return QRect(Beside(owner, fitted + frame, area).topLeft(), fitted);
}

QRect AvailableAreaAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

// A window manager may put the client area where the frame was asked to go,
// so the title bar lies above the screen: once the frame is known, the whole
// frame is moved into the screen's available area.
void KeepFrameOnScreen(const QPointer<QWidget>& frame) {
    if (!frame || !frame->isWindow() || !frame->isVisible() || !frame->screen()) return;
    const QRect available = frame->screen()->availableGeometry();
    const QRect outer = frame->frameGeometry();
    // A window larger than it was when its place was kept (a larger zoom)
    // comes back in over the right and bottom edges as far as it fits.
    const QRect inside = KeptInside(outer, available);
    const QPoint shift = inside.topLeft() - outer.topLeft();
    if (!shift.isNull()) frame->move(frame->pos() + shift);
}

}  // namespace

void KeepFrameOnScreenOnceFramed(QWidget* window) {
    QPointer<QWidget> frame = window;
    // A window manager on a busy machine may take a second or two to frame it.
    for (int delay : {0, 100, 400, 1000, 2500})
        QTimer::singleShot(delay, window, [frame] { KeepFrameOnScreen(frame); });
}

BOOL RectOnScreen(const RECT* rect, int margin) {
    if (!rect) return FALSE;
    const QRect box(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = box & screen->availableGeometry();
        if (common.width() >= margin && common.height() >= margin) return TRUE;
    }
    return FALSE;
}

void PlaceBeside(HWND owner, int* x, int* y, int width, int height) {
    RECT o{};
    if (!x || !y || !GetWindowRect(owner, &o)) return;
    const QRect ownerBox(QPoint(o.left, o.top), QPoint(o.right - 1, o.bottom - 1));
    const QRect place = Beside(ownerBox, QSize(width, height), AvailableAreaAt(ownerBox.center()));
    *x = place.left();
    *y = place.top();
}
