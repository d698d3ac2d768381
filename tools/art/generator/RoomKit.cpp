// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoomKit.h"

#include "BoardGeometry.h"
#include "Drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// Works inside save/restore, so the caller's pen, brush and clip come back unchanged.
void drawRoomWalls(QPainter& painter, int room, const RoomLook& look) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath walls;
    walls.addRect(kRoomRect);
    walls.addRect(kFloorRect);
    // With odd-even fill, the floor rectangle cuts a hole in the room rectangle, leaving only the
    // kWall-wide frame to fill.
    walls.setFillRule(Qt::OddEvenFill);
    painter.fillPath(walls, look.wall);
    // The inner edge catches the light; the outer edge is the hull line.
    painter.setPen(QPen(look.wallLight, 1));
    painter.setBrush(Qt::NoBrush);
    // Grown by half a unit so the one-unit light line lies on the wall side of the floor's edge.
    painter.drawRect(kFloorRect.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(QPen(look.wall.darker(170), 1));
    // Shrunk by half a unit so the hull line stays fully inside the picture.
    painter.drawRect(kRoomRect.adjusted(0.5, 0.5, -0.5, -0.5));

    for (const Doorway& door : roomDoorways(room)) {
        // Each board square is 16 wide, and the gap is 12 wide starting 2 into its column, so it
        // is centred. Column 3, for example, gives x 50..62.
        const qreal left = 16.0 * door.column + 2;
        // The gap is kWall + 2 = 6 deep and cuts 2 into the floor. Top doors span y 0..6 and
        // bottom doors span y 154..160. Because it is drawn after the edge lines, it covers them
        // across the doorway.
        const QRectF gap(left, door.top ? 0 : kRoomRect.bottom() - kWall - 2, 12, kWall + 2);
        painter.setPen(Qt::NoPen);
        painter.fillRect(gap, look.threshold);
        // Door posts and their lamps.
        for (qreal x : {left - 2, left + 12}) {
            painter.fillRect(QRectF(x, gap.top(), 2, gap.height()), look.wall.darker(150));
            painter.setBrush(look.doorLight);
            // Each lamp is centred on its post, near the floor end: y 5.5 for a top door and y 155
            // for a bottom door. The earlier NoPen leaves the lamps without an outline.
            painter.drawEllipse(QPointF(x + 1, door.top ? kWall + 1.5 : gap.top() + 1), 1.1, 1.1);
        }
    }
    painter.restore();
}

void drawNamePlate(QPainter& painter, qreal top, const QString& name, const RoomLook& look) {
    const QFont font = look.serif ? serifFont(10.5) : letteringFont(11);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(name);
    // The plate is 6 units wider than the text on each side, capped at 100. Text 60 wide gives a
    // plate 72 wide, spanning x 20..92. Names wider than 88 hit the cap and are left to
    // drawFittedText.
    const qreal width = qMin<qreal>(100, textWidth + 12);
    const QRectF plate(56 - width / 2, top, width, 15);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    // The shadow is shifted (1, 1.2) and drawn first, so the plate covers all but its lower-right
    // edge.
    painter.drawRoundedRect(plate.translated(1, 1.2), 3, 3);
    painter.setPen(QPen(look.plateEdge, 1));
    painter.setBrush(look.plate);
    painter.drawRoundedRect(plate, 3, 3);
    // Restored before the text so drawFittedText starts from the caller's pen and brush, not the
    // plate's.
    painter.restore();
    drawFittedText(painter, plate.adjusted(3, 0, -3, 0), name, font, look.plateText, 7);
}

void drawPlateFloor(QPainter& painter, const QRectF& rect, const QColor& face, qreal plate) {
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, face);
    const QColor light = face.lighter(118), dark = face.darker(135);
    // The loops cover the whole 112 x 160 picture from the origin, not from rect, so seams fall on
    // a grid fixed to the picture (board squares when plate is 16). The clip keeps the drawing
    // inside rect. plate must be positive, because it is the only thing that advances the loops.
    for (qreal x = 0; x < 112; x += plate)
        for (qreal y = 0; y < 160; y += plate) {
            // Light top and left edges with dark bottom and right edges make each plate look
            // raised.
            painter.fillRect(QRectF(x, y, plate, 0.6), light);
            painter.fillRect(QRectF(x, y, 0.6, plate), light);
            painter.fillRect(QRectF(x, y + plate - 0.6, plate, 0.6), dark);
            painter.fillRect(QRectF(x + plate - 0.6, y, 0.6, plate), dark);
        }
    painter.restore();
}

void drawCheckerFloor(QPainter& painter, const QRectF& rect, const QColor& a, const QColor& b, qreal tile) {
    painter.save();
    painter.setClipRect(rect);
    // Like the plate floor, tiles are anchored at the picture origin and trimmed by the clip. Odd
    // i + j gets colour a and even gets b. tile must be positive.
    for (int i = 0; i * tile < 112; ++i)
        for (int j = 0; j * tile < 160; ++j)
            painter.fillRect(QRectF(i * tile, j * tile, tile, tile), (i + j) % 2 ? a : b);
    painter.restore();
}

void drawPlankFloor(QPainter& painter, const QRectF& rect, const QColor& wood, qreal plank, unsigned seed) {
    Scatter scatter(seed);
    painter.save();
    painter.setClipRect(rect);
    for (int row = 0; row * plank < 160; ++row) {
        // Each row starts up to 40 units left of the edge, chosen from scatter, so board ends
        // don't line up from one row to the next.
        qreal x = -scatter.between(0, 40);
        while (x < 112) {
            // Boards are 26 to 52 long. A lighter() factor of 88..114 makes some boards a little
            // darker and some a little lighter than the wood.
            const qreal length = scatter.between(26, 52);
            const QColor shade = wood.lighter(int(scatter.between(88, 114)));
            const QRectF board(x, row * plank, length, plank);
            painter.fillRect(board, shade);
            // The dark bottom and right lines mark the seams between rows and between boards.
            painter.fillRect(QRectF(board.left(), board.bottom() - 0.7, length, 0.7), wood.darker(160));
            painter.fillRect(QRectF(board.right() - 0.7, board.top(), 0.7, plank), wood.darker(150));
            x += length;
        }
    }
    painter.restore();
}

void drawGrating(QPainter& painter, const QRectF& rect, const QColor& face, qreal pitch) {
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, face);
    painter.setPen(QPen(face.darker(150), 0.8));
    // The bars are laid from rect's own edge, not the picture origin, one pitch apart. The lighter
    // cross lines come every two pitches.
    for (qreal x = rect.left(); x < rect.right(); x += pitch)
        painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    painter.setPen(QPen(face.lighter(125), 0.5));
    for (qreal y = rect.top(); y < rect.bottom(); y += pitch * 2)
        painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    painter.restore();
}

void drawShadowedRect(QPainter& painter, const QRectF& rect, const QBrush& face, qreal radius,
                      const QColor& edge) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    // A translucent black copy shifted (1, 1.3) under the face gives every piece of furniture the
    // same light from the top-left.
    painter.drawRoundedRect(rect.translated(1, 1.3), radius, radius);
    painter.setPen(QPen(edge, 0.8));
    painter.setBrush(face);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void drawChair(QPainter& painter, QPointF centre, qreal angleDegrees, const QColor& colour, qreal size) {
    painter.save();
    painter.translate(centre);
    // Rotates about the chair's centre, so the angle turns it in place. Qt's y axis points down,
    // so positive angles turn it clockwise.
    painter.rotate(angleDegrees);
    const qreal h = size / 2;
    drawShadowedRect(painter, QRectF(-h, -h, size, size), colour, 2);
    // The back rest, on the side away from what the chair faces (up = facing).
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(140));
    // The back rest is the strip 0.28 of size along the local bottom, so at angle 0 the chair
    // faces up. At size 9 the strip is 2.52 deep.
    painter.drawRoundedRect(QRectF(-h, h - size * 0.28, size, size * 0.28), 1.5, 1.5);
    painter.restore();
}

void drawBed(QPainter& painter, const QRectF& rect, const QColor& blanket, bool pillowAtTop) {
    drawShadowedRect(painter, rect, QColor(70, 74, 84), 1.5);
    const QRectF mattress = rect.adjusted(1.2, 1.2, -1.2, -1.2);
    painter.fillRect(mattress, QColor(232, 234, 238));
    // The pillow is 0.28 of the mattress's shorter side. For a 20 x 36 bed the mattress is 17.6 x
    // 33.6 and the pillow is about 4.93 deep.
    const qreal pillowDepth = qMin(mattress.height(), mattress.width()) * 0.28;
    // A square bed counts as vertical. A horizontal bed always has its pillow at the left, and
    // pillowAtTop is not read.
    const bool vertical = rect.height() >= rect.width();
    QRectF pillow, cover;
    if (vertical) {
        pillow = pillowAtTop
                     ? QRectF(mattress.left() + 1.5, mattress.top() + 1, mattress.width() - 3, pillowDepth)
                     : QRectF(mattress.left() + 1.5, mattress.bottom() - 1 - pillowDepth,
                              mattress.width() - 3, pillowDepth);
        // The cover starts 3 units past the pillow, leaving a strip of white sheet between them.
        cover = pillowAtTop ? mattress.adjusted(0, pillowDepth + 3, 0, 0)
                            : mattress.adjusted(0, 0, 0, -pillowDepth - 3);
    } else {
        pillow = QRectF(mattress.left() + 1, mattress.top() + 1.5, pillowDepth, mattress.height() - 3);
        cover = mattress.adjusted(pillowDepth + 3, 0, 0, 0);
    }
    painter.save();
    painter.setPen(QPen(QColor(150, 155, 165), 0.6));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(pillow, 1.5, 1.5);
    QLinearGradient fold(cover.topLeft(), cover.bottomRight());
    fold.setColorAt(0, blanket.lighter(120));
    fold.setColorAt(1, blanket.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fold);
    painter.drawRect(cover);
    painter.setBrush(blanket.lighter(150));
    // A pale fold line, 1.6 wide, runs along the cover's top edge for a vertical bed and its left
    // edge for a horizontal one.
    if (vertical)
        painter.drawRect(QRectF(cover.left(), cover.top(), cover.width(), 1.6));
    else
        painter.drawRect(QRectF(cover.left(), cover.top(), 1.6, cover.height()));
    painter.restore();
}

void drawCrate(QPainter& painter, const QRectF& rect, const QColor& wood) {
    drawShadowedRect(painter, rect, wood, 1, wood.darker(220));
    painter.save();
    // The frame band is 14% of the width but never less than 2. A 20-wide crate gets 2.8.
    const qreal band = qMax<qreal>(2, rect.width() * 0.14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood.darker(125));
    QRectF inner = rect.adjusted(band, band, -band, -band);
    QPainterPath frame;
    frame.addRect(rect.adjusted(0.4, 0.4, -0.4, -0.4));
    frame.addRect(inner);
    // As with the walls, odd-even fill turns the two rectangles into a ring, the crate's frame.
    frame.setFillRule(Qt::OddEvenFill);
    painter.drawPath(frame);
    painter.setPen(QPen(wood.darker(125), band * 0.8));
    // The diagonal brace runs from the inner top-left to the bottom-right, 0.8 of the band wide.
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.setPen(QPen(wood.darker(200), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner);
    painter.restore();
}

void drawContainer(QPainter& painter, const QRectF& rect, const QColor& paint) {
    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    face.setColorAt(0, paint.lighter(120));
    face.setColorAt(1, paint.darker(115));
    drawShadowedRect(painter, rect, face, 1, paint.darker(220));
    painter.save();
    painter.setPen(QPen(paint.darker(140), 0.8));
    // The ribs run across the longer side, 3 units apart. A square container counts as wide.
    const bool across = rect.width() >= rect.height();
    if (across) {
        for (qreal x = rect.left() + 3; x < rect.right() - 1; x += 3)
            painter.drawLine(QPointF(x, rect.top() + 1.5), QPointF(x, rect.bottom() - 1.5));
    } else {
        for (qreal y = rect.top() + 3; y < rect.bottom() - 1; y += 3)
            painter.drawLine(QPointF(rect.left() + 1.5, y), QPointF(rect.right() - 1.5, y));
    }
    painter.restore();
}

void drawConsole(QPainter& painter, const QRectF& rect, const QColor& screen, unsigned seed) {
    QLinearGradient body(rect.topLeft(), rect.bottomRight());
    body.setColorAt(0, QColor(88, 98, 116));
    body.setColorAt(1, QColor(48, 56, 70));
    drawShadowedRect(painter, rect, body, 1.5, QColor(16, 20, 28));
    Scatter scatter(seed);
    painter.save();
    const bool across = rect.width() >= rect.height();
    const QRectF panel = rect.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.fillRect(panel, QColor(14, 20, 30));
    // The number of keys is the panel's long side divided by 7, rounded down. A 40 x 10 console
    // has a 37-wide panel, so 5 keys with a step of 7.4, each 5.4 wide. Under 7 units the count is
    // 0 and no key is drawn.
    const int count = int((across ? panel.width() : panel.height()) / 7);
    for (int i = 0; i < count; ++i) {
        // Dividing the length by count instead of using 7 makes the keys fill the panel exactly.
        const qreal step = (across ? panel.width() : panel.height()) / count;
        QRectF key = across
                         ? QRectF(panel.left() + i * step + 1, panel.top() + 1, step - 2, panel.height() - 2)
                         : QRectF(panel.left() + 1, panel.top() + i * step + 1, panel.width() - 2, step - 2);
        // When scatter.next() falls below 0.25, the key glows amber instead of the screen colour.
        // Its opacity is then chosen between 0.55 and 1.
        QColor glow = scatter.next() < 0.25 ? QColor(255, 186, 70) : screen;
        glow.setAlphaF(scatter.between(0.55, 1.0));
        painter.fillRect(key, glow);
        // The top 30% of each key gets a white sheen.
        painter.fillRect(QRectF(key.left(), key.top(), key.width(), key.height() * 0.3),
                         QColor(255, 255, 255, 70));
    }
    painter.restore();
}

void drawRoundTable(QPainter& painter, QPointF centre, qreal radius, const QColor& top) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawEllipse(centre + QPointF(1, 1.3), radius, radius);
    // The gradient centre sits 0.4 radius up and left and reaches 1.6 radius, so the lit side is
    // top-left like the shadowed rectangles.
    QRadialGradient face(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    face.setColorAt(0, top.lighter(130));
    face.setColorAt(1, top.darker(120));
    painter.setPen(QPen(top.darker(200), 0.8));
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void drawHazardBand(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, QColor(24, 24, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 190, 30));
    const qreal stripe = 4;
    // Each stripe is a parallelogram whose top is shifted right by the band's height, so it leans
    // at 45 degrees. Stripes are 4 wide with 4-wide gaps. Starting height + 8 left of the band
    // lets the first slanted stripe cover the lower-left corner, and the clip trims the overhang.
    // For a band at x 0 that is 6 high, the first stripe starts at x = -14.
    for (qreal x = rect.left() - rect.height() - stripe * 2; x < rect.right(); x += stripe * 2) {
        QPolygonF slant;
        slant << QPointF(x, rect.bottom()) << QPointF(x + stripe, rect.bottom())
              << QPointF(x + stripe + rect.height(), rect.top()) << QPointF(x + rect.height(), rect.top());
        painter.drawPolygon(slant);
    }
    painter.restore();
}

void drawPipe(QPainter& painter, QPointF from, QPointF to, qreal width, const QColor& colour) {
    painter.save();
    QLineF line(from, to);
    QLineF normal = line.normalVector().unitVector();
    // n runs half the pipe's width along the unit normal, so the gradient crosses the pipe from
    // one side to the other. The bright stop at 0.35 puts the highlight off-centre, like a lit
    // cylinder.
    const QPointF n = (normal.p2() - normal.p1()) * (width / 2);
    QLinearGradient shade(from + n, from - n);
    shade.setColorAt(0, colour.darker(150));
    shade.setColorAt(0.35, colour.lighter(140));
    shade.setColorAt(1, colour.darker(170));
    // FlatCap ends the pipe exactly at from and to instead of extending it by half its width.
    painter.setPen(QPen(QBrush(shade), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.restore();
}

void paintRoomPicture(QPainter& painter, const IconLibrary& icons, int room, const QString& name,
                      const RoomPlan& plan, const RoomLook& look) {
    // The wall colour fills the whole picture first, so any part of the floor the plan leaves bare
    // still shows the wall colour.
    painter.fillRect(kRoomRect, look.wall);
    painter.save();
    // The plan is clipped to the floor and restored before the walls are drawn, so the walls and
    // doorways cover the floor's edge and the name plate lies on top of everything.
    painter.setClipRect(kFloorRect);
    plan.paint(painter, icons);
    painter.restore();
    drawRoomWalls(painter, room, look);
    drawNamePlate(painter, plan.plateTop, name, look);
}
