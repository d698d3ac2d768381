// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArtChecks.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QColor>
#include <QList>

std::map<int, QString> parseStrings(const QByteArray& text) {
    std::map<int, QString> strings;
    for (const QByteArray& raw : text.split('\n')) {
        // Carriage returns are stripped, so lines ending in CR LF parse the same as lines ending
        // in LF.
        const QString line = QString::fromUtf8(raw).remove('\r');
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype tab = line.indexOf('\t');
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        // A line without a tab (tab -1), one starting with a tab (tab 0) and one with a
        // non-numeric id are all dropped. A repeated id keeps its later text.
        if (tab > 0 && ok) strings[id] = line.mid(tab + 1);
    }
    return strings;
}

std::optional<QByteArray> readZipEntry(const QString& archive, const QString& name) {
    QuaZip zip(archive);
    // Any of these failures gives no value: the archive does not open, the entry is absent, or the
    // entry cannot be opened for reading.
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name)) return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QImage decodePng(const QByteArray& bytes) { return QImage::fromData(bytes, "PNG"); }

double meanBrightness(const QImage& image, const QRect& rect) {
    const QRect inside = rect.intersected(image.rect());
    // A rectangle lying wholly outside the image gives 0 instead of dividing by a zero pixel
    // count.
    if (inside.isEmpty()) return 0;
    double sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) sum += QColor(image.pixel(x, y)).lightness();
    return sum / (inside.width() * inside.height());
}
