// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

// The frame every suspect, weapon and motive card shares: a bevelled border,
// a picture window and a name banner at the foot. Every name is lettered at
// the same size; one too wide for the banner takes two lines, and its banner
// rises into the picture window by one line.
struct CardStyle {
    QColor outer;       // the card's outermost line
    QColor frame;       // border face
    QColor frameLight;  // border highlight
    QColor frameDark;   // border shade
    QColor banner;      // name banner face
    QColor bannerEdge;  // name banner rim
    QColor nameColour;
    bool serifName = false;
    qreal namePixels = 12;  // the one size every name of the set is lettered at
    QString corner;  // the card's kind in the picture's top-left corner, or ""
    QColor cornerColour = Qt::white;
};

inline const QRectF kPictureRect(7, 7, 98, 120);  // with a one-line name
inline const QRectF kBannerRect(7, 131, 98, 22);   // with a one-line name

void drawCard(QPainter& painter, const CardStyle& style, const QString& name,
              const std::function<void(QPainter&, const QRectF&)>& picture);
