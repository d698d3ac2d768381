// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drawing.h"
#include "RoomKit.h"
#include "Themes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// The carnival's nine places seen from above (the ferris wheel as a scene).
namespace {

// Colours and lettering choice handed with every plan to paintRoomPicture, so all nine carnival
// pictures share one frame style; serif is turned on here, and the other fields are plain colours.
const RoomLook kLook{
    .wall = QColor(120, 22, 34),
    .wallLight = QColor(236, 186, 86),
    .threshold = QColor(44, 18, 18),
    .doorLight = QColor(255, 226, 120),
    .plate = QColor(252, 240, 212, 238),
    .plateEdge = QColor(196, 140, 40),
    .plateText = QColor(110, 14, 24),
    .serif = true,
};

// Fills the rectangle with a mid green, then scatters 260 tiny ellipses over it, each lighter or
// darker at even odds. The fixed seed makes Scatter give the same positions every run, so a
// picture redraws identically, and the different seeds (1 for the big top, 23 under the ferris
// wheel) keep two lawns from matching.
void grass(QPainter& p, const QRectF& r, unsigned seed) {
    p.fillRect(r, QColor(66, 120, 52));
    Scatter scatter(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // Each fleck uses three Scatter values in order: x, y, then the colour test. Reordering
        // these calls changes the whole pattern.
        const QPointF at(scatter.between(r.left(), r.right()), scatter.between(r.top(), r.bottom()));
        p.setBrush(scatter.next() < 0.5 ? QColor(86, 146, 64) : QColor(52, 98, 42));
        p.drawEllipse(at, 0.9, 0.6);
    }
}

// A tan base with 220 short strokes. Each stroke runs 4 units from a random point at a random
// angle in [0, pi), which already covers every line orientation. Each stroke takes four Scatter
// values (x, y, angle, colour), so the seed fixes the pattern.
void straw(QPainter& p, const QRectF& r, unsigned seed) {
    p.fillRect(r, QColor(196, 160, 86));
    Scatter scatter(seed);
    for (int i = 0; i < 220; ++i) {
        const QPointF at(scatter.between(r.left(), r.right()), scatter.between(r.top(), r.bottom()));
        const qreal a = scatter.between(0, M_PI);
        p.setPen(QPen(scatter.next() < 0.5 ? QColor(232, 204, 120) : QColor(150, 116, 56), 0.6));
        p.drawLine(at, at + QPointF(4 * std::cos(a), 4 * std::sin(a)));
    }
}

// Draws a wire between the two points and count + 1 glowing bulbs along it, both ends included, so
// count is the number of gaps. With count 12, as under the ferris wheel, 13 bulbs sit 1/12 of the
// span apart, and their colours cycle red, yellow, blue, green by index.
void stringLights(QPainter& p, QPointF from, QPointF to, int count) {
    p.setPen(QPen(QColor(40, 30, 20), 0.5));
    p.drawLine(from, to);
    const QColor bulbs[] = {QColor(255, 90, 80), QColor(255, 220, 90), QColor(120, 200, 255),
                            QColor(140, 240, 120)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i <= count; ++i) {
        const QPointF at = from + (to - from) * (qreal(i) / count);
        // Each bulb is a radial gradient of radius 2.6: a white core, its colour at 40 percent,
        // then fully transparent at the edge, so neighbouring glows blend instead of showing hard
        // discs.
        QRadialGradient glow(at, 2.6);
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(0.4, bulbs[i % 4]);
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(glow);
        p.drawEllipse(at, 2.6, 2.6);
    }
}

// Paints the circus tent from above in layers, each over the last: grass, striped canvas, four
// seating tiers, the sawdust ring, the aisles, the tent icon and the guy ropes. Reordering the
// steps would hide layers.
void bigTop(QPainter& p, const IconLibrary& icons) {
    grass(p, kFloorRect, 1);
    const QPointF centre(56, 80);
    // The canvas wall, striped, open at both doors.
    for (int i = 0; i < 24; ++i) {
        // Each slice is a wedge from the centre along the 102 by 148 ellipse, which spans x 5 to
        // 107 and y 6 to 154. arcTo takes degrees, so 24 slices of 15 degrees close the full
        // circle, alternating red and cream by parity.
        QPainterPath slice;
        slice.moveTo(centre);
        slice.arcTo(QRectF(centre.x() - 51, centre.y() - 74, 102, 148), 15 * i, 15);
        slice.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(250, 236, 206) : QColor(206, 36, 48));
        p.drawPath(slice);
    }
    // Seats in tiers, then the ring.
    const QColor tiers[] = {QColor(90, 40, 30), QColor(120, 56, 40), QColor(90, 40, 30), QColor(120, 56, 40)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(tiers[i]);
        // The tiers shrink by 4.5 across and 6 down at each step (45 by 67, 40.5 by 61, 36 by 55,
        // 31.5 by 49). Each smaller ellipse covers the middle of the one before, leaving
        // alternating bands. The pen is still NoPen from the canvas loop.
        p.drawEllipse(centre, 45 - i * 4.5, 67 - i * 6);
    }
    // The sawdust highlight sits 8 left of and 10 above the centre, so the ring looks lit from the
    // top left.
    QRadialGradient sawdust(centre - QPointF(8, 10), 40);
    sawdust.setColorAt(0, QColor(250, 226, 168));
    sawdust.setColorAt(1, QColor(214, 172, 108));
    p.setPen(QPen(QColor(206, 36, 48), 3));
    p.setBrush(sawdust);
    p.drawEllipse(centre, 27, 34);
    // The same ellipse is stroked again with a thin dashed cream pen and no brush. This lays a
    // dashed line along the middle of the 3-wide red rim without repainting the sawdust.
    p.setPen(QPen(QColor(250, 236, 206), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 27, 34);
    // The aisles from the two doors.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    // Both aisles are 12 wide and centred on x = 56 like the tent. They are drawn after the tiers,
    // so they cut through the seating from the top and bottom edges.
    p.drawRect(QRectF(50, 4, 12, 26));
    p.drawRect(QRectF(50, 130, 12, 26));
    icons.draw(p, QRectF(42, 60, 28, 28), "fluent-emoji-flat:circus-tent");
    // The tent's ropes to the pegs in the corners.
    p.setPen(QPen(QColor(230, 220, 190), 0.7));
    // Each rope runs from a corner peg 62 percent of the way toward the centre. For the peg at (8,
    // 8), the offset (-48, -72) scales to (-29.76, -44.64), so the rope ends near (26.2, 35.4), on
    // the canvas.
    for (QPointF peg : {QPointF(8, 8), QPointF(104, 8), QPointF(8, 152), QPointF(104, 152)})
        p.drawLine(peg, centre + (peg - centre) * 0.62);
}

void hallOfMirrors(QPainter& p, const IconLibrary& icons) {
    drawCheckerFloor(p, kFloorRect, QColor(70, 40, 110), QColor(52, 28, 86), 8);
    // Mirror panes on the squares' edges, laid out as a small maze.
    const QLineF panes[] = {
        {16, 48, 48, 48}, {64, 48, 96, 48},  {32, 48, 32, 80},   {80, 48, 80, 96},
        {16, 96, 48, 96}, {48, 64, 48, 112}, {64, 112, 96, 112}, {16, 128, 64, 128},
        {96, 64, 96, 96}, {64, 80, 64, 96},  {32, 112, 32, 144},
    };
    for (const QLineF& pane : panes) {
        QLinearGradient glass(pane.p1(), pane.p2());
        glass.setColorAt(0, QColor(200, 240, 255));
        glass.setColorAt(0.5, QColor(255, 255, 255));
        glass.setColorAt(1, QColor(140, 200, 240));
        // Every pane is stroked twice along the same line. A dark 4.4-wide round-capped stroke
        // goes first, then a 2.6-wide glass stroke over it, leaving a 0.9 dark border on each
        // side. The gradient runs from the pane's first point to its second, so its white middle
        // falls at the pane's midpoint.
        p.setPen(QPen(QColor(30, 14, 50), 4.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pane);
        p.setPen(QPen(QBrush(glass), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pane);
    }
    icons.draw(p, QRectF(66, 66, 12, 12), "fluent-emoji-flat:sparkles");
    icons.draw(p, QRectF(14, 104, 12, 12), "fluent-emoji-flat:sparkles");
    icons.draw(p, QRectF(84, 118, 16, 16), "fluent-emoji-flat:mirror");
}

void menagerie(QPainter& p, const IconLibrary& icons) {
    straw(p, kFloorRect, 3);
    // Pairs a cage rectangle with the icon name of the animal drawn inside it.
    struct Cage {
        QRectF rect;
        const char* animal;
    };
    const Cage cages[] = {
        {QRectF(8, 36, 42, 36), "fluent-emoji-flat:lion"},
        {QRectF(62, 36, 42, 36), "fluent-emoji-flat:elephant"},
        {QRectF(8, 100, 42, 50), "fluent-emoji-flat:monkey"},
        {QRectF(62, 100, 42, 50), "fluent-emoji-flat:parrot"},
    };
    for (const Cage& cage : cages) {
        drawShadowedRect(p, cage.rect, QColor(150, 110, 60, 120), 1, QColor(40, 30, 20));
        // The animal is inset 6 at the sides and 4 at top and bottom. The bars and frame are
        // painted after it so they stand in front of the animal.
        icons.draw(p, cage.rect.adjusted(6, 4, -6, -4), cage.animal);
        p.setPen(QPen(QColor(50, 44, 44), 1.2));
        // Bars start 4 in from the left edge and repeat every 5 while they are left of the right
        // edge. For a 42-wide cage at x = 8 that gives bars at 12, 17 and so on up to 47, eight in
        // all.
        for (qreal x = cage.rect.left() + 4; x < cage.rect.right(); x += 5)
            p.drawLine(QPointF(x, cage.rect.top()), QPointF(x, cage.rect.bottom()));
        p.setPen(QPen(QColor(80, 70, 66), 2));
        // With NoBrush only the 2-wide outline is drawn, so the frame does not paint over the
        // animal and bars.
        p.setBrush(Qt::NoBrush);
        p.drawRect(cage.rect);
    }
    drawShadowedRect(p, QRectF(40, 150, 32, 4), QColor(80, 140, 220), 1.5);
}

void fortuneBooth(QPainter& p, const IconLibrary& icons) {
    p.fillRect(kFloorRect, QColor(44, 20, 60));
    // A round rug with a ring of stars.
    const QPointF centre(56, 66);
    p.setPen(QPen(QColor(230, 180, 80), 1.2));
    p.setBrush(QColor(110, 30, 80));
    p.drawEllipse(centre, 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 100));
    // Sixteen stars at steps of pi/8 (22.5 degrees) on a circle of radius 37. This is inside the
    // rug's radius of 42, so they sit just within its gold rim.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        p.drawEllipse(centre + QPointF(37 * std::cos(a), 37 * std::sin(a)), 1.3, 1.3);
    }
    // The chairs stand 34 below and 34 above the centre. They are drawn before the table, so the
    // table paints over any overlap.
    drawChair(p, QPointF(56, 100), 0, QColor(150, 60, 120), 11);
    drawChair(p, QPointF(56, 32), 180, QColor(150, 60, 120), 11);
    drawRoundTable(p, centre, 21, QColor(196, 150, 70));
    p.setPen(QPen(QColor(240, 200, 100, 200), 0.8, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 17, 17);
    // A violet glow of radius 20, fading to transparent, goes over the table before the crystal
    // ball. The ball's 30 by 30 box is centred on the same point (41 + 15 = 56, 51 + 15 = 66).
    QRadialGradient glow(centre, 20);
    glow.setColorAt(0, QColor(200, 160, 255, 160));
    glow.setColorAt(1, QColor(200, 160, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 20, 20);
    icons.draw(p, QRectF(41, 51, 30, 30), "fluent-emoji-flat:crystal-ball");
    for (QPointF at : {QPointF(8, 8), QPointF(92, 8), QPointF(8, 134)})
        icons.draw(p, QRectF(at, QSizeF(12, 12)), "fluent-emoji-flat:candle");
    // Curtains hanging at the sides.
    for (qreal x : {4.0, 100.0}) {
        // Each curtain's gradient runs across its 8-unit width, dark at both edges and light in
        // the middle, which shades it as a rounded fold. The strips cover x 4 to 12 and x 100 to
        // 108.
        QLinearGradient drape(x, 0, x + 8, 0);
        drape.setColorAt(0, QColor(90, 20, 70));
        drape.setColorAt(0.5, QColor(170, 60, 130));
        drape.setColorAt(1, QColor(90, 20, 70));
        p.fillRect(QRectF(x, 20, 8, 92), drape);
    }
}

void carousel(QPainter& p, const IconLibrary& icons) {
    drawPlankFloor(p, kFloorRect, QColor(150, 104, 62), 8, 5);
    const QPointF centre(56, 82);
    // The deck's highlight is offset 10 left and 12 up, matching the light from the top left used
    // in the big top.
    QRadialGradient deck(centre - QPointF(10, 12), 60);
    deck.setColorAt(0, QColor(250, 236, 200));
    deck.setColorAt(1, QColor(214, 184, 130));
    p.setPen(QPen(QColor(200, 150, 50), 3));
    p.setBrush(deck);
    p.drawEllipse(centre, 46, 46);
    p.setPen(QPen(QColor(206, 36, 48), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 42, 42);
    // Six horses at 60-degree steps on a radius of 30, offset by 30 degrees so none sits straight
    // above or below the column. Each brass pole runs from radius 12 out to its horse, and the 18
    // by 18 icon is centred on the pole's end by stepping back 9 each way.
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3 + M_PI / 6;
        const QPointF at = centre + QPointF(30 * std::cos(a), 30 * std::sin(a));
        p.setPen(QPen(QColor(200, 150, 50), 1.4));
        p.drawLine(centre + QPointF(12 * std::cos(a), 12 * std::sin(a)), at);
        icons.draw(p, QRectF(at - QPointF(9, 9), QSizeF(18, 18)), "fluent-emoji-flat:carousel-horse");
    }
    // The centre column, striped like a stick of rock.
    for (int i = 0; i < 12; ++i) {
        QPainterPath slice;
        slice.moveTo(centre);
        // The column is 12 wedges of 30 degrees on a circle of radius 10, alternating red and
        // cream by parity like the big top's canvas.
        slice.arcTo(QRectF(centre - QPointF(10, 10), QSizeF(20, 20)), 30 * i, 30);
        slice.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(250, 236, 206) : QColor(206, 36, 48));
        p.drawPath(slice);
    }
    // The gold cap still uses the NoPen left by the wedge loop, so it has no outline.
    p.setBrush(QColor(240, 196, 90));
    p.drawEllipse(centre, 3, 3);
    // Twenty-four bulbs at 15-degree steps on radius 46, the deck's rim, each a
    // white-to-transparent gradient of radius 2. The position is computed the same way for the
    // gradient and for the ellipse, so the two must change together.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        QRadialGradient bulb(centre + QPointF(46 * std::cos(a), 46 * std::sin(a)), 2);
        bulb.setColorAt(0, Qt::white);
        bulb.setColorAt(1, QColor(255, 220, 120, 0));
        p.setBrush(bulb);
        p.drawEllipse(centre + QPointF(46 * std::cos(a), 46 * std::sin(a)), 2, 2);
    }
}

void ghostTrain(QPainter& p, const IconLibrary& icons) {
    p.fillRect(kFloorRect, QColor(22, 18, 30));
    // The green glow has alpha 60 at its centre and 0 at radius 70, so it only faintly tints the
    // dark floor.
    QRadialGradient eerie(QPointF(56, 80), 70);
    eerie.setColorAt(0, QColor(80, 200, 120, 60));
    eerie.setColorAt(1, QColor(80, 200, 120, 0));
    p.fillRect(kFloorRect, eerie);
    // The track: a loop with sleepers under two rails.
    QPainterPath track;
    track.addRoundedRect(QRectF(20, 22, 72, 104), 22, 22);
    p.setBrush(Qt::NoBrush);
    // The sleepers are the loop stroked with an 8-wide dotted, flat-capped pen, so each dot
    // becomes a short bar across the track.
    p.setPen(QPen(QColor(90, 60, 40), 8, Qt::DotLine, Qt::FlatCap));
    p.drawPath(track);
    p.setPen(QPen(QColor(170, 176, 190), 1));
    QPainterPath inner, outer;
    // The rails follow the same loop 3 units inside and 3 outside. The rectangle shrinks or grows
    // by 3 on each side, and the corner radius changes by 3 (19 and 25 against 22), which keeps
    // the rails parallel to the sleeper line through the corners.
    inner.addRoundedRect(QRectF(23, 25, 66, 98), 19, 19);
    outer.addRoundedRect(QRectF(17, 19, 78, 110), 25, 25);
    p.drawPath(inner);
    p.drawPath(outer);
    // The car spans x 14 to 26, so it is centred on the loop's left side at x = 20. Its dark seat
    // is inset 2 at the sides and 3 from the top.
    drawShadowedRect(p, QRectF(14, 64, 12, 18), QColor(200, 40, 50), 2);
    p.fillRect(QRectF(16, 67, 8, 5), QColor(40, 20, 20));
    icons.draw(p, QRectF(38, 92, 36, 36), "fluent-emoji-flat:ghost");
    icons.draw(p, QRectF(44, 34, 22, 22), "fluent-emoji-flat:skull");
    icons.draw(p, QRectF(4, 4, 22, 22), "fluent-emoji-flat:spider-web");
    icons.draw(p, QRectF(84, 132, 18, 18), "fluent-emoji-flat:bat");
    icons.draw(p, QRectF(84, 4, 18, 18), "fluent-emoji-flat:jack-o-lantern");
}

void costumeWagon(QPainter& p, const IconLibrary& icons) {
    drawPlankFloor(p, kFloorRect, QColor(120, 78, 48), 7, 9);
    // Clothes rails along both walls.
    for (qreal x : {12.0, 100.0}) {
        p.setPen(QPen(QColor(200, 200, 210), 1.5));
        p.drawLine(QPointF(x, 36), QPointF(x, 150));
    }
    const char* left[] = {"fluent-emoji-flat:dress", "fluent-emoji-flat:kimono", "fluent-emoji-flat:dress",
                          "fluent-emoji-flat:kimono"};
    // Four garments hang on each rail in rows 28 apart from y = 38, each 26 tall, so the last ends
    // at 148, just above the rail's end at 150. Each 18-wide icon is centred on its rail (4 + 9 =
    // 13, 90 + 9 = 99). The right rail reads the array backwards, so a dress on the left faces a
    // kimono on the right.
    for (int i = 0; i < 4; ++i) {
        icons.draw(p, QRectF(4, 38 + i * 28, 18, 26), left[i]);
        icons.draw(p, QRectF(90, 38 + i * 28, 18, 26), left[3 - i]);
    }
    // The dressing table with its mirror and the trunk.
    drawShadowedRect(p, QRectF(36, 130, 40, 20), QColor(170, 110, 70), 2);
    icons.draw(p, QRectF(38, 132, 14, 14), "fluent-emoji-flat:lipstick");
    icons.draw(p, QRectF(58, 128, 16, 20), "fluent-emoji-flat:mirror");
    drawCrate(p, QRectF(38, 56, 36, 22), QColor(120, 60, 40));
    // The top hat spans y 44 to 58 and overlaps the trunk's top edge at 56 by two units, so it
    // reads as resting on the lid.
    icons.draw(p, QRectF(44, 44, 14, 14), "fluent-emoji-flat:top-hat");
    icons.draw(p, QRectF(58, 98, 14, 14), "fluent-emoji-flat:crown");
    icons.draw(p, QRectF(36, 96, 16, 16), "fluent-emoji-flat:high-heeled-shoe");
}

void ferrisWheel(QPainter& p, const IconLibrary& icons) {
    // The sky gradient spans the full 160-unit height: dark blue at the top, purple at y = 120 and
    // warm orange at the bottom.
    QLinearGradient sky(0, 0, 0, 160);
    sky.setColorAt(0, QColor(18, 20, 64));
    sky.setColorAt(0.75, QColor(120, 56, 120));
    sky.setColorAt(1, QColor(230, 120, 90));
    p.fillRect(kFloorRect, sky);
    // Stars are kept to the upper 90 units, above the warm glow, and with maxSize 1.0 their radii
    // fall between 0.3 and 1.0.
    drawStarfield(p, QRectF(4, 4, 104, 90), 17, 70, 1.0);
    icons.draw(p, QRectF(80, 8, 20, 20), "fluent-emoji-flat:crescent-moon");
    // The glow is centred behind the wheel and painted before it, so the wheel icon stands against
    // the light.
    QRadialGradient glow(QPointF(56, 70), 54);
    glow.setColorAt(0, QColor(255, 200, 120, 90));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(kFloorRect, glow);
    icons.draw(p, QRectF(4, 18, 104, 112), "fluent-emoji-flat:ferris-wheel");
    // The grass strip starts at y = 128, two units above the wheel icon's bottom at 130. It is
    // drawn after the icon, so the wheel's base sinks into the lawn.
    grass(p, QRectF(4, 128, 104, 28), 23);
    // The wire rises from y = 132 at the left to 128 at the right. Count 12 gives 13 bulbs about
    // 8.7 apart across the 104-unit span.
    stringLights(p, QPointF(4, 132), QPointF(108, 128), 12);
    icons.draw(p, QRectF(10, 134, 16, 16), "fluent-emoji-flat:balloon");
    icons.draw(p, QRectF(86, 134, 16, 16), "fluent-emoji-flat:popcorn");
}

void ticketOffice(QPainter& p, const IconLibrary& icons) {
    drawCheckerFloor(p, kFloorRect, QColor(150, 52, 56), QColor(206, 186, 156), 16);
    // The queue lane from the door, between posts and ropes.
    for (qreal y : {40.0, 64.0}) {
        for (qreal x : {26.0, 54.0}) {
            p.setPen(QPen(QColor(170, 20, 30), 1.5));
            QPainterPath rope;
            rope.moveTo(x, y);
            // The control point lies on the line between the ends, so each rope is a straight
            // 24-unit run from one post to the next: 40 to 64 and 64 to 88, on both x = 26 and x =
            // 54.
            rope.quadTo(x, y + 12, x, y + 24);
            p.drawPath(rope);
        }
    }
    // The six posts are drawn after the ropes, so their gold caps cover the rope ends.
    for (qreal y : {40.0, 64.0, 88.0})
        for (qreal x : {26.0, 54.0}) {
            p.setPen(QPen(QColor(90, 60, 20), 0.8));
            p.setBrush(QColor(240, 196, 90));
            p.drawEllipse(QPointF(x, y), 2.6, 2.6);
        }
    // The booth with its counter and window.
    QLinearGradient wood(0, 96, 0, 156);
    wood.setColorAt(0, QColor(150, 90, 50));
    wood.setColorAt(1, QColor(100, 56, 30));
    drawShadowedRect(p, QRectF(8, 100, 96, 52), wood, 3);
    // The sign board over the window says what is sold here.
    const QRectF sign(14, 92, 84, 15);
    // The sign spans y 92 to 107, across the booth's top edge at 100. It is drawn after the booth
    // so it hangs across the front, with an inner rounded border 2 inside its edge.
    drawShadowedRect(p, sign, QColor(236, 186, 86), 2);
    p.setPen(QPen(QColor(150, 96, 30), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(sign.adjusted(2, 2, -2, -2), 1.2, 1.2);
    // The lettering is an 11-pixel serif face with a pale translucent halo, which keeps the dark
    // red readable on the gold board.
    drawHaloText(p, sign, "TICKETS", serifFont(11), QColor(120, 16, 26), QColor(255, 236, 170, 150));
    icons.draw(p, QRectF(16, 112, 22, 22), "fluent-emoji-flat:admission-tickets");
    icons.draw(p, QRectF(76, 112, 20, 20), "fluent-emoji-flat:money-bag");
    icons.draw(p, QRectF(60, 70, 14, 14), "fluent-emoji-flat:coin");
    icons.draw(p, QRectF(76, 30, 22, 22), "fluent-emoji-flat:red-paper-lantern");
}

}  // namespace

// The room index picks one of nine plans and must lie in 0 to 8, since plans is indexed directly.
// The table is static, so it is built on the first call only. Each entry pairs a painter above
// with a number that paintRoomPicture interprets.
void paintCarnivalRoom(QPainter& p, const IconLibrary& icons, int room, const QString& name) {
    static const RoomPlan plans[9] = {
        {bigTop, 134},    {hallOfMirrors, 134}, {menagerie, 78},    {fortuneBooth, 114}, {carousel, 136},
        {ghostTrain, 68}, {costumeWagon, 78},   {ferrisWheel, 138}, {ticketOffice, 136},
    };
    paintRoomPicture(p, icons, room, name, plans[room], kLook);
}
