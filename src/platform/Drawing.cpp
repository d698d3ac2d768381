// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing into a paint context or into a memory context's bitmap.
#include <QFontMetrics>

#include "Gdi.h"
#include "internal/FontMeasures.h"
#include "internal/Objects.h"

// The selected font and its measures (Fonts.cpp).
QFont FontOfContext(DeviceContext* dc, FontMeasures* measures);

namespace {

// Runs `draw` with a painter on the context's target; a context without one
// (outside WM_PAINT, or a memory context without a bitmap) draws nothing.
template <typename Draw>
bool WithPainter(HDC hdc, Draw draw) {
    // A dead or unknown handle fails before any of its fields are read, so drawing calls on a
    // released context return FALSE or draw nothing.
    if (!LiveDc(hdc)) return false;
    // Paint contexts share one painter across calls; save and restore keep the pen, brush, font
    // and composition mode set by `draw` from leaking into the next call.
    if (hdc->painter) {
        hdc->painter->save();
        draw(*hdc->painter);
        hdc->painter->restore();
        return true;
    }
    // A memory context draws straight into its selected bitmap's image with a painter that ends
    // when this scope closes. Shared bitmaps are not drawn into, nor is a context with no bitmap
    // selected.
    if (hdc->kind == DeviceContext::Kind::Memory) {
        GdiObject* bitmap = LiveGdi(hdc->bitmap, GdiObject::Kind::Bitmap);
        if (!bitmap || bitmap->shared || bitmap->image.isNull()) return false;
        QPainter p(&bitmap->image);
        draw(p);
        return true;
    }
    return false;
}

// A missing or hollow pen turns outlines off. A cosmetic pen keeps its width in device pixels
// whatever transform the painter has.
void UsePen(QPainter& p, HDC hdc) {
    GdiObject* pen = LiveGdi(hdc->pen, GdiObject::Kind::Pen);
    if (!pen || pen->hollow) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(pen->color);
    qpen.setWidth(pen->penWidth);
    qpen.setCosmetic(true);
    p.setPen(qpen);
}

// SRCCOPY maps to SourceOver rather than Source, so the transparent pixels of a source leave the
// target as it was. Any other unlisted code sets `known` to false, and BitBlt then refuses it.
QPainter::CompositionMode ModeOf(DWORD rop, bool* known) {
    *known = true;
    switch (rop) {
        case SRCCOPY:
            return QPainter::CompositionMode_SourceOver;
        case SRCPAINT:
            return QPainter::RasterOp_SourceOrDestination;
        case SRCAND:
            return QPainter::RasterOp_SourceAndDestination;
        case SRCINVERT:
            return QPainter::RasterOp_SourceXorDestination;
        case NOTSRCCOPY:
            return QPainter::RasterOp_NotSource;
        default:
            *known = false;
            return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

// An empty or inverted rectangle draws nothing but still succeeds on a live context.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return LiveDc(hdc) ? TRUE : FALSE;
    return WithPainter(hdc,
                       [&](QPainter& p) {
                           GdiObject* brush = LiveGdi(hdc->brush, GdiObject::Kind::Brush);
                           if (brush && !brush->hollow)
                               p.fillRect(QRect(left, top, right - left, bottom - top), brush->color);
                           UsePen(p, hdc);
                           // The outline pass must not fill again with whatever brush the painter
                           // holds.
                           p.setBrush(Qt::NoBrush);
                           // A 1-pixel pen's drawRect covers one pixel more than the rectangle on
                           // the right and bottom, hence the -1. For (0,0,10,5) the fill covers x
                           // 0..9 and y 0..4, and QRect(0,0,9,4) is outlined over those same
                           // pixels.
                           if (p.pen().style() != Qt::NoPen)
                               p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
                       })
               ? TRUE
               : FALSE;
}

// The brush is checked before the context and comes from the argument, not the selection. A hollow
// brush draws nothing, but the call still returns 1 when the context can draw.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    GdiObject* b = LiveGdi(brush, GdiObject::Kind::Brush);
    if (!rect || !b) return 0;
    return WithPainter(hdc,
                       [&](QPainter& p) {
                           if (!b->hollow)
                               p.fillRect(QRect(rect->left, rect->top, rect->right - rect->left,
                                                rect->bottom - rect->top),
                                          b->color);
                       })
               ? 1
               : 0;
}

// Only the current position changes; nothing is drawn.
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
    if (!LiveDc(hdc)) return FALSE;
    if (previous) *previous = {hdc->position.x(), hdc->position.y()};
    hdc->position = QPoint(x, y);
    return TRUE;
}

// The previous position is packed with x in the low 16 bits and y in the high 16 bits.
DWORD MoveTo(HDC hdc, int x, int y) {
    POINT old{};
    if (!MoveToEx(hdc, x, y, &old)) return 0;
    return static_cast<DWORD>(MAKELPARAM(old.x, old.y));
}

// The position moves to the end point even when the context cannot draw, so later lines start from
// the right place.
BOOL LineTo(HDC hdc, int x, int y) {
    if (!LiveDc(hdc)) return FALSE;
    const QPoint from = hdc->position;
    const QPoint to(x, y);
    WithPainter(hdc, [&](QPainter& p) {
        UsePen(p, hdc);
        // The end point belongs to the next line: stop one pixel short.
        QPoint end = to;
        // Only horizontal and vertical lines are shortened: (0,0) to (5,0) draws x 0..4. Diagonal
        // lines are drawn to the end point itself.
        if (from.y() == to.y() && from.x() != to.x())
            end.rx() += from.x() < to.x() ? -1 : 1;
        else if (from.x() == to.x() && from.y() != to.y())
            end.ry() += from.y() < to.y() ? -1 : 1;
        // A zero-length line draws nothing.
        if (from != to) p.drawLine(from, end);
    });
    hdc->position = to;
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int length) {
    // `length` counts UTF-8 bytes, not characters.
    if (!LiveDc(hdc) || !text || length < 0) return FALSE;
    const QString s = FromUtf8(text, length);
    FontMeasures m;
    const QFont font = FontOfContext(hdc, &m);
    // The text's width only places centred or right-aligned text and sizes an opaque background.
    const bool needsWidth = (hdc->textAlign & TA_CENTER) != TA_LEFT || hdc->bkMode == OPAQUE;
    const int width = needsWidth ? QFontMetrics(font).horizontalAdvance(s) : 0;
    int left = x;
    if ((hdc->textAlign & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if ((hdc->textAlign & TA_CENTER) == TA_RIGHT)
        left = x - width;
    int top = y;
    // With an ascent of 12 and a height of 15, baseline alignment at y=50 puts the top at 38, and
    // bottom alignment puts it at 35.
    if ((hdc->textAlign & TA_BASELINE) == TA_BASELINE)
        top = y - m.ascent;
    else if ((hdc->textAlign & TA_BASELINE) == TA_BOTTOM)
        top = y - m.height;
    WithPainter(hdc, [&](QPainter& p) {
        p.setFont(font);
        // The opaque background covers the text's width and the full cell height of the font, not
        // just the glyphs.
        if (hdc->bkMode == OPAQUE) p.fillRect(QRect(left, top, width, m.height), ToQColor(hdc->bkColor));
        p.setPen(ToQColor(hdc->textColor));
        // drawText places the baseline at the point, so the top is moved down by the ascent.
        p.drawText(QPoint(left, top + m.ascent), s);
    });
    // TRUE is returned even when the context has nothing to draw on.
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    if (!LiveDc(dest) || width <= 0 || height <= 0) return FALSE;
    // Blackness and whiteness fill without reading the source, so no source context is needed.
    if (rop == BLACKNESS || rop == WHITENESS) {
        return WithPainter(dest,
                           [&](QPainter& p) {
                               p.fillRect(QRect(x, y, width, height),
                                          rop == BLACKNESS ? Qt::black : Qt::white);
                           })
                   ? TRUE
                   : FALSE;
    }
    bool known = false;
    const QPainter::CompositionMode mode = ModeOf(rop, &known);
    if (!known || !LiveDc(source)) return FALSE;
    GdiObject* bitmap = LiveGdi(source->bitmap, GdiObject::Kind::Bitmap);
    // The source must have a bitmap selected that has a size.
    if (!bitmap || BitmapSize(bitmap).isEmpty()) return FALSE;
    return WithPainter(dest,
                       [&](QPainter& p) {
                           p.setCompositionMode(mode);
                           // The target's pixel ratio picks the double picture for any ratio above
                           // 1, such as 1.5.
                           const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
                           // A module bitmap is decoded here, at the scale it is drawn at. Source
                           // rectangles count in the bitmap's own size; its pixels may be twice as many.
                           // Any enlargement draws from the large pictures, never the small ones blown up.
                           const QImage& pixels = BitmapPixels(bitmap, ratio > 1.0 ? 2 : 1);
                           // `r` converts the bitmap's own units into picture pixels. A bitmap 32
                           // wide with a 64-pixel picture gives r = 2, so the source rectangle
                           // (4,0,8,8) reads pixels (8,0,16,16).
                           const qreal r = qreal(pixels.width()) / BitmapSize(bitmap).width();
                           p.drawImage(QRectF(x, y, width, height), pixels,
                                       QRectF(sourceX * r, sourceY * r, width * r, height * r));
                       })
               ? TRUE
               : FALSE;
}
