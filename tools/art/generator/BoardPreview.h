// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Lays the board out from the written bitmaps the way the game paints it
// (tiles, rooms, door marks OR-ed on, pieces, the move marker) so the art can
// be judged as a whole. Writes a PNG at the given scale (1 or 2).
void writeBoardPreview(const QString& cardSetFolder, const QString& programBitmaps, int scale,
                       const QString& outputPath);

// All 27 card pictures side by side (9 x 3), and the program's own pictures
// beside them, at the given scale.
void writeCardSheet(const QString& cardSetFolder, int scale, const QString& outputPath);
void writeProgramSheet(const QString& programBitmaps, int scale, const QString& outputPath);
