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
// a picture window and a name banner at the foot.
struct CardStyle {
    QColor outer;       // the card's outermost line
    QColor frame;       // border face
    QColor frameLight;  // border highlight
    QColor frameDark;   // border shade
    QColor banner;      // name banner face
    QColor bannerEdge;  // name banner rim
    QColor nameColour;
    bool serifName = false;
    QString corner;  // a small mark in the picture's top-left corner, or ""
    QColor cornerColour = Qt::white;
};

inline const QRectF kPictureRect(7, 7, 98, 120);
inline const QRectF kBannerRect(7, 131, 98, 22);

void drawCard(QPainter& painter, const CardStyle& style, const QString& name,
              const std::function<void(QPainter&, const QRectF&)>& picture);
