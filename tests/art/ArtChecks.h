// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <map>
#include <optional>

// Helpers shared by the art tests.

// Parses a strings table: "ID<TAB>TEXT" lines, '#' lines and blank lines skipped.
std::map<int, QString> parseStrings(const QByteArray& text);

// Reads one file out of a zip archive; nothing when it is missing.
std::optional<QByteArray> readZipEntry(const QString& archive, const QString& name);

QImage decodePng(const QByteArray& bytes);

// Mean brightness 0..255 of the pixels inside the rectangle.
double meanBrightness(const QImage& image, const QRect& rect);
