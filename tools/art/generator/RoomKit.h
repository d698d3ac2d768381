// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// Pieces of a room seen from above, shared by the card sets' room pictures.
// A room picture is 112 x 160: seven by ten board squares.
inline const QRectF kRoomRect(0, 0, 112, 160);
inline constexpr qreal kWall = 4;
inline const QRectF kFloorRect = kRoomRect.adjusted(kWall, kWall, -kWall, -kWall);

struct RoomLook {
    QColor wall;       // wall face
    QColor wallLight;  // the wall's inner edge
    QColor threshold;  // the floor of a doorway: kept dark so the white door mark shows
    QColor doorLight;  // the small lamps beside a doorway
    QColor plate;      // name plate face
    QColor plateEdge;
    QColor plateText;
    bool serif = false;
};

class IconLibrary;

// One room of a card set: what is drawn on its floor and where its name plate stands.
struct RoomPlan {
    void (*paint)(QPainter&, const IconLibrary&);
    qreal plateTop;
};

// A whole room picture: wall colour, the plan's floor clipped inside the
// walls, the walls with their doorways, the name plate.
void paintRoomPicture(QPainter& painter, const IconLibrary& icons, int room, const QString& name,
                      const RoomPlan& plan, const RoomLook& look);

// The room's walls with a gap at each of its doors.
void drawRoomWalls(QPainter& painter, int room, const RoomLook& look);

// The room's name on a plate centred on x = 56 with its top at y.
void drawNamePlate(QPainter& painter, qreal top, const QString& name, const RoomLook& look);

// Floors.
void drawPlateFloor(QPainter& painter, const QRectF& rect, const QColor& face, qreal plate = 16);
void drawCheckerFloor(QPainter& painter, const QRectF& rect, const QColor& a, const QColor& b,
                      qreal tile = 8);
void drawPlankFloor(QPainter& painter, const QRectF& rect, const QColor& wood, qreal plank, unsigned seed);
void drawGrating(QPainter& painter, const QRectF& rect, const QColor& face, qreal pitch = 4);

// Furniture.
void drawChair(QPainter& painter, QPointF centre, qreal angleDegrees, const QColor& colour, qreal size = 9);
void drawBed(QPainter& painter, const QRectF& rect, const QColor& blanket, bool pillowAtTop = true);
void drawCrate(QPainter& painter, const QRectF& rect, const QColor& wood);
void drawContainer(QPainter& painter, const QRectF& rect, const QColor& paint);
void drawConsole(QPainter& painter, const QRectF& rect, const QColor& screen, unsigned seed);
void drawRoundTable(QPainter& painter, QPointF centre, qreal radius, const QColor& top);
void drawHazardBand(QPainter& painter, const QRectF& rect);
void drawPipe(QPainter& painter, QPointF from, QPointF to, qreal width, const QColor& colour);
void drawShadowedRect(QPainter& painter, const QRectF& rect, const QBrush& face, qreal radius = 1.5,
                      const QColor& edge = QColor(0, 0, 0, 140));
