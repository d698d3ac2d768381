// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>

// Small drawing helpers shared by every picture.

// A repeatable pseudo-random sequence, so each run draws the same pictures.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next() {  // 0 <= value < 1
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

// Loads the DejaVu faces the pictures are lettered with.
void loadFonts();
QFont letteringFont(qreal pixelSize, bool bold = true, bool condensed = true);
QFont serifFont(qreal pixelSize, bool bold = true, bool condensed = true);

// Draws the text on one line, shrinking the font until it fits the width
// (down to minSize; below that it wraps onto two lines).
void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, QFont font,
                    const QColor& colour, qreal minSize = 7);

// The text as one line when it fits the width, else broken at the space that
// gives the narrowest pair of lines: a long name keeps the common size.
QStringList breakToWidth(const QString& text, const QFont& font, qreal width);

// Text with a dark halo, readable over a busy picture.
void drawHaloText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& halo, int flags = Qt::AlignCenter);

void drawStarfield(QPainter& painter, const QRectF& rect, std::uint32_t seed, int count, qreal maxSize = 1.2);

// A raised or sunken bevelled rectangle.
void drawBevel(QPainter& painter, const QRectF& rect, const QColor& face, const QColor& light,
               const QColor& dark, qreal width = 1);

QColor mix(const QColor& a, const QColor& b, qreal t);
