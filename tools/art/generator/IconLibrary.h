// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPainter>
#include <QRectF>
#include <QString>

// Icons of the iconify JSON sets installed by npm under tools/art/node_modules.
// A name is "set:icon", e.g. "game-icons:ray-gun" or "fluent-emoji-flat:rocket".
class IconLibrary {
public:
    explicit IconLibrary(const QString& nodeModules);

    // The icon as a standalone SVG document; exits with a message when unknown.
    QByteArray svg(const QString& name) const;

    // Colours swapped in an icon before drawing, as "#rrggbb" pairs the way the
    // icon's SVG spells them: a figure can wear another suit than the set's.
    using Recolouring = QList<QPair<QString, QString>>;

    // Draws a full-colour icon fitted (aspect kept) and centred in the rectangle.
    void draw(QPainter& painter, const QRectF& rect, const QString& name,
              const Recolouring& recolouring = {}) const;

    // Draws a one-colour icon (game-icons) as a silhouette filled with the brush,
    // with an optional drop shadow and dark outline for depth.
    void drawSilhouette(QPainter& painter, const QRectF& rect, const QString& name, const QBrush& fill,
                        const QColor& outline = Qt::transparent, qreal shadowOffset = 0) const;

    // The icon's coverage as an alpha mask at the painter's device scale
    // (the painter may be scaled and moved, not rotated).
    QImage mask(QPainter& painter, const QRectF& rect, const QString& name) const;

private:
    const QJsonObject& set(const QString& prefix) const;
    QString nodeModules_;
    mutable QHash<QString, QJsonObject> sets_;
};
