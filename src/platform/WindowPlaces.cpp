// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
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

QRect AvailableAreaAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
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
