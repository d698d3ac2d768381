// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where new windows open: over or beside their owner, never past the edge of
// the screen. Rectangle arithmetic in screen pixels, and the check once a
// window manager has framed a window.
#include <QRect>

class QWidget;

// `box` moved (never resized, unless larger than the area) to lie inside `area`.
QRect KeptInside(QRect box, const QRect& area);
// A box of `size` centred over `owner`, kept inside `area`.
QRect CentredOver(const QRect& owner, const QSize& size, const QRect& area);
// A box of `size` beside `owner`: to its right where it fits, else to its
// left, else on the side with more room; top edges level; kept inside `area`.
QRect Beside(const QRect& owner, const QSize& size, const QRect& area);
// Beside() for a window whose frame adds `frame` to its `size`: made smaller
// where the area is, so the whole frame fits. The frame's top-left corner and
// the window's own (client) size.
QRect FittedBeside(const QRect& owner, const QSize& size, const QSize& frame, const QRect& area);
// The available area of the screen under the point, or the primary screen's.
QRect AvailableAreaAt(const QPoint& point);
// Once the window manager has framed a shown window (at once, and again a
// little later for one that frames late), its whole frame is moved into the
// available area of its screen.
void KeepFrameOnScreenOnceFramed(QWidget* window);
