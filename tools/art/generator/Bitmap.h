// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

// A picture is painted in logical pixels; it is rendered once at scale 1 and
// once at scale 2 so that high-density screens get a sharp twin.
using Painting = std::function<void(QPainter&)>;

enum class BitmapKind { Colour, Monochrome };

QImage renderBitmap(QSize logicalSize, int scale, const Painting& paint);

// Writes NAME.png and NAME@2x.png into the folder.
void writeBitmap(const QString& folder, const QString& name, QSize logicalSize, const Painting& paint,
                 BitmapKind kind = BitmapKind::Colour);
