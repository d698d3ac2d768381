// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bitmap.h"
#include "CardSetArt.h"

#include <QRadialGradient>

// Maps piece numbers to token colours: 31 red, 32 blue, 33 green, and any other number, 34
// included, yellow.
QColor pieceColour(int piece) {
    switch (piece) {
        case 31:
            return QColor(232, 36, 36);
        case 32:
            return QColor(40, 100, 245);
        case 33:
            return QColor(30, 190, 60);
        default:
            return QColor(255, 214, 0);
    }
}

// A round token with a black rim inside a white ring: it reads on a dark
// corridor and on a light room floor alike.
void paintPiece(QPainter& painter, const CardSetArt& art, int piece) {
    // The token is drawn over the tile's background, centred at (8, 8) in the 16 by 16 bitmap.
    art.paintTile(painter);
    const QColor colour = pieceColour(piece);
    const QPointF centre(8, 8);
    painter.setPen(Qt::NoPen);
    // Layers go back to front: a shadow offset down and right, the white ring at radius 7.4, the
    // black rim at 6.3, then the coloured body at 5.4. This leaves a 1.1 white band and a 0.9
    // black band. The gradient centre and the small highlight sit up and to the left, as if lit
    // from there.
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawEllipse(centre + QPointF(0.6, 0.8), 7.4, 7.4);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 7.4, 7.4);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 6.3, 6.3);
    QRadialGradient body(centre + QPointF(-1.8, -2.0), 7.5);
    body.setColorAt(0, colour.lighter(165));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(165));
    painter.setBrush(body);
    painter.drawEllipse(centre, 5.4, 5.4);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(centre + QPointF(-1.9, -2.1), 1.3, 1.0);
}

void writeCardSet(const CardSetArt& art, const CardNames& names, const QString& folder) {
    // Writes one bitmap per card, named 1 to kCardCount, then the four pieces named 31 to 34, then
    // the plain tile as SQUARE.
    for (int card = 0; card < kCardCount; ++card)
        writeBitmap(folder, QString::number(card + 1), {kCardWidth, kCardHeight},
                    [&](QPainter& p) { art.paintCard(p, card, names.cards[card]); });
    for (int piece = 31; piece <= 34; ++piece)
        writeBitmap(folder, QString::number(piece), {16, 16},
                    [&](QPainter& p) { paintPiece(p, art, piece); });
    writeBitmap(folder, "SQUARE", {16, 16}, [&](QPainter& p) { art.paintTile(p); });
}
