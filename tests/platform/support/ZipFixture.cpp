// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZipFixture.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QBuffer>
#include <QImage>

// Entries are written in the map's order, sorted by name. Returns false at the first entry that
// cannot be opened, and otherwise whether the closed archive reports no error.
bool WriteZip(const QString& path, const std::map<std::string, QByteArray>& files) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate)) return false;
    for (const auto& [name, bytes] : files) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromStdString(name)))) return false;
        file.write(bytes);
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// Encodes a width × height image of one colour as PNG bytes in memory. RGB32 has no alpha, so the
// picture is opaque.
QByteArray SolidPng(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool WriteCardSetFixture(const QString& path) {
    std::map<std::string, QByteArray> files;
    std::string strings = "# fixture card set\n900\tThe Tests\n";
    // Strings 910..936 name cards 0..26, each line a tab-separated number and text after the 900
    // title.
    for (int i = 0; i < 27; ++i) strings += std::to_string(910 + i) + "\tCard " + std::to_string(i) + "\n";
    files["strings.txt"] = QByteArray::fromStdString(strings);
    for (int n = 1; n <= 27; ++n)
        files[std::to_string(n) + ".png"] = SolidPng(112, 160, QColor(n * 9, 100, 200));
    const QColor pieces[4] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
    // The four pieces are stored as 31.png to 34.png.
    for (int i = 0; i < 4; ++i) files[std::to_string(31 + i) + ".png"] = SolidPng(16, 16, pieces[i]);
    files["SQUARE.png"] = SolidPng(16, 16, QColor(200, 200, 180));
    return WriteZip(path, files);
}
