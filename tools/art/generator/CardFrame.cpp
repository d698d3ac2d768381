// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardFrame.h"

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainterPath>

void drawCard(QPainter& painter, const CardStyle& style, const QString& name,
              const std::function<void(QPainter&, const QRectF&)>& picture) {
    const QRectF card(0, 0, 112, 160);
    painter.fillRect(card, style.outer);
    QLinearGradient face(0, 0, 112, 160);
    face.setColorAt(0, style.frame.lighter(115));
    face.setColorAt(1, style.frame.darker(115));
    painter.fillRect(card.adjusted(1, 1, -1, -1), face);
    drawBevel(painter, card.adjusted(1, 1, -1, -1), Qt::transparent, style.frameLight, style.frameDark, 1);

    painter.save();
    painter.setClipRect(kPictureRect);
    picture(painter, kPictureRect);
    painter.restore();
    painter.setPen(QPen(style.frameDark, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kPictureRect.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(QPen(style.frameLight, 1));
    painter.drawLine(QPointF(kPictureRect.left() - 1, kPictureRect.bottom() + 1.5),
                     QPointF(kPictureRect.right() + 1, kPictureRect.bottom() + 1.5));

    if (!style.corner.isEmpty()) {
        QFont font = letteringFont(8);
        drawHaloText(painter, kPictureRect.adjusted(3, 2, 0, 0), style.corner, font, style.cornerColour,
                     QColor(0, 0, 0, 160), Qt::AlignLeft | Qt::AlignTop);
    }

    QPainterPath banner;
    banner.addRoundedRect(kBannerRect, 3, 3);
    QLinearGradient bannerFace(0, kBannerRect.top(), 0, kBannerRect.bottom());
    bannerFace.setColorAt(0, style.banner.lighter(118));
    bannerFace.setColorAt(1, style.banner.darker(112));
    painter.setPen(QPen(style.bannerEdge, 1));
    painter.setBrush(bannerFace);
    painter.drawPath(banner);
    const QFont font = style.serifName ? serifFont(12) : letteringFont(12.5);
    drawFittedText(painter, kBannerRect.adjusted(3, 0, -3, 0), name, font, style.nameColour, 8);
}
