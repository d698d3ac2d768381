// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bitmap.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

// Paints at device size logicalSize × scale but scales the painter first, so the callback always
// works in logical pixels. For example, a 16 × 16 tile at scale 2 becomes a 32 × 32 image. The
// black fill shows wherever the painting leaves pixels untouched, and the final conversion to
// RGB888 drops the alpha channel.
QImage renderBitmap(QSize logicalSize, int scale, const Painting& paint) {
    QImage image(logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

void writeBitmap(const QString& folder, const QString& name, QSize logicalSize, const Painting& paint,
                 BitmapKind kind) {
    QDir().mkpath(folder);
    for (int scale : {1, 2}) {
        QImage image = renderBitmap(logicalSize, scale, paint);
        // A threshold dither turns each pixel fully black or white, with no dither pattern.
        if (kind == BitmapKind::Monochrome)
            image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
        const QString path = folder + "/" + name + (scale == 2 ? "@2x" : "") + ".png";
        // A failed save ends the whole tool with exit status 1, so no set is left half written
        // without notice.
        if (!image.save(path, "PNG", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
    }
}
