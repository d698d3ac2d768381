// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IconLibrary.h"

#include <QFile>
#include <QJsonDocument>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// Prints the message and ends the process with status 1. Every failed lookup below goes through
// it, so callers never receive an empty icon.
[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}
}  // namespace

IconLibrary::IconLibrary(const QString& nodeModules) : nodeModules_(nodeModules) {}

// Sets are parsed once per prefix and cached in the mutable sets_, which lets const lookups fill
// the cache. The first use of a prefix reads nodeModules_/@iconify-json/<prefix>/icons.json and
// exits if the file is missing or is not a JSON object.
const QJsonObject& IconLibrary::set(const QString& prefix) const {
    auto found = sets_.find(prefix);
    if (found != sets_.end()) return *found;
    QFile file(nodeModules_ + "/@iconify-json/" + prefix + "/icons.json");
    if (!file.open(QIODevice::ReadOnly))
        fail("icon set not installed: " + file.fileName() + " (run npm ci in tools/art)");
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) fail("not an icon set: " + file.fileName());
    return *sets_.insert(prefix, document.object());
}

QByteArray IconLibrary::svg(const QString& name) const {
    // The name splits at its first colon, so "fluent-emoji-flat:lion" gives set
    // "fluent-emoji-flat" and key "lion". A name without a colon ends the program.
    const qsizetype colon = name.indexOf(':');
    if (colon < 0) fail("icon name without set: " + name);
    const QJsonObject& icons = set(name.left(colon));
    QString key = name.mid(colon + 1);
    bool hFlip = false;
    // Aliases point at a parent icon, possibly mirrored.
    for (int depth = 0; depth < 8 && !icons["icons"].toObject().contains(key); ++depth) {
        const QJsonObject alias = icons["aliases"].toObject()[key].toObject();
        if (alias.isEmpty()) fail("unknown icon: " + name);
        hFlip ^= alias["hFlip"].toBool();
        key = alias["parent"].toString();
    }
    const QJsonObject icon = icons["icons"].toObject()[key].toObject();
    if (icon.isEmpty()) fail("unknown icon: " + name);
    // The size comes from the icon, else from the set's default, else 16.
    const int width = icon["width"].toInt(icons["width"].toInt(16));
    const int height = icon["height"].toInt(icons["height"].toInt(16));
    QString body = icon["body"].toString();
    // currentColor becomes black, so one-colour icons render opaque and give a full-strength mask.
    body.replace("currentColor", "#000000");
    // The flip maps x to width - x, so the mirrored body stays inside the 0 to width viewBox.
    if (hFlip) body = QString("<g transform=\"translate(%1 0) scale(-1 1)\">%2</g>").arg(width).arg(body);
    return QString(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "viewBox=\"0 0 %1 %2\" width=\"%1\" height=\"%2\">%3</svg>")
        .arg(width)
        .arg(height)
        .arg(body)
        .toUtf8();
}

void IconLibrary::draw(QPainter& painter, const QRectF& rect, const QString& name,
                       const Recolouring& recolouring) const {
    QByteArray document = svg(name);
    // Each pair replaces every quoted occurrence of its colour, such as "#ff0000" with its quotes,
    // so only values spelled exactly that way match. A colour that is missing ends the program.
    // Pairs apply in order, so a later pair can change a colour an earlier one introduced.
    for (const auto& [from, to] : recolouring) {
        const QByteArray quoted = '"' + from.toUtf8() + '"';
        if (!document.contains(quoted)) fail("icon " + name + " has no colour " + from);
        document.replace(quoted, '"' + to.toUtf8() + '"');
    }
    QSvgRenderer renderer(document);
    if (!renderer.isValid()) fail("cannot render icon: " + name);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, rect);
}

QImage IconLibrary::mask(QPainter& painter, const QRectF& rect, const QString& name) const {
    // Only m11 is read, so the mask assumes equal scale on both axes. Sizes round up: a 12.3-wide
    // rect at scale 2 needs 25 pixels. Setting the device pixel ratio makes drawImage place the
    // image at the rect's logical size.
    const qreal scale = painter.worldTransform().m11();
    const QSize pixels(std::ceil(rect.width() * scale), std::ceil(rect.height() * scale));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter maskPainter(&image);
    maskPainter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(svg(name));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&maskPainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    maskPainter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

void IconLibrary::drawSilhouette(QPainter& painter, const QRectF& rect, const QString& name,
                                 const QBrush& fill, const QColor& outline, qreal shadowOffset) const {
    const QImage coverage = mask(painter, rect, name);
    // The tinted lambda copies the coverage and fills it with the brush in SourceIn mode, which
    // keeps the mask's alpha and takes the brush's colour. The scale and translation put the brush
    // in the painter's logical coordinates at the rect, so a gradient lines up with the scene.
    auto tinted = [&](const QBrush& brush, QPointF brushOrigin) {
        QImage image = coverage;
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.scale(coverage.devicePixelRatio(), coverage.devicePixelRatio());
        tint.translate(-brushOrigin);
        tint.fillRect(QRectF(brushOrigin, rect.size()), brush);
        tint.end();
        return image;
    };
    // Layers go shadow, then outline, then fill, each painted over the last. The outline is the
    // tinted mask stamped four times, 0.5 left, right, up and down, so only a thin rim shows
    // around the fill.
    if (shadowOffset > 0) {
        painter.drawImage(rect.topLeft() + QPointF(shadowOffset, shadowOffset),
                          tinted(QColor(0, 0, 0, 110), rect.topLeft()));
    }
    if (outline.alpha() > 0) {
        const QImage rim = tinted(outline, rect.topLeft());
        const qreal step = 0.5;
        for (QPointF offset : {QPointF(-step, 0), QPointF(step, 0), QPointF(0, -step), QPointF(0, step)})
            painter.drawImage(rect.topLeft() + offset, rim);
    }
    painter.drawImage(rect.topLeft(), tinted(fill, rect.topLeft()));
}
