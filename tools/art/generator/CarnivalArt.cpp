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

// Every Carnival card starts from this style and changes only the corner label.
const CardStyle kFrame{
    .outer = QColor(40, 6, 10),
    .frame = QColor(160, 28, 40),
    .frameLight = QColor(250, 210, 110),
    .frameDark = QColor(80, 10, 18),
    .banner = QColor(252, 240, 212),
    .bannerEdge = QColor(200, 150, 50),
    .nameColour = QColor(110, 14, 24),
    .serifName = true,
    .namePixels = 11,  // as on the places' name plates
    .corner = "",
    .cornerColour = QColor(255, 236, 180),
};

// A suspect's figure icon, an optional corner token, and the colour of the spotlight on the stage.
struct Performer {
    const char* icon;
    const char* prop;  // a small token in the corner, or nullptr
    QColor spot;
};
// Indexed by suspect card 0..5.
const Performer kPerformers[6] = {
    {"fluent-emoji-flat:man-in-tuxedo-medium-dark", "fluent-emoji-flat:top-hat", QColor(255, 220, 120)},
    {"fluent-emoji-flat:woman-mage-medium", "fluent-emoji-flat:crystal-ball", QColor(200, 150, 255)},
    {"fluent-emoji-flat:man-lifting-weights-medium-dark", nullptr, QColor(255, 180, 110)},
    {"fluent-emoji-flat:woman-cartwheeling-light", nullptr, QColor(140, 220, 255)},
    {"fluent-emoji-flat:clown-face", "fluent-emoji-flat:balloon", QColor(255, 240, 150)},
    {"fluent-emoji-flat:woman-red-hair-light", "fluent-emoji-flat:lion", QColor(255, 200, 140)},
};

// When silhouette is set, the icon is drawn as a filled shape shaded from tint. Otherwise it keeps
// its own colours and tint is unused.
struct Prop {
    const char* icon;
    bool silhouette;
    QColor tint;
};
// Weapons are cards 6..11; the motives below are cards 12..17.
const Prop kWeapons[6] = {
    {"fluent-emoji-flat:dagger", false, {}},        {"fluent-emoji-flat:candy", false, {}},
    {"game-icons:whip", true, QColor(150, 90, 40)}, {"fluent-emoji-flat:knot", false, {}},
    {"fluent-emoji-flat:hammer", false, {}},        {"fluent-emoji-flat:firecracker", false, {}},
};
const Prop kMotives[6] = {
    {"fluent-emoji-flat:money-bag", false, {}}, {"fluent-emoji-flat:broken-heart", false, {}},
    {"fluent-emoji-flat:ring", false, {}},      {"fluent-emoji-flat:game-die", false, {}},
    {"fluent-emoji-flat:scroll", false, {}},    {"fluent-emoji-flat:performing-arts", false, {}},
};

// Boards of a midway boardwalk; each tile ends on a joint so the squares
// stay countable.
void boardwalk(QPainter& p) {
    // Two boards, each 8 pixels tall, with the lower one slightly darker; the grain pen is mostly
    // transparent.
    const QColor wood(164, 120, 76);
    p.fillRect(QRectF(0, 0, 16, 16), wood);
    p.fillRect(QRectF(0, 8, 16, 8), wood.darker(103));
    // Faint grain.
    p.setPen(QPen(QColor(128, 88, 52, 60), 0.5));
    p.drawLine(QPointF(1, 3), QPointF(9, 3.5));
    p.drawLine(QPointF(6, 5.2), QPointF(15, 5));
    p.drawLine(QPointF(2, 11), QPointF(12, 11.5));
    p.drawLine(QPointF(8, 13.4), QPointF(15, 13.3));
    // Gaps between the boards, softer than the joint that closes each square.
    p.fillRect(QRectF(0, 7.5, 16, 0.6), QColor(112, 76, 44));
    p.fillRect(QRectF(0, 15.3, 16, 0.7), QColor(96, 64, 36));
    p.fillRect(QRectF(15.3, 0, 0.7, 16), QColor(104, 70, 40));
    p.fillRect(QRectF(0, 0, 16, 0.5), wood.lighter(112));
}

void curtains(QPainter& p, const QRectF& r, const QColor& spot) {
    // Folds are 10-pixel gradient strips starting 4 pixels left of the window. drawCard's clip
    // cuts whatever spills outside it.
    p.fillRect(r, QColor(60, 8, 16));
    // Folds of the stage curtain.
    for (qreal x = r.left() - 4; x < r.right(); x += 10) {
        QLinearGradient fold(x, 0, x + 10, 0);
        fold.setColorAt(0, QColor(90, 10, 22));
        fold.setColorAt(0.5, QColor(190, 34, 48));
        fold.setColorAt(1, QColor(90, 10, 22));
        p.fillRect(QRectF(x, r.top(), 10, r.height()), fold);
    }
    // Spotlight on the performer.
    QRadialGradient light(QPointF(56, 80), 56);
    light.setColorAt(0, QColor(spot.red(), spot.green(), spot.blue(), 200));
    light.setColorAt(0.7, QColor(spot.red(), spot.green(), spot.blue(), 60));
    light.setColorAt(1, QColor(spot.red(), spot.green(), spot.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(56, 80), 56, 56);
    // Swag and fringe along the top.
    p.setBrush(QColor(120, 14, 30));
    // Scallops are 25 pixels wide and dip 16 below the top. The path is filled as the swag, then
    // the same curve is stroked in gold as the fringe. In a 98-wide window from x = 7, the fourth
    // scallop runs to 107 and is clipped.
    QPainterPath swag;
    swag.moveTo(r.left(), r.top());
    for (qreal x = r.left(); x < r.right(); x += 25) swag.quadTo(x + 12.5, r.top() + 16, x + 25, r.top());
    swag.closeSubpath();
    p.drawPath(swag);
    p.setPen(QPen(QColor(240, 196, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath fringe;
    fringe.moveTo(r.left(), r.top());
    for (qreal x = r.left(); x < r.right(); x += 25) fringe.quadTo(x + 12.5, r.top() + 16, x + 25, r.top());
    p.drawPath(fringe);
    // The stage boards.
    p.fillRect(QRectF(r.left(), r.bottom() - 12, r.width(), 12), QColor(110, 70, 40));
    p.fillRect(QRectF(r.left(), r.bottom() - 12, r.width(), 1.2), QColor(240, 196, 90));
}

void tentStripes(QPainter& p, const QRectF& r) {
    p.save();
    // The centre (56, 150) lies below the picture window. Fourteen wedges of 12.857° (180 / 14)
    // alternate red and cream across the half turn above it, and their radius of 180 reaches past
    // every edge.
    p.translate(56, 150);
    for (int i = 0; i < 14; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(250, 236, 206) : QColor(200, 36, 48));
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.arcTo(QRectF(-180, -180, 360, 360), 12.857 * i, 12.857);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
    // The shade adds light at the middle and a dark red toward the edges.
    QRadialGradient shade(QPointF(56, 66), 70);
    shade.setColorAt(0, QColor(255, 255, 255, 40));
    shade.setColorAt(1, QColor(60, 0, 10, 120));
    p.fillRect(r, shade);
}

// The seed goes straight to drawStarfield. Motive cards pass 300 plus the name's length, so a
// six-letter name gives 306.
void nightSky(QPainter& p, const QRectF& r, unsigned seed) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(20, 24, 70));
    sky.setColorAt(1, QColor(70, 40, 110));
    p.fillRect(r, sky);
    drawStarfield(p, r, seed, 40, 1.0);
    // Bunting of little flags across the top, hung below the card's kind in
    // the corner.
    const QColor flags[] = {QColor(230, 50, 60), QColor(250, 200, 40), QColor(60, 160, 230),
                            QColor(80, 190, 90)};
    // Despite their names, left and right are y positions: the string's height at the window's
    // left and right ends, sloping down by 4 pixels.
    const qreal left = r.top() + 16, right = r.top() + 20;
    p.setPen(QPen(QColor(230, 220, 200), 0.6));
    p.drawLine(QPointF(r.left(), left), QPointF(r.right(), right));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const qreal x = r.left() + 4 + i * 10;
        // Each flag hangs on the string, its y interpolated from its x. For example, the first
        // flag, 4 pixels in on a 98-wide window, sits at top + 16 + 4 × 4 / 98 ≈ top + 16.16.
        const qreal y = left + (x - r.left()) * (right - left) / r.width();
        p.setBrush(flags[i % 4]);
        p.drawPolygon(QPolygonF{{x, y}, {x + 7, y + 0.6}, {x + 3.5, y + 8}});
    }
}

class CarnivalArt : public CardSetArt {
public:
    using CardSetArt::CardSetArt;
    QString folder() const override { return "carnival"; }
    void paintTile(QPainter& p) const override { boardwalk(p); }

    // Cards 0..5 are suspects, 6..11 weapons, 12..17 motives, and 18 and up go to
    // paintCarnivalRoom with room index card − 18.
    void paintCard(QPainter& p, int card, const QString& name) const override {
        if (card < 6)
            paintPerformer(p, card, name);
        else if (card < 12)
            paintProp(p, kWeapons[card - 6], name, false);
        else if (card < 18)
            paintProp(p, kMotives[card - 12], name, true);
        else
            paintCarnivalRoom(p, icons_, card - 18, name);
    }

private:
    // s indexes kPerformers, so it must be 0..5.
    void paintPerformer(QPainter& p, int s, const QString& name) const {
        const Performer& who = kPerformers[s];
        CardStyle style = kFrame;
        style.corner = "SUSPECT";
        drawCard(p, style, name, [&](QPainter& p, const QRectF& r) {
            curtains(p, r, who.spot);
            // The 84-pixel box ends 9 pixels above the window's bottom, inside the 12-pixel stage.
            icons_.draw(p, QRectF(14, r.bottom() - 93, 84, 84), who.icon);  // on the stage boards
            if (who.prop) {
                p.setPen(QPen(QColor(240, 196, 90), 1.2));
                p.setBrush(QColor(252, 240, 212));
                // Above the banner, which rises when the name takes two lines.
                const QPointF at(90, r.bottom() - 19);
                p.drawEllipse(at, 12, 12);
                icons_.draw(p, QRectF(at - QPointF(10, 10), QSizeF(20, 20)), who.prop);
            }
        });
    }

    void paintProp(QPainter& p, const Prop& prop, const QString& name, bool motive) const {
        CardStyle style = kFrame;
        style.corner = motive ? "MOTIVE" : "WEAPON";
        drawCard(p, style, name, [&](QPainter& p, const QRectF& r) {
            if (motive)
                nightSky(p, r, 300 + name.size());
            else
                tentStripes(p, r);
            // A gold-rimmed medallion holds the object.
            const QPointF centre(56, 70);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawEllipse(centre + QPointF(1.5, 2), 40, 40);
            QRadialGradient face(centre - QPointF(12, 14), 60);
            face.setColorAt(0, QColor(255, 252, 240));
            face.setColorAt(1, QColor(236, 214, 170));
            p.setPen(QPen(QColor(200, 150, 50), 3));
            p.setBrush(face);
            p.drawEllipse(centre, 39, 39);
            p.setPen(QPen(QColor(150, 100, 30), 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, 35, 35);
            const QRectF spot(centre - QPointF(28, 28), QSizeF(56, 56));
            // A silhouette is filled with a vertical gradient built from the tint, from 140 %
            // lighter at the top to 140 % darker at the bottom.
            if (prop.silhouette) {
                QLinearGradient leather(0, spot.top(), 0, spot.bottom());
                leather.setColorAt(0, prop.tint.lighter(140));
                leather.setColorAt(1, prop.tint.darker(140));
                icons_.drawSilhouette(p, spot, prop.icon, leather, QColor(50, 26, 10), 1.5);
            } else {
                icons_.draw(p, spot, prop.icon);
            }
        });
    }
};

}  // namespace

// The art keeps a reference to icons, so the library must outlive the returned object.
std::unique_ptr<CardSetArt> makeCarnivalArt(const IconLibrary& icons) {
    return std::make_unique<CarnivalArt>(icons);
}
