// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A module bitmap as a window's icon, decoded only when the window system
// first asks for its picture: a window starts without waiting for it, and
// a window nobody shows never decodes it.
#include <QIconEngine>
#include <QPainter>

#include "internal/ModuleIcon.h"
#include "internal/Objects.h"

namespace {

class ModuleIconEngine : public QIconEngine {
public:
    explicit ModuleIconEngine(HGDIOBJ bitmap) : bitmap_(bitmap) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        GdiObject* bitmap = LiveGdi(bitmap_, GdiObject::Kind::Bitmap);
        if (!bitmap || size.isEmpty()) return QPixmap();
        // The twice-size picture for anything larger than the plain one.
        const QSize plain = BitmapSize(bitmap);
        const QImage& image = BitmapPixels(bitmap, size.width() > plain.width() ? 2 : 1);
        if (image.isNull()) return QPixmap();
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(1);
        return pixmap.size() == size ? pixmap
                                     : pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        GdiObject* bitmap = LiveGdi(bitmap_, GdiObject::Kind::Bitmap);
        if (!bitmap) return {};
        const QSize plain = BitmapSize(bitmap);
        return {plain, plain * 2};
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new ModuleIconEngine(bitmap_); }

private:
    HGDIOBJ bitmap_;  // a module bitmap: shared, it lives as long as its module
};

}  // namespace

QIcon ModuleIcon(HGDIOBJ bitmap) { return QIcon(new ModuleIconEngine(bitmap)); }
