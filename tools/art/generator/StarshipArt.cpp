// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardFrame.h"
#include "Drawing.h"
#include "Themes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// The frame style shared by every card in this set. Each card copies it and sets its own corner
// word.
const CardStyle kFrame{
    .outer = QColor(8, 12, 20),
    .frame = QColor(58, 72, 96),
    .frameLight = QColor(132, 150, 180),
    .frameDark = QColor(20, 26, 38),
    .banner = QColor(16, 26, 46),
    .bannerEdge = QColor(80, 200, 255),
    .nameColour = QColor(236, 244, 255),
};

// Each crew member differs at a glance in outfit and its colour, not only in
// face: cap and dark uniform, red tunic, white coat, blue overalls, flight
// suit and helmet, white steward's jacket.
struct Suspect {
    const char* icon;
    QColor hue;
    // Colour pairs passed with the icon to icons_.draw. The empty braces pass none.
    IconLibrary::Recolouring outfit;
};
// Index s here matches card number s, 0..5.
const Suspect kSuspects[6] = {
    {"fluent-emoji-flat:woman-pilot-light", QColor(170, 40, 50), {}},
    {"fluent-emoji-flat:man-police-officer-medium-dark",
     QColor(40, 90, 170),
     {{"#00a6ed", "#c42b3c"}, {"#0084ce", "#962032"}, {"#0074ba", "#3a1420"}, {"#50e2ff", "#f4c542"}}},
    {"fluent-emoji-flat:woman-health-worker-medium", QColor(30, 140, 130), {}},
    {"fluent-emoji-flat:man-mechanic-light", QColor(200, 120, 30), {}},
    {"fluent-emoji-flat:woman-astronaut-dark",
     QColor(110, 60, 170),
     {{"#e6e6e6", "#ff9a3c"}, {"#d3d3d3", "#e8782a"}, {"#9b9b9b", "#a8501c"}}},
    {"fluent-emoji-flat:man-in-tuxedo-medium-light",
     QColor(90, 110, 60),
     {{"#533566", "#f2ede0"}, {"#321b41", "#26304e"}}},
};

struct Weapon {
    const char* icon;
    QColor glow;
};
// The same order as cards 6..11, so index w is card - 6.
const Weapon kWeapons[6] = {
    {"game-icons:ray-gun", QColor(60, 200, 255)},
    {"game-icons:laser-precision", QColor(255, 120, 40)},
    {"game-icons:lightning-spanner", QColor(150, 110, 255)},
    {"game-icons:poison-bottle", QColor(80, 230, 90)},
    {"game-icons:scalpel", QColor(255, 60, 80)},
    {"game-icons:telescopic-baton", QColor(250, 220, 60)},
};

struct Motive {
    const char* icon;
    QColor hue;
};
// The same order as cards 12..17, so index m is card - 12.
const Motive kMotives[6] = {
    {"fluent-emoji-flat:pirate-flag", QColor(150, 30, 40)},
    {"fluent-emoji-flat:package", QColor(150, 100, 40)},
    {"fluent-emoji-flat:crossed-swords", QColor(90, 90, 110)},
    {"fluent-emoji-flat:love-letter", QColor(190, 60, 120)},
    {"fluent-emoji-flat:locked-with-key", QColor(60, 110, 90)},
    {"fluent-emoji-flat:milky-way", QColor(50, 60, 150)},
};

class StarshipArt : public CardSetArt {
public:
    using CardSetArt::CardSetArt;
    QString folder() const override { return "starship"; }

    // A deck plate with bevelled seams: laid side by side the seams form the
    // grid a player counts steps on.
    void paintTile(QPainter& p) const override {
        // The base fill, sheen and one-unit edges come first: light on the top and left, dark on
        // the bottom and right. Side by side, one tile's dark edge meets its neighbour's light
        // edge, which makes the seam.
        p.fillRect(QRectF(0, 0, 16, 16), QColor(52, 60, 76));
        QLinearGradient sheen(0, 0, 16, 16);
        sheen.setColorAt(0, QColor(255, 255, 255, 18));
        sheen.setColorAt(1, QColor(0, 0, 0, 30));
        p.fillRect(QRectF(0, 0, 16, 16), sheen);
        p.fillRect(QRectF(0, 0, 16, 1), QColor(84, 96, 118));
        p.fillRect(QRectF(0, 0, 1, 16), QColor(84, 96, 118));
        p.fillRect(QRectF(0, 15, 16, 1), QColor(26, 31, 41));
        p.fillRect(QRectF(15, 0, 1, 16), QColor(26, 31, 41));
        // Tread: four short ridges.
        p.setPen(Qt::NoPen);
        // Each ridge is a dark underside shifted 0.6 down, with a lighter top over it, so it looks
        // raised.
        for (QPointF at : {QPointF(4, 4), QPointF(10, 4), QPointF(4, 10), QPointF(10, 10)}) {
            p.setBrush(QColor(30, 36, 48));
            p.drawRoundedRect(QRectF(at.x(), at.y() + 0.6, 2.4, 1.6), 0.6, 0.6);
            p.setBrush(QColor(96, 108, 130));
            p.drawRoundedRect(QRectF(at.x(), at.y(), 2.4, 1.2), 0.5, 0.5);
        }
    }

    void paintCard(QPainter& p, int card, const QString& name) const override {
        // Cards 0..5 are crew, 6..11 weapons and 12..17 motives. Every card from 18 on is a room,
        // with room index card - 18. Card 14, for example, is motive 2, the crossed swords.
        if (card < 6)
            paintSuspect(p, card, name);
        else if (card < 12)
            paintWeapon(p, card - 6, name);
        else if (card < 18)
            paintMotive(p, card - 12, name);
        else
            paintStarshipRoom(p, icons_, card - 18, name);
    }

private:
    void paintSuspect(QPainter& p, int s, const QString& name) const {
        CardStyle style = kFrame;
        style.corner = "CREW";
        // Every drawing call in the lambda uses its own p and r from drawCard, not the outer
        // painter.
        drawCard(p, style, name, [&](QPainter& p, const QRectF& r) {
            const QColor hue = kSuspects[s].hue;
            QLinearGradient back(r.topLeft(), r.bottomLeft());
            back.setColorAt(0, hue.darker(260));
            back.setColorAt(1, hue.darker(150));
            p.fillRect(r, back);
            // Wall panels of the cabin behind the portrait.
            p.setPen(QPen(QColor(255, 255, 255, 22), 1));
            for (qreal x = r.left() + 12; x < r.right(); x += 25)
                p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            // A porthole with space outside.
            const QPointF centre(56, 50);
            QRadialGradient space(centre + QPointF(10, -8), 40);
            space.setColorAt(0, hue.lighter(120).darker(300));
            space.setColorAt(1, QColor(4, 6, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(space);
            p.drawEllipse(centre, 33, 33);
            p.save();
            QPainterPath window;
            window.addEllipse(centre, 33, 33);
            // IntersectClip keeps whatever clip drawCard has set and narrows it to the porthole,
            // so the stars and planet stay inside the glass.
            p.setClipPath(window, Qt::IntersectClip);
            // The seed 101 + s gives each suspect its own star pattern.
            drawStarfield(p, QRectF(centre - QPointF(33, 33), QSizeF(66, 66)), 101 + s, 55, 1.1);
            QRadialGradient planet(centre + QPointF(20, 26), 26);
            planet.setColorAt(0, hue.lighter(160));
            planet.setColorAt(0.85, hue.darker(110));
            planet.setColorAt(1, QColor(0, 0, 0, 0));
            p.setBrush(planet);
            // The planet is centred at (82, 80), about 39.7 from the porthole centre, so only the
            // upper-left part within radius 33 shows.
            p.drawEllipse(centre + QPointF(26, 30), 26, 26);
            p.restore();
            QRadialGradient rim(centre + QPointF(-12, -14), 48);
            rim.setColorAt(0, QColor(220, 228, 240));
            rim.setColorAt(1, QColor(70, 80, 98));
            p.setPen(QPen(QBrush(rim), 4.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, 34, 34);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 46, 58));
            // Eight bolts sit on the rim, offset by 22.5 degrees so none lies straight up, down or
            // to the side.
            for (int i = 0; i < 8; ++i) {
                const qreal a = i * M_PI / 4 + M_PI / 8;
                p.drawEllipse(centre + QPointF(34 * std::cos(a), 34 * std::sin(a)), 0.9, 0.9);
            }
            // Soft light on the figure.
            QRadialGradient lamp(QPointF(56, 110), 50);
            lamp.setColorAt(0, QColor(255, 255, 255, 40));
            lamp.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(lamp);
            p.drawRect(r);
            // Standing on the banner, which rises when the name takes two lines.
            icons_.draw(p, QRectF(14, r.bottom() - 83, 84, 84), kSuspects[s].icon, kSuspects[s].outfit);
        });
    }

    void paintWeapon(QPainter& p, int w, const QString& name) const {
        CardStyle style = kFrame;
        style.corner = "WEAPON";
        drawCard(p, style, name, [&](QPainter& p, const QRectF& r) {
            const QColor glow = kWeapons[w].glow;
            QLinearGradient back(r.topLeft(), r.bottomRight());
            back.setColorAt(0, QColor(26, 34, 50));
            back.setColorAt(1, QColor(8, 12, 20));
            p.fillRect(r, back);
            // Display grid of the armoury locker.
            p.setPen(QPen(QColor(glow.red(), glow.green(), glow.blue(), 28), 0.6));
            for (qreal x = r.left(); x < r.right(); x += 8)
                p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            for (qreal y = r.top(); y < r.bottom(); y += 8)
                p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            QRadialGradient halo(QPointF(56, 66), 46);
            QColor inner = glow;
            inner.setAlpha(150);
            halo.setColorAt(0, inner);
            halo.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(QPointF(56, 66), 46, 46);
            // The stand it rests on.
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawEllipse(QPointF(56, 116), 34, 5);
            // The gradient spans y 22..110, just beyond the silhouette's box of 26..106, so the
            // steel shades from bright at the top to dark at the bottom.
            QLinearGradient steel(0, 22, 0, 110);
            steel.setColorAt(0, QColor(246, 250, 255));
            steel.setColorAt(0.5, QColor(176, 188, 206));
            steel.setColorAt(1, QColor(98, 110, 132));
            icons_.drawSilhouette(p, QRectF(16, 26, 80, 80), kWeapons[w].icon, steel, QColor(10, 14, 22),
                                  2.2);
        });
    }

    void paintMotive(QPainter& p, int m, const QString& name) const {
        CardStyle style = kFrame;
        style.corner = "MOTIVE";
        drawCard(p, style, name, [&](QPainter& p, const QRectF& r) {
            const QColor hue = kMotives[m].hue;
            QRadialGradient back(QPointF(56, 60), 80);
            back.setColorAt(0, hue.lighter(115));
            back.setColorAt(1, hue.darker(300));
            p.fillRect(r, back);
            // Rays behind the token, as on a case file's seal.
            p.save();
            // Twelve thin triangles are each rotated 30 degrees from the last, which makes a full
            // circle of rays around (56, 64). Save and restore keep the rotation away from the
            // ring and the icon.
            p.translate(56, 64);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 22));
            for (int i = 0; i < 12; ++i) {
                p.drawPolygon(QPolygonF{{0, 0}, {-7, -90}, {7, -90}});
                p.rotate(30);
            }
            p.restore();
            p.setPen(QPen(QColor(255, 255, 255, 60), 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(56, 64), 42, 42);
            // The 72 x 72 box is centred on (56, 64), the centre of the rays and the dashed ring.
            icons_.draw(p, QRectF(20, 28, 72, 72), kMotives[m].icon);
        });
    }
};

}  // namespace

// Returns the starship art as a CardSetArt owned by the caller. It holds icons, which must outlive
// it if it is kept as a reference.
std::unique_ptr<CardSetArt> makeStarshipArt(const IconLibrary& icons) {
    return std::make_unique<StarshipArt>(icons);
}
