// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icon at the usual sizes, derived from the program's own
// VESTREL bitmap (64 x 64, its twice-size twin, and the same drawing at four
// times the size for the desktop): each size is scaled from the nearest
// picture at least as large, so no size is blown up, and cut to the bitmap's
// rounded tile, so the corners are transparent on any desktop.
// Usage: vestrel_icons VESTREL.png VESTREL@2x.png VESTREL@4x.png OUT_DIR NAME SIZE...
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for every size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

// The tile of the bitmap: a square with corners rounded by 18% of its side,
// outlined by a pen of a 32nd of the side whose outer half ends the picture.
QPainterPath Tile(int size) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size, size), size * 0.18 + size / 64.0, size * 0.18 + size / 64.0);
    return path;
}

QImage Icon(const QImage (&pictures)[3], int size) {
    const QImage& source = size <= pictures[0].width()   ? pictures[0]
                           : size <= pictures[1].width() ? pictures[1]
                                                         : pictures[2];
    const QImage scaled = source.size() == QSize(size, size)
                              ? source
                              : source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(scaled));
    p.drawPath(Tile(size));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: vestrel_icons VESTREL.png VESTREL@2x.png VESTREL@4x.png OUT_DIR NAME SIZE...\n");
        return 2;
    }
    QImage pictures[3];
    for (int i = 0; i < 3; ++i) {
        pictures[i] = QImage(QString::fromUtf8(argv[1 + i]));
        // Read from "@2x" files, pictures come marked for screens of scale 2;
        // here a pixel is a pixel.
        pictures[i].setDevicePixelRatio(1);
        if (pictures[i].isNull() || pictures[i].width() != pictures[0].width() << i) {
            std::fprintf(stderr, "vestrel_icons: the program's bitmaps cannot be read\n");
            return 1;
        }
    }
    for (int i = 6; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromUtf8(argv[4])).arg(size);
        const QString file = dir + QStringLiteral("/%1.png").arg(QString::fromUtf8(argv[5]));
        if (size <= 0 || !QDir().mkpath(dir) || !Icon(pictures, size).save(file, "PNG")) {
            std::fprintf(stderr, "vestrel_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
