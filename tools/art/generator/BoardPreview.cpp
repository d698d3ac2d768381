// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardPreview.h"

#include "BoardGeometry.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

namespace {

// Uses the same NAME / NAME@2x naming that writeBitmap writes, and ends the tool on any unreadable
// file. The result is converted to the RGB32 format the sheets are built in.
QImage load(const QString& folder, const QString& name, int scale) {
    const QString path = folder + "/" + name + (scale == 2 ? "@2x" : "") + ".png";
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    // Qt reads "NAME@2x.png" as a picture for scale 2; here we place device
    // pixels ourselves.
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A picture number from the card set, paired with the board square it is drawn on.
struct PlacedPiece {
    int piece;
    QPoint square;
};

}  // namespace

void writeBoardPreview(const QString& cardSetFolder, const QString& programBitmaps, int scale,
                       const QString& outputPath) {
    // Two pieces on their start squares, one in the centre room, one on its way
    // to a door: the human's (red), with the move marker over it.
    const PlacedPiece pieces[] = {
        {32, startSquare(1)},
        {33, startSquare(2)},
        {34, roomOrigin(0) + QPoint(4, 1)},
        {31, QPoint(13, 12)},
    };
    // Corridor squares under a preview piece get no tile, because the piece picture is drawn there
    // instead.
    auto occupied = [&](QPoint square) {
        for (const PlacedPiece& placed : pieces)
            if (placed.square == square) return true;
        return false;
    };

    // 39 columns × 16 = 624 pixels, plus an 8-pixel margin on each side, makes 640. 24 rows × 16 =
    // 384, with no vertical margin.
    QImage board(640 * scale, 384 * scale, QImage::Format_RGB32);
    board.fill(QColor(192, 192, 192));
    QPainter p(&board);
    const QImage tile = load(cardSetFolder, "SQUARE", scale);
    const int s = kSquare * scale;
    // Tiles go only on corridor squares; room pictures cover the rest.
    for (int col = 0; col < kBoardColumns; ++col)
        for (int row = 0; row < kBoardRows; ++row)
            if (roomAt(col, row) < 0 && !occupied({col, row}))
                p.drawImage((8 + 16 * col) * scale, row * s, tile);
    // Room r uses card picture 19 + r. A 112 × 160 card covers exactly 7 × 10 squares of 16
    // pixels.
    for (int room = 0; room < kRoomCount; ++room) {
        const QPoint o = roomOrigin(room);
        p.drawImage((8 + 16 * o.x()) * scale, o.y() * s,
                    load(cardSetFolder, QString::number(19 + room), scale));
    }
    const QImage door = load(programBitmaps, "DOOR", scale);
    // Door marks are OR-ed onto what lies beneath them. Each mark sits 1 pixel right and 10 pixels
    // down inside its mark square.
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    for (int d = 0; d < kDoorCount; ++d) {
        const QPoint mark = doorMarkSquare(d);
        p.drawImage((9 + 16 * mark.x()) * scale, (10 + 16 * mark.y()) * scale, door);
    }
    // Pieces go back to normal blending so they cover what they stand on.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const PlacedPiece& placed : pieces)
        p.drawImage((8 + 16 * placed.square.x()) * scale, placed.square.y() * s,
                    load(cardSetFolder, QString::number(placed.piece), scale));
    // The move marker is OR-ed over the fourth piece, the human's, rather than replacing it.
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage((8 + 16 * pieces[3].square.x()) * scale, pieces[3].square.y() * s,
                load(programBitmaps, "VMOVE", scale));
    p.end();
    // A failed write ends the tool with exit status 1.
    if (!board.save(outputPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outputPath));
        std::exit(1);
    }
}

void writeCardSheet(const QString& cardSetFolder, int scale, const QString& outputPath) {
    // Cells are 120 × 168 (a card plus an 8-pixel gap) with an 8-pixel margin, giving 1088 × 512.
    // Card index c goes in column c % 9 and row c / 9 and is read from file c + 1. For example,
    // index 10 is drawn from file 11 in column 1, row 1.
    QImage sheet((9 * 120 + 8) * scale, (3 * 168 + 8) * scale, QImage::Format_RGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    for (int card = 0; card < 27; ++card)
        p.drawImage((8 + 120 * (card % 9)) * scale, (8 + 168 * (card / 9)) * scale,
                    load(cardSetFolder, QString::number(card + 1), scale));
    p.end();
    sheet.save(outputPath);
}

void writeProgramSheet(const QString& programBitmaps, int scale, const QString& outputPath) {
    QImage sheet(760 * scale, 290 * scale, QImage::Format_RGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    // Places a named picture at logical coordinates, scaled to device pixels.
    auto put = [&](const char* name, int x, int y) {
        p.drawImage(x * scale, y * scale, load(programBitmaps, name, scale));
    };
    put("ABOUT", 8, 8);
    put("ANYCARD", 456, 8);
    put("NOCARD", 576, 8);
    put("VESTREL", 690, 8);
    put("DOOR", 690, 90);
    put("VMOVE", 710, 90);
    // The six dice faces are files 71..76, laid in one row 40 pixels apart.
    const char* dice[] = {"71", "72", "73", "74", "75", "76"};
    for (int i = 0; i < 6; ++i) put(dice[i], 456 + 40 * i, 180);
    p.end();
    sheet.save(outputPath);
}
