// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramBitmaps.h"

#include "Bitmap.h"
#include "Drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Returns the width of one device pixel in drawing units by inverting the world transform's
// horizontal scale, so drawing at any scale can step row by row: at scale 1 the step is 1, at
// scale 4 it is 0.25.
qreal pixelStep(const QPainter& p) { return 1.0 / p.worldTransform().m11(); }

// A white arrow with a head at each end on black, for SRCPAINT: 14 x 12.
void paintDoor(QPainter& p) {
    // Antialiasing stays off so every rectangle covers whole pixels and the mask holds only pure
    // black and pure white.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, 14, 12), Qt::black);
    const qreal step = pixelStep(p);
    // The shaft, two units wide at x 6..8, runs the full height; the two heads are then built
    // around it one device row at a time.
    p.fillRect(QRectF(6, 0, 2, 12), Qt::white);
    // Each pass draws one row of the top head and its mirror in the bottom head, for four units of
    // height.
    for (qreal t = 0; t < 4; t += step) {
        // Snaps t to a whole number of rows, so the head widens by one row's worth per row. At
        // scale 1, t = 0..3 gives half = 1..4, so the top row spans x 6..8 and the fourth spans x
        // 3..11. At scale 0.25 the head widens in quarter steps up to 4.75.
        const qreal half = 1 + std::floor(t / step) * step;
        p.fillRect(QRectF(7 - half, t, 2 * half, step), Qt::white);
        // The row at 12 - t - step mirrors the top row: t = 0 fills the last row, y 11..12, so the
        // second head points down.
        p.fillRect(QRectF(7 - half, 12 - t - step, 2 * half, step), Qt::white);
    }
}

// A white plus sign, 2 pixels wide, on black: 16 x 16.
void paintMoveMarker(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, 16, 16), Qt::black);
    // Both bars are two wide, cross at (8, 8) and stop two units short of every edge.
    p.fillRect(QRectF(2, 7, 12, 2), Qt::white);
    p.fillRect(QRectF(7, 2, 2, 12), Qt::white);
}

// Die face 1..6: yellow pips on grey, light top-left and black bottom-right.
void paintDie(QPainter& p, int face) {
    const QRectF die(0, 0, 32, 32);
    // The diagonal gradient darkens the face slightly toward the bottom-right, matching the dark
    // bevel.
    QLinearGradient grey(0, 0, 32, 32);
    grey.setColorAt(0, QColor(204, 204, 204));
    grey.setColorAt(1, QColor(180, 180, 180));
    p.fillRect(die, grey);
    // The two-unit bevel strips are drawn without antialiasing so their edges stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, 32, 2), QColor(255, 255, 255));
    p.fillRect(QRectF(0, 0, 2, 32), QColor(255, 255, 255));
    // The black strips are drawn after the white ones, so where they overlap at the bottom-left
    // and top-right corners black wins for now.
    p.fillRect(QRectF(0, 30, 32, 2), Qt::black);
    p.fillRect(QRectF(30, 0, 2, 32), Qt::black);
    // These grey squares then cover both overlap corners, where a light edge meets a dark one. The
    // top-left stays white and the bottom-right stays black.
    p.fillRect(QRectF(0, 30, 2, 2), QColor(128, 128, 128));  // where the edges meet
    p.fillRect(QRectF(30, 0, 2, 2), QColor(128, 128, 128));
    // Antialiasing goes back on for the round pips.
    p.setRenderHint(QPainter::Antialiasing, true);
    // Entry i holds i + 1 pips on a grid at 9, 16 and 23. The table is indexed by face - 1, so
    // face must be 1..6.
    static const std::vector<QPointF> pips[6] = {
        {{16, 16}},
        {{9, 9}, {23, 23}},
        {{9, 9}, {16, 16}, {23, 23}},
        {{9, 9}, {23, 9}, {9, 23}, {23, 23}},
        {{9, 9}, {23, 9}, {16, 16}, {9, 23}, {23, 23}},
        {{9, 9}, {23, 9}, {9, 16}, {23, 16}, {9, 23}, {23, 23}},
    };
    // For example, face 3 reads pips[2]: a diagonal through (9, 9), (16, 16) and (23, 23).
    for (QPointF at : pips[face - 1]) {
        // The gradient's centre sits 0.9 up and left of the pip's centre, so each pip's highlight
        // falls toward the top-left like the die's light edges.
        QRadialGradient pip(at + QPointF(-0.9, -0.9), 3.6);
        pip.setColorAt(0, QColor(255, 250, 150));
        pip.setColorAt(0.6, QColor(255, 220, 0));
        pip.setColorAt(1, QColor(220, 170, 0));
        p.setPen(QPen(QColor(120, 90, 0), 0.8));
        p.setBrush(pip);
        p.drawEllipse(at, 3.1, 3.1);
    }
}

// Shared background for the space pictures: a diagonal night-blue gradient, then a translucent
// purple glow, then stars from drawStarfield with the given seed and count.
void spaceBackdrop(QPainter& p, const QRectF& r, unsigned seed, int stars) {
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, QColor(16, 24, 52));
    sky.setColorAt(1, QColor(4, 6, 16));
    p.fillRect(r, sky);
    // The glow's centre is shifted right and up by a fifth of the size, with a radius of 0.6 of
    // the width. For 106 x 104 that puts it at (74.2, 31.2) with radius 63.6.
    QRadialGradient nebula(r.center() + QPointF(r.width() * 0.2, -r.height() * 0.2), r.width() * 0.6);
    nebula.setColorAt(0, QColor(120, 60, 180, 70));
    nebula.setColorAt(1, QColor(120, 60, 180, 0));
    p.fillRect(r, nebula);
    drawStarfield(p, r, seed, stars, 1.2);
}

// Shown where a player has no card to show: 106 x 104.
void paintNoCard(QPainter& p) {
    const QRectF r(0, 0, 106, 104);
    spaceBackdrop(p, r, 5, 60);
    p.setPen(QPen(QColor(120, 140, 170), 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a unit so the one-unit pen falls on the pixel row and column just inside the
    // picture's edge.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The empty place where a card would lie.
    const QRectF slot(35, 22, 36, 52);
    p.setPen(QPen(QColor(200, 215, 240, 200), 1.4, Qt::DashLine));
    p.setBrush(QColor(255, 255, 255, 25));
    p.drawRoundedRect(slot, 3, 3);
    const QPointF centre = slot.center();
    p.setPen(QPen(QColor(225, 30, 40), 6));
    p.setBrush(Qt::NoBrush);
    // Both the ring and the slash are centred on the slot centre, (53, 48).
    p.drawEllipse(centre, 27, 27);
    // 19 along each axis is about 26.9 along the diagonal, so the slash ends at the ring's middle
    // line of radius 27.
    p.drawLine(centre + QPointF(-19, -19), centre + QPointF(19, 19));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // The faint ring at 30.5 sits just outside the red ring's outer edge, which is 27 + 3 = 30.
    p.drawEllipse(centre, 30.5, 30.5);
}

// The back of a card, with a pale middle so the blue lines of text written
// over it stay readable: 112 x 160.
void paintCardBack(QPainter& p, const IconLibrary& icons) {
    const QRectF r(0, 0, 112, 160);
    p.fillRect(r, QColor(8, 12, 24));
    QLinearGradient border(0, 0, 112, 160);
    border.setColorAt(0, QColor(40, 64, 120));
    border.setColorAt(1, QColor(16, 28, 64));
    // Inset by one unit over the dark fill, which leaves a one-unit dark outline around the card.
    p.fillRect(r.adjusted(1, 1, -1, -1), border);
    // A band of small diamonds round the edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 90, 150));
    // Diamonds run every 6 units along the top and bottom strips, x 6..102, which is 17 per strip.
    // They sit inside the 8-unit margin outside the panel.
    for (qreal x = 6; x < 108; x += 6) {
        for (qreal y : {3.5, 156.5})
            p.drawPolygon(QPolygonF{{x, y - 1.6}, {x + 1.6, y}, {x, y + 1.6}, {x - 1.6, y}});
    }
    // The side columns start at 9.5 to clear the corner diamonds and hold 24 each, y 9.5..147.5.
    for (qreal y = 9.5; y < 152; y += 6) {
        for (qreal x : {3.5, 108.5})
            p.drawPolygon(QPolygonF{{x, y - 1.6}, {x + 1.6, y}, {x, y + 1.6}, {x - 1.6, y}});
    }
    // The panel is (8, 8, 96, 144), centred on (56, 80).
    const QRectF panel = r.adjusted(8, 8, -8, -8);
    p.setPen(QPen(QColor(230, 190, 90), 1.5));
    QLinearGradient pale(panel.topLeft(), panel.bottomLeft());
    pale.setColorAt(0, QColor(236, 240, 250));
    pale.setColorAt(0.5, QColor(250, 251, 255));
    pale.setColorAt(1, QColor(228, 234, 248));
    p.setBrush(pale);
    p.drawRoundedRect(panel, 5, 5);
    // Faint compass rose and orbit lines.
    p.save();
    // Clipped one unit inside the panel so the rose and orbits never cover the gold border. Orbits
    // wider or taller than the panel, and the long horizontal points, are cut off here.
    p.setClipRect(panel.adjusted(1, 1, -1, -1));
    const QPointF centre = panel.center();
    p.setPen(QPen(QColor(170, 185, 220, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    // Each orbit is 1.35 times taller than wide, following the card's upright shape.
    for (qreal radius : {18.0, 30.0, 42.0, 54.0}) p.drawEllipse(centre, radius, radius * 1.35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 200, 230, 110));
    // Even i gives the four long points, pointing up, right, down and left. Odd i gives the four
    // short diagonal points.
    for (int i = 0; i < 8; ++i) {
        // Save and restore around each point so the translate and rotate don't add up from one
        // point to the next.
        p.save();
        p.translate(centre);
        p.rotate(45 * i);
        const qreal length = i % 2 ? 34 : 60;
        p.drawPolygon(QPolygonF{{0, -length}, {4, 0}, {0, 4}, {-4, 0}});
        p.restore();
    }
    // Drops the panel clip before the emblem is drawn.
    p.restore();
    // The gradient runs from y 64 to 96, inside the emblem's box of y 62..98, so the full gold
    // range shows on it.
    QLinearGradient gold(0, 64, 0, 96);
    gold.setColorAt(0, QColor(255, 236, 170, 150));
    gold.setColorAt(1, QColor(200, 140, 40, 150));
    // The 36 x 36 box is centred on (56, 80), which is the panel centre.
    icons.drawSilhouette(p, QRectF(38, 62, 36, 36), "game-icons:spaceship", gold);
}

// Draws in size-by-size units. With squareBackground false, the corners outside the rounded tile
// are left untouched, which lets the About picture show its own sky there.
void paintIcon(QPainter& p, const IconLibrary& icons, qreal size, bool squareBackground = true) {
    const QRectF r(0, 0, size, size);
    if (squareBackground) p.fillRect(r, QColor(8, 12, 24));
    QPainterPath tile;
    // The tile is inset by one unit with a corner radius of 0.18 x size, which is 11.52 at size
    // 64.
    tile.addRoundedRect(r.adjusted(1, 1, -1, -1), size * 0.18, size * 0.18);
    p.save();
    p.setClipPath(tile);
    // The backdrop is clipped to the tile, and the restore comes before the border is stroked so
    // the border's outer half is not clipped away.
    spaceBackdrop(p, r, 77, int(size));
    p.restore();
    // The border width scales with size: 2 units at 64.
    p.setPen(QPen(QColor(230, 190, 90), size / 32));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    QLinearGradient hull(0, 0, 0, size);
    hull.setColorAt(0, QColor(240, 246, 255));
    hull.setColorAt(1, QColor(130, 150, 180));
    // The ship fills the upper-left 0.6 of the tile. At 64 its box is (7.68, 6.4) with side 38.4,
    // and its outline is size / 40 = 1.6.
    icons.drawSilhouette(p, QRectF(size * 0.12, size * 0.1, size * 0.6, size * 0.6), "game-icons:spaceship",
                         hull, QColor(10, 14, 22), size / 40);
    // The magnifying glass is drawn after the ship, so it overlaps the ship's lower right.
    icons.draw(p, QRectF(size * 0.36, size * 0.34, size * 0.6, size * 0.6),
               "fluent-emoji-flat:magnifying-glass-tilted-left");
}

// The About picture: 438 x 263. The program writes its line about the card
// set centred on x 250 at y 146. From y 182 down the picture is the footer
// the program writes its version, copyright, licence and art credits on: a
// gold rule, then plain night blue (10, 14, 32), which the program carries
// on below the picture; so nothing in the picture names a version.
void paintAbout(QPainter& p, const IconLibrary& icons) {
    const QRectF r(0, 0, 438, 263);
    spaceBackdrop(p, r, 3, 260);
    // A planet rising at the bottom right.
    QRadialGradient planet(QPointF(420, 300), 150);
    planet.setColorAt(0, QColor(90, 140, 220));
    planet.setColorAt(0.75, QColor(30, 60, 130));
    planet.setColorAt(0.9, QColor(120, 200, 255, 200));
    planet.setColorAt(1, QColor(120, 200, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(planet);
    p.drawEllipse(QPointF(420, 300), 150, 150);

    // The emblem on the left.
    const QRectF emblem(18, 26, 110, 110);
    // The halo's radius of 62 reaches past the emblem's half-size of 55, so the glow shows around
    // the tile.
    QRadialGradient halo(emblem.center(), 62);
    halo.setColorAt(0, QColor(120, 200, 255, 90));
    halo.setColorAt(1, QColor(120, 200, 255, 0));
    p.setBrush(halo);
    p.drawEllipse(emblem.center(), 62, 62);
    p.save();
    // Moves the origin to the emblem's corner so paintIcon can draw in its own 0..110 coordinates.
    // The restore puts the transform back.
    p.translate(emblem.topLeft());
    paintIcon(p, icons, 110, false);
    p.restore();

    // The title.
    QFont title = serifFont(50, true, false);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QRectF titleRect(140, 16, 290, 64);
    // The title becomes a path so it can be outlined, given a shadow and filled with a gradient.
    QPainterPath text;
    text.addText(0, 0, title, "VESTREL");
    const QRectF bounds = text.boundingRect();
    // Moves the text's bounding box onto the centre of titleRect, (285, 48), whatever the font's
    // metrics are.
    text.translate(titleRect.center() - bounds.center());
    // The gold runs only over y 26..72, about the height of the letters, so the full range shows
    // on the glyphs.
    QLinearGradient gold(0, titleRect.top() + 10, 0, titleRect.bottom() - 8);
    gold.setColorAt(0, QColor(255, 246, 200));
    gold.setColorAt(0.5, QColor(240, 196, 90));
    gold.setColorAt(1, QColor(170, 110, 30));
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.setBrush(Qt::NoBrush);
    // The dark outline, shifted (1.5, 2), is drawn first so it lies under the gold letters as a
    // drop shadow.
    p.drawPath(text.translated(1.5, 2));
    p.setPen(QPen(QColor(90, 56, 16), 1));
    p.setBrush(gold);
    p.drawPath(text);
    QFont subtitle = serifFont(13, false, false);
    subtitle.setItalic(true);
    drawHaloText(p, QRectF(140, 80, 290, 20), "a game of deduction among the stars", subtitle,
                 QColor(200, 226, 255), QColor(0, 0, 0, 160));

    // A pale band for the program's line about the card set.
    const QRectF band(96, 138, 308, 30);
    p.setPen(QPen(QColor(230, 190, 90), 1.2));
    p.setBrush(QColor(246, 248, 252));
    p.drawRoundedRect(band, 5, 5);

    // The footer for the program's words.
    const qreal footerTop = 182;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 14, 32));
    // Fills from y 182 to 263, 81 units, with the colour the program continues below the picture.
    p.drawRect(QRectF(0, footerTop, r.width(), r.height() - footerTop));
    // Horizontal gradient: the rule fades in from transparent at both ends to nearly solid gold at
    // the middle.
    QLinearGradient rule(0, 0, r.width(), 0);
    rule.setColorAt(0, QColor(230, 190, 90, 0));
    rule.setColorAt(0.5, QColor(230, 190, 90, 230));
    rule.setColorAt(1, QColor(230, 190, 90, 0));
    p.setBrush(rule);
    // Drawn after the footer fill so the rule sits on top of its first 1.5 units.
    p.drawRect(QRectF(0, footerTop, r.width(), 1.5));
}

}  // namespace

void writeProgramBitmaps(const IconLibrary& icons, const QString& folder) {
    // Only DOOR is written as Monochrome, and paintDoor draws only unantialiased black and white.
    writeBitmap(folder, "DOOR", {14, 12}, paintDoor, BitmapKind::Monochrome);
    writeBitmap(folder, "VMOVE", {16, 16}, paintMoveMarker);
    for (int face = 1; face <= 6; ++face)
        writeBitmap(folder, QString::number(70 + face), {32, 32}, [face](QPainter& p) { paintDie(p, face); });
    writeBitmap(folder, "NOCARD", {106, 104}, paintNoCard);
    writeBitmap(folder, "ANYCARD", {112, 160}, [&](QPainter& p) { paintCardBack(p, icons); });
    writeBitmap(folder, "ABOUT", {438, 263}, [&](QPainter& p) { paintAbout(p, icons); });
    // The same paintIcon drawing at 64 as writeDesktopIcon uses.
    writeBitmap(folder, "VESTREL", {64, 64}, [&](QPainter& p) { paintIcon(p, icons, 64); });
}

void writeDesktopIcon(const IconLibrary& icons, const QString& file) {
    // The drawing stays in 64-unit coordinates. The factor of 4 scales it up, as the header
    // states.
    const QImage image = renderBitmap({64, 64}, 4, [&](QPainter& p) { paintIcon(p, icons, 64); });
    // If the PNG can't be written, the tool reports the file and ends with status 1 rather than
    // returning.
    if (!image.save(file, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
}
