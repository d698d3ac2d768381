// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compares two pictures: prints the first one's size, the second one's size
// and how many pixels of the second differ from the first drawn at the
// second's size (each pixel repeated, as a picture blown up would be).
#include <QColor>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: images_compare FIRST SECOND\n");
        return 2;
    }
    const QImage first = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
    const QImage second = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
    if (first.isNull() || second.isNull()) {
        std::fprintf(stderr, "images_compare: cannot read a picture\n");
        return 1;
    }
    const QImage blown = first.scaled(second.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    long differing = 0;
    for (int y = 0; y < second.height(); ++y)
        for (int x = 0; x < second.width(); ++x) differing += blown.pixel(x, y) != second.pixel(x, y);
    std::printf("%dx%d %dx%d %ld\n", first.width(), first.height(), second.width(), second.height(),
                differing);
    return 0;
}
