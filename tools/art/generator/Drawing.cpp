// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drawing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <cstdio>

// Registers eight DejaVu faces from the system font folder. addApplicationFont returns a negative
// id on failure, and a missing face only prints a warning, so drawing carries on with whatever
// family Qt substitutes. It must run before the fonts below are used to letter anything.
void loadFonts() {
    const char* files[] = {"DejaVuSans.ttf",           "DejaVuSans-Bold.ttf",
                           "DejaVuSansCondensed.ttf",  "DejaVuSansCondensed-Bold.ttf",
                           "DejaVuSerif.ttf",          "DejaVuSerif-Bold.ttf",
                           "DejaVuSerifCondensed.ttf", "DejaVuSerifCondensed-Bold.ttf"};
    for (const char* file : files) {
        const QString path = QString("/usr/share/fonts/truetype/dejavu/") + file;
        if (QFontDatabase::addApplicationFont(path) < 0)
            std::fprintf(stderr, "warning: font %s not found\n", qPrintable(path));
    }
}

QFont letteringFont(qreal pixelSize, bool bold, bool condensed) {
    QFont font(condensed ? "DejaVu Sans Condensed" : "DejaVu Sans");
    // Rounds the requested size and clamps it to at least one pixel, so 0.4 becomes 1 rather than
    // the invalid size 0.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont serifFont(qreal pixelSize, bool bold, bool condensed) {
    QFont font(condensed ? "DejaVu Serif Condensed" : "DejaVu Serif");
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, QFont font,
                    const QColor& colour, qreal minSize) {
    painter.save();
    painter.setPen(colour);
    // Tries each whole pixel size from the font's own down to minSize and draws at the first one
    // whose advance fits the width. For example, a 14-pixel font in a 60-wide rect is measured at
    // 14, 13 and so on until it fits. A font sized in points reports pixelSize -1, which skips the
    // loop entirely.
    for (int size = font.pixelSize(); size >= minSize; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= rect.width()) {
            painter.setFont(font);
            painter.drawText(rect, Qt::AlignCenter, text);
            // The early return restores the painter too, so the pen and font never leak to the
            // caller.
            painter.restore();
            return;
        }
    }
    // When no size fits, the text is drawn at minSize with word wrap. The rect's height is not
    // checked, so long text can spill past it.
    font.setPixelSize(minSize);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

QStringList breakToWidth(const QString& text, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    // Text that fits stays one line. Otherwise every space is tried as the split point, and the
    // split whose wider half is narrowest wins. A split replaces the best only when strictly
    // narrower, so ties keep the earlier space. Text without spaces comes back as one line, and
    // the result may still exceed width.
    if (metrics.horizontalAdvance(text) <= width) return {text};
    QStringList best{text};
    qreal bestWidth = metrics.horizontalAdvance(text);
    for (qsizetype at = text.indexOf(' '); at >= 0; at = text.indexOf(' ', at + 1)) {
        const QString first = text.left(at), second = text.mid(at + 1);
        const qreal wider = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (wider < bestWidth) {
            best = {first, second};
            bestWidth = wider;
        }
    }
    return best;
}

void drawHaloText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& halo, int flags) {
    painter.save();
    painter.setFont(font);
    painter.setPen(halo);
    // The halo is the text drawn eight times, shifted 0.8 toward each neighbouring direction; the
    // text is then drawn once on top in its own colour.
    for (qreal dx : {-1.0, 0.0, 1.0})
        for (qreal dy : {-1.0, 0.0, 1.0})
            if (dx != 0 || dy != 0) painter.drawText(rect.translated(dx * 0.8, dy * 0.8), flags, text);
    painter.setPen(colour);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void drawStarfield(QPainter& painter, const QRectF& rect, std::uint32_t seed, int count, qreal maxSize) {
    Scatter scatter(seed);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each star takes five Scatter values in a fixed order (x, y, size, tint and alpha), so
        // the same seed gives the same field.
        const QPointF at(scatter.between(rect.left(), rect.right()),
                         scatter.between(rect.top(), rect.bottom()));
        const qreal size = scatter.between(0.3, maxSize);
        // Truncating a value in [0, 3) gives 0, 1 or 2 at about equal odds: warm, cool or white.
        const int tint = int(scatter.between(0, 3));
        QColor colour = tint == 0   ? QColor(255, 240, 210)
                        : tint == 1 ? QColor(200, 220, 255)
                                    : QColor(255, 255, 255);
        colour.setAlphaF(scatter.between(0.45, 1.0));
        painter.setBrush(colour);
        painter.drawEllipse(at, size, size);
    }
    painter.restore();
}

void drawBevel(QPainter& painter, const QRectF& rect, const QColor& face, const QColor& light,
               const QColor& dark, qreal width) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect, face);
    // Light bands go on the top and left, dark bands on the bottom and right. The dark bands are
    // painted last, so the top-right and bottom-left corners end dark. Swapping light and dark
    // gives the sunken look.
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), width), light);
    painter.fillRect(QRectF(rect.left(), rect.top(), width, rect.height()), light);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - width, rect.width(), width), dark);
    painter.fillRect(QRectF(rect.right() - width, rect.top(), width, rect.height()), dark);
    painter.restore();
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // Interpolates each channel, alpha included, in floating point. t = 0 gives a, t = 1 gives b,
    // and t = 0.5 gives the midpoint, so black and white mix to mid grey.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
