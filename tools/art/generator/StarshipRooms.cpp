// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drawing.h"
#include "RoomKit.h"
#include "Themes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// The nine rooms of the ship seen from above. Each keeps its second row of
// squares fairly plain: that is where the pieces stand inside a room.
namespace {

// Paints the nine starship room pictures in one shared drawing space. Each room function fills
// kFloorRect with a floor helper and then layers furniture, lights and icons, so anything drawn
// later covers what was drawn before. glowDisc and metalRing are shared by several rooms and put
// the painter's state back after drawing. The room functions set pen and brush directly and leave
// them changed. paintStarshipRoom picks a room's function by index from a fixed table and hands
// it, with the common kLook colours, to paintRoomPicture.
const RoomLook kLook{
    .wall = QColor(30, 36, 50),
    .wallLight = QColor(120, 136, 164),
    .threshold = QColor(14, 18, 26),
    .doorLight = QColor(90, 220, 255),
    .plate = QColor(10, 18, 34, 225),
    .plateEdge = QColor(80, 200, 255),
    .plateText = QColor(236, 244, 255),
};

// Fades from core at the centre to edge at 60% of the radius, then to a fully transparent edge
// colour at the rim, so the disc blends into whatever lies beneath it. save and restore keep the
// caller's pen and brush.
void glowDisc(QPainter& p, QPointF centre, qreal radius, const QColor& core, const QColor& edge) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, core);
    g.setColorAt(0.6, edge);
    g.setColorAt(1, QColor(edge.red(), edge.green(), edge.blue(), 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Strokes a circle with a gradient running across its bounding square, light at the top-left
// corner and dark at the bottom-right, so the ring looks shaded rather than flat. width is the pen
// width, centred on the radius.
void metalRing(QPainter& p, QPointF centre, qreal radius, qreal width) {
    QLinearGradient g(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    g.setColorAt(0, QColor(190, 200, 215));
    g.setColorAt(1, QColor(60, 68, 84));
    p.save();
    p.setPen(QPen(QBrush(g), width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void bridge(QPainter& p, const IconLibrary& icons) {
    drawPlateFloor(p, kFloorRect, QColor(30, 40, 66));
    // The walkway between the two doors.
    p.fillRect(QRectF(49, 4, 14, 152), QColor(22, 28, 44));
    // Two strips of light dashes sit 1 unit inside the walkway's edges at x 49 and 63 (60.8 + 1.2
    // = 62). y takes 10, 20, … 150, which gives fifteen dashes a side.
    for (qreal y = 10; y < 152; y += 10) {
        p.fillRect(QRectF(50, y, 1.2, 3), QColor(90, 220, 255, 160));
        p.fillRect(QRectF(60.8, y, 1.2, 3), QColor(90, 220, 255, 160));
    }
    // Stations along both walls, each with its seat.
    drawConsole(p, QRectF(6, 40, 10, 74), QColor(70, 200, 255), 3);
    drawConsole(p, QRectF(96, 40, 10, 74), QColor(70, 200, 255), 4);
    // The consoles at x 6 and 96 and the chairs at x 23 and 89 mirror each other about x 56, the
    // walkway's centre. The chairs turn opposite ways, at 90 and -90 degrees.
    for (qreal y : {52.0, 77.0, 102.0}) {
        drawChair(p, QPointF(23, y), 90, QColor(60, 70, 92), 9);
        drawChair(p, QPointF(89, y), -90, QColor(60, 70, 92), 9);
    }
    // The star chart table.
    const QPointF centre(56, 72);
    // The glow reaches radius 26, past the dark table top of radius 17, so it shows as a halo
    // around the table.
    glowDisc(p, centre, 26, QColor(150, 240, 255, 170), QColor(30, 120, 200, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 18, 34));
    p.drawEllipse(centre, 17, 17);
    // The clip keeps the stars and the two chart rings inside the table disc. The starfield
    // square, 39 to 73 by 55 to 89, is exactly the disc's bounds (56 ± 17, 72 ± 17). restore drops
    // the clip before the icon and rim are drawn.
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, 17, 17);
    p.setClipPath(disc);
    drawStarfield(p, QRectF(39, 55, 34, 34), 7, 40, 0.9);
    p.setPen(QPen(QColor(120, 230, 255, 120), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 8, 8);
    p.drawEllipse(centre, 13, 13);
    p.restore();
    icons.draw(p, QRectF(49, 65, 14, 14), "fluent-emoji-flat:ringed-planet");
    // Drawn last at radius 18, the ring covers the table's edge at 17, including any star cut off
    // by the clip.
    metalRing(p, centre, 18, 2.5);
    // The captain's chair behind the table.
    drawChair(p, QPointF(56, 102), 0, QColor(150, 36, 46), 13);
}

void observatory(QPainter& p, const IconLibrary& icons) {
    drawPlateFloor(p, kFloorRect, QColor(36, 34, 64));
    const QPointF centre(56, 62);
    // The gradient's centre sits 10 left of and 14 above the window's centre, so the dome is
    // brightest toward its top-left.
    QRadialGradient space(centre + QPointF(-10, -14), 50);
    space.setColorAt(0, QColor(40, 34, 96));
    space.setColorAt(1, QColor(4, 4, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(space);
    p.drawEllipse(centre, 44, 44);
    // The outer save holds the clip to the round window for the band, stars and planet. The inner
    // save undoes only the translate and rotate, so the clip stays in force.
    p.save();
    QPainterPath window;
    window.addEllipse(centre, 44, 44);
    p.setClipPath(window);
    // A band of the galaxy across the dome.
    p.save();
    p.translate(centre);
    p.rotate(-30);
    QLinearGradient band(0, -16, 0, 16);
    band.setColorAt(0, QColor(150, 120, 255, 0));
    band.setColorAt(0.5, QColor(210, 190, 255, 90));
    band.setColorAt(1, QColor(150, 120, 255, 0));
    // In rotated coordinates the band is 120 wide, more than the window's diameter of 88, so its
    // ends never show inside the clip at any angle.
    p.fillRect(QRectF(-60, -16, 120, 32), band);
    p.restore();
    drawStarfield(p, QRectF(12, 18, 88, 88), 21, 140, 1.1);
    icons.draw(p, QRectF(60, 56, 30, 30), "fluent-emoji-flat:ringed-planet");
    p.restore();
    // This rim is drawn after the clip is gone. At radius 45, just past the window's 44, it hides
    // the clipped edge.
    metalRing(p, centre, 45, 4);
    // Window struts.
    p.setPen(QPen(QColor(110, 120, 140), 1.2));
    for (int i = 0; i < 4; ++i) {
        // The struts sit at 45, 135, 225 and 315 degrees. Each runs from radius 36 to 43, which is
        // the ring's inner edge (45 less half of its width of 4).
        const qreal a = i * M_PI / 2 + M_PI / 4;
        p.drawLine(centre + QPointF(36 * std::cos(a), 36 * std::sin(a)),
                   centre + QPointF(43 * std::cos(a), 43 * std::sin(a)));
    }
    // The telescope and the benches under the dome.
    QLinearGradient brass(0, 110, 0, 146);
    brass.setColorAt(0, QColor(250, 226, 160));
    brass.setColorAt(1, QColor(170, 120, 50));
    icons.drawSilhouette(p, QRectF(8, 112, 34, 34), "game-icons:telescope", brass, QColor(40, 30, 20), 1.5);
    drawShadowedRect(p, QRectF(78, 116, 26, 8), QColor(98, 80, 140), 3);
    drawShadowedRect(p, QRectF(78, 130, 26, 8), QColor(98, 80, 140), 3);
}

void messHall(QPainter& p, const IconLibrary& icons) {
    drawCheckerFloor(p, kFloorRect, QColor(120, 86, 60), QColor(100, 70, 48), 8);
    // There are two tables, at x 30 and 68, each 14 wide. The inner loop takes y = 44, 58, 72, 86,
    // 100, 114, six rows in all. Each row has a chair 5 units beyond each long side (x − 5 and x +
    // 19) and plates at x + 4 and x + 10.
    for (qreal x : {30.0, 68.0}) {
        drawShadowedRect(p, QRectF(x, 38, 14, 80), QColor(214, 218, 224), 2);
        for (qreal y = 44; y < 116; y += 14) {
            drawChair(p, QPointF(x - 5, y + 2), 90, QColor(200, 90, 50), 7);
            drawChair(p, QPointF(x + 19, y + 2), -90, QColor(200, 90, 50), 7);
            p.setPen(QPen(QColor(150, 155, 165), 0.5));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(x + 4, y + 2), 2.6, 2.6);
            p.drawEllipse(QPointF(x + 10, y + 2), 2.6, 2.6);
        }
    }
    icons.draw(p, QRectF(31, 60, 12, 12), "fluent-emoji-flat:green-apple");
    icons.draw(p, QRectF(69, 88, 12, 12), "fluent-emoji-flat:steaming-bowl");
    // The galley counter.
    QLinearGradient steel(0, 138, 0, 152);
    steel.setColorAt(0, QColor(200, 206, 216));
    steel.setColorAt(1, QColor(120, 128, 140));
    drawShadowedRect(p, QRectF(6, 140, 100, 12), steel, 1.5);
    // Six dishes sit at x = 12 + 15.5 i, from 12 to 89.5. The last ends at 101.5, inside the
    // counter's span of 6 to 106. i % 3 cycles rice, bread, pot twice.
    for (int i = 0; i < 6; ++i)
        icons.draw(p, QRectF(12 + i * 15.5, 140, 12, 12),
                   i % 3 == 0   ? "fluent-emoji-flat:cooked-rice"
                   : i % 3 == 1 ? "fluent-emoji-flat:bread"
                                : "fluent-emoji-flat:pot-of-food");
}

void medicalBay(QPainter& p, const IconLibrary& icons) {
    drawCheckerFloor(p, kFloorRect, QColor(156, 190, 190), QColor(142, 178, 180), 16);
    // The beds stand at y 10, 42 and 74; each is 28 tall, which leaves 4 units between them.
    for (qreal y : {10.0, 42.0, 74.0}) drawBed(p, QRectF(8, y, 20, 28), QColor(40, 150, 170));
    // The scanner.
    glowDisc(p, QPointF(74, 54), 20, QColor(200, 255, 250, 200), QColor(40, 190, 200, 120));
    metalRing(p, QPointF(74, 54), 13, 3);
    // The scanner bed spans x 67 to 81, so it is centred on x 74 under the ring and lies across
    // the glow.
    drawBed(p, QRectF(67, 44, 14, 22), QColor(200, 220, 225));
    // Cabinets and the cross on the floor.
    drawShadowedRect(p, QRectF(94, 70, 12, 48), QColor(230, 236, 240), 1.5);
    // Drawer lines fall at y 74, 84, 94 and 104.
    for (qreal y = 74; y < 114; y += 10) p.fillRect(QRectF(96, y, 8, 1), QColor(150, 160, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 160, 150, 150));
    // Both bars are centred at (52, 88.5). For x, 44 + 16/2 and 49.5 + 5/2 both give 52; for y, 86
    // + 5/2 and 80.5 + 16/2 both give 88.5.
    p.drawRect(QRectF(44, 86, 16, 5));
    p.drawRect(QRectF(49.5, 80.5, 5, 16));
    icons.draw(p, QRectF(30, 102, 14, 14), "fluent-emoji-flat:pill");
    icons.draw(p, QRectF(92, 128, 12, 12), "fluent-emoji-flat:syringe");
}

void hydroponics(QPainter& p, const IconLibrary& icons) {
    drawGrating(p, kFloorRect, QColor(40, 52, 50));
    // All six bed calls share this one Scatter, because the lambda captures it by reference.
    Scatter scatter(55);
    const char* crops[] = {"fluent-emoji-flat:herb", "fluent-emoji-flat:seedling",
                           "fluent-emoji-flat:leafy-green", "fluent-emoji-flat:tomato"};
    auto bed = [&](const QRectF& r, int crop) {
        drawShadowedRect(p, r, QColor(92, 64, 40), 2, QColor(40, 28, 18));
        p.fillRect(r.adjusted(2, 2, -2, -2), QColor(70, 48, 30));
        // Plants sit on a 9-unit grid while a 10-unit icon still fits before the bottom and right
        // edges. For the bed (8, 36, 22, 34), y takes 39, 48, 57 and x takes 10, 19, six plants in
        // all.
        for (qreal y = r.top() + 3; y < r.bottom() - 8; y += 9)
            for (qreal x = r.left() + 2; x < r.right() - 8; x += 9) {
                const qreal jitter = scatter.between(-1, 1);
                // Adding int(y) changes the crop from row to row. For crop 0, y 39 gives index 3
                // (tomato), 48 gives 0 (herb) and 57 gives 1 (seedling). The jitter moves plants
                // only sideways.
                icons.draw(p, QRectF(x + jitter, y, 10, 10), crops[(crop + int(y)) % 4]);
            }
        // The water channel.
        p.fillRect(QRectF(r.right() - 2.5, r.top() + 2, 1.5, r.height() - 4), QColor(70, 170, 255));
    };
    bed(QRectF(8, 36, 22, 34), 0);
    bed(QRectF(40, 36, 22, 34), 1);
    bed(QRectF(72, 36, 32, 34), 2);
    bed(QRectF(8, 96, 22, 56), 3);
    bed(QRectF(40, 96, 22, 56), 0);
    bed(QRectF(72, 96, 32, 56), 1);
    // Grow lamps wash the room pink.
    QRadialGradient lamp(QPointF(56, 80), 90);
    lamp.setColorAt(0, QColor(255, 80, 200, 40));
    lamp.setColorAt(1, QColor(120, 40, 200, 10));
    // This tint is filled last over the whole floor, so it also lies over the beds and plants.
    p.fillRect(kFloorRect, lamp);
}

void crewQuarters(QPainter& p, const IconLibrary& icons) {
    drawPlateFloor(p, kFloorRect, QColor(60, 74, 104), 16);
    // The four beds mirror each other across the room, at x 7 and 83, in two rows at y 38 and 80.
    drawBed(p, QRectF(7, 38, 22, 34), QColor(200, 60, 60));
    drawBed(p, QRectF(7, 80, 22, 34), QColor(60, 110, 210));
    drawBed(p, QRectF(83, 38, 22, 34), QColor(50, 160, 80));
    drawBed(p, QRectF(83, 80, 22, 34), QColor(220, 180, 40));
    // The rug and a small table with a game on it.
    p.setPen(QPen(QColor(220, 200, 150), 1));
    p.setBrush(QColor(130, 60, 60));
    p.drawEllipse(QPointF(56, 76), 17, 17);
    p.setPen(QPen(QColor(220, 200, 150, 140), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(56, 76), 13, 13);
    drawRoundTable(p, QPointF(56, 76), 8, QColor(150, 150, 160));
    icons.draw(p, QRectF(50, 70, 12, 12), "fluent-emoji-flat:game-die");
    // Lockers by the wall.
    for (int i = 0; i < 5; ++i) {
        // Five lockers stand at x 6, 16, … 46, each 9 wide with a 1-unit gap between them. Each
        // handle sits 2 units in from its locker's left edge.
        drawShadowedRect(p, QRectF(6 + i * 10, 138, 9, 14), QColor(110, 124, 150), 1);
        p.fillRect(QRectF(8 + i * 10, 144, 2, 1), QColor(230, 230, 230));
    }
    icons.draw(p, QRectF(88, 136, 16, 16), "fluent-emoji-flat:potted-plant");
}

void cargoHold(QPainter& p, const IconLibrary& icons) {
    drawPlateFloor(p, kFloorRect, QColor(70, 74, 80), 16);
    // Painted lanes on the deck.
    p.setPen(QPen(QColor(230, 190, 40, 170), 1.2, Qt::DashLine));
    // The dashed lane runs down x 56 from inside the hazard band, which covers y 34 to 37.
    p.drawLine(QPointF(56, 36), QPointF(56, 152));
    drawHazardBand(p, QRectF(4, 34, 104, 3));
    drawContainer(p, QRectF(60, 6, 44, 24), QColor(200, 90, 40));
    drawCrate(p, QRectF(8, 42, 22, 22), QColor(170, 120, 70));
    drawCrate(p, QRectF(30, 44, 18, 18), QColor(150, 104, 60));
    drawCrate(p, QRectF(68, 44, 32, 32), QColor(176, 126, 72));
    drawContainer(p, QRectF(8, 98, 18, 52), QColor(50, 110, 190));
    drawContainer(p, QRectF(28, 98, 18, 52), QColor(60, 150, 110));
    drawCrate(p, QRectF(66, 104, 18, 18), QColor(160, 112, 66));
    drawCrate(p, QRectF(86, 104, 18, 18), QColor(176, 126, 72));
    drawCrate(p, QRectF(76, 126, 24, 24), QColor(150, 104, 60));
    icons.draw(p, QRectF(10, 66, 14, 14), "fluent-emoji-flat:package");
}

void shuttleBay(QPainter& p, const IconLibrary& icons) {
    drawPlateFloor(p, kFloorRect, QColor(56, 60, 70), 16);
    const QPointF pad(56, 70);
    p.setPen(QPen(QColor(240, 190, 30), 2.5));
    p.setBrush(QColor(40, 44, 52));
    p.drawEllipse(pad, 44, 44);
    p.setPen(QPen(QColor(240, 190, 30, 150), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(pad, 38, 38);
    // Landing lights round the pad.
    for (int i = 0; i < 12; ++i) {
        // Twelve lights sit at 30-degree steps, centred on the pad's outer edge at radius 44, so
        // each one straddles the yellow rim.
        const qreal a = i * M_PI / 6;
        glowDisc(p, pad + QPointF(44 * std::cos(a), 44 * std::sin(a)), 3, QColor(255, 255, 255, 230),
                 QColor(90, 220, 255, 150));
    }
    QLinearGradient hull(0, 30, 0, 110);
    hull.setColorAt(0, QColor(250, 252, 255));
    hull.setColorAt(1, QColor(150, 162, 182));
    // The 60 by 60 silhouette is centred on the pad at (56, 70). It spans y 40 to 100, inside the
    // hull gradient's 30 to 110.
    icons.drawSilhouette(p, QRectF(pad.x() - 30, pad.y() - 30, 60, 60), "game-icons:starfighter", hull,
                         QColor(20, 26, 36), 2);
    // The two bands at y 140 leave the floor from x 60 to 84 clear.
    drawHazardBand(p, QRectF(4, 140, 56, 6));
    drawHazardBand(p, QRectF(84, 140, 24, 6));
    drawShadowedRect(p, QRectF(86, 120, 18, 14), QColor(96, 104, 120), 1.5);
    p.fillRect(QRectF(88, 122, 14, 5), QColor(90, 220, 255));
}

void engineRoom(QPainter& p, const IconLibrary&) {
    drawGrating(p, kFloorRect, QColor(58, 46, 40));
    const QPointF core(56, 90);
    // Feed pipes into the reactor.
    drawPipe(p, QPointF(4, 90), QPointF(30, 90), 7, QColor(150, 110, 80));
    drawPipe(p, QPointF(82, 90), QPointF(108, 90), 7, QColor(150, 110, 80));
    drawPipe(p, QPointF(56, 116), QPointF(56, 156), 7, QColor(150, 110, 80));
    drawPipe(p, QPointF(98, 4), QPointF(98, 60), 6, QColor(120, 130, 150));
    drawPipe(p, QPointF(12, 120), QPointF(12, 156), 6, QColor(120, 130, 150));
    glowDisc(p, core, 36, QColor(255, 240, 190, 220), QColor(255, 110, 30, 130));
    metalRing(p, core, 24, 5);
    // The gradient's radius of 19 is one short of the disc's 20. Past 19, Qt's default pad spread
    // carries the last colour on to the rim.
    QRadialGradient heart(core, 19);
    heart.setColorAt(0, QColor(255, 255, 240));
    heart.setColorAt(0.4, QColor(255, 210, 90));
    heart.setColorAt(1, QColor(230, 80, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(core, 20, 20);
    p.setPen(QPen(QColor(120, 40, 10, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(core, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 54));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        // Twelve bolts sit at 30-degree steps on radius 24, the middle of the metal ring's stroke.
        p.drawEllipse(core + QPointF(24 * std::cos(a), 24 * std::sin(a)), 1, 1);
    }
    drawConsole(p, QRectF(60, 40, 30, 10), QColor(255, 170, 60), 9);
    drawChair(p, QPointF(75, 58), 0, QColor(80, 70, 64), 8);
    drawHazardBand(p, QRectF(20, 132, 26, 4));
    drawHazardBand(p, QRectF(66, 132, 26, 4));
}

}  // namespace

void paintStarshipRoom(QPainter& p, const IconLibrary& icons, int room, const QString& name) {
    // room must lie in 0 to 8 to index the nine plans. The table's order, bridge first and engine
    // room last, fixes which index gives which room.
    static const RoomPlan plans[9] = {
        {bridge, 122},       {observatory, 134}, {messHall, 122},   {medicalBay, 134}, {hydroponics, 76},
        {crewQuarters, 118}, {cargoHold, 80},    {shuttleBay, 124}, {engineRoom, 138},
    };
    paintRoomPicture(p, icons, room, name, plans[room], kLook);
}
