// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small module files written by the tests themselves.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <map>
#include <string>

// Writes a zip archive holding the given files (name -> bytes).
bool WriteZip(const QString& path, const std::map<std::string, QByteArray>& files);

// A PNG of one colour.
QByteArray SolidPng(int width, int height, QColor color);

// A complete card set: strings 900 and 910..936 ("Card 0".."Card 26"),
// pictures 1..27 (112 x 160), pieces 31..34 and SQUARE (16 x 16).
bool WriteCardSetFixture(const QString& path);
