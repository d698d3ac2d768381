// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardFrame.h"

#include "Drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

void drawCard(QPainter& painter, const CardStyle& style, const QString& name,
              const std::function<void(QPainter&, const QRectF&)>& picture) {
    // The name is broken into lines before anything is drawn, because the line count sets both
    // rectangles.
    const QFont nameFont = style.serifName ? serifFont(style.namePixels) : letteringFont(style.namePixels);
    // Lines are broken to the banner width less 4, that is 94 pixels.
    const QStringList lines = breakToWidth(name, nameFont, kBannerRect.width() - 4);
    // rise is zero for a one-line name. For each extra line it lifts the banner's top and shortens
    // the picture window by one line spacing, so the two keep their gap.
    const qreal rise = (lines.size() - 1) * QFontMetricsF(nameFont).lineSpacing();
    const QRectF bannerRect = kBannerRect.adjusted(0, -rise, 0, 0);
    const QRectF pictureRect = kPictureRect.adjusted(0, 0, 0, -rise);

    // The outer colour fills the whole card, then a diagonal light-to-dark gradient face and a
    // bevel go one pixel inside it.
    const QRectF card(0, 0, 112, 160);
    painter.fillRect(card, style.outer);
    QLinearGradient face(0, 0, 112, 160);
    face.setColorAt(0, style.frame.lighter(115));
    face.setColorAt(1, style.frame.darker(115));
    painter.fillRect(card.adjusted(1, 1, -1, -1), face);
    drawBevel(painter, card.adjusted(1, 1, -1, -1), Qt::transparent, style.frameLight, style.frameDark, 1);

    // The picture callback is clipped to the window, and its pen, brush and clip changes are
    // undone before the frame is drawn.
    painter.save();
    painter.setClipRect(pictureRect);
    picture(painter, pictureRect);
    painter.restore();
    painter.setPen(QPen(style.frameDark, 1));
    painter.setBrush(Qt::NoBrush);
    // The outline is widened by half a pixel so a 1-pixel pen lands just outside the window. The
    // highlight line below it completes the sunken edge.
    painter.drawRect(pictureRect.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(QPen(style.frameLight, 1));
    painter.drawLine(QPointF(pictureRect.left() - 1, pictureRect.bottom() + 1.5),
                     QPointF(pictureRect.right() + 1, pictureRect.bottom() + 1.5));

    // A corner label is drawn only when the style names one. It sits over the picture with a dark
    // translucent halo so it reads on any background.
    if (!style.corner.isEmpty()) {
        QFont font = letteringFont(8);
        drawHaloText(painter, pictureRect.adjusted(3, 2, 0, 0), style.corner, font, style.cornerColour,
                     QColor(0, 0, 0, 160), Qt::AlignLeft | Qt::AlignTop);
    }

    QPainterPath banner;
    banner.addRoundedRect(bannerRect, 3, 3);
    QLinearGradient bannerFace(0, bannerRect.top(), 0, bannerRect.bottom());
    bannerFace.setColorAt(0, style.banner.lighter(118));
    bannerFace.setColorAt(1, style.banner.darker(112));
    painter.setPen(QPen(style.bannerEdge, 1));
    painter.setBrush(bannerFace);
    painter.drawPath(banner);
    painter.setFont(nameFont);
    painter.setPen(style.nameColour);
    // The lines are joined with newlines so a two-line name is set as one centred block.
    painter.drawText(bannerRect, Qt::AlignCenter, lines.join('\n'));
}
