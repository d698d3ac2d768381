// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Device contexts and GDI objects.
#include "Gdi.h"

#include <QPaintDevice>
#include <algorithm>
#include <cstring>

#include "Window.h"
#include "internal/Objects.h"

namespace {

// Stock objects are marked shared so DeleteObject leaves them alone, and they are registered so
// LiveGdi accepts them like any other handle.
GdiObject* MakeStock(GdiObject::Kind kind, QColor color, bool hollow = false) {
    auto* o = new GdiObject;
    o->kind = kind;
    o->color = color;
    o->hollow = hollow;
    o->shared = true;
    RegisterGdiObject(o);
    return o;
}

// A new context starts with the white brush, the black pen and the system font.
void InitDefaults(DeviceContext* dc) {
    // Every new context starts from these selections, so SelectObject always has a previous brush,
    // pen and font to return.
    dc->brush = GetStockObject(WHITE_BRUSH);
    dc->pen = GetStockObject(BLACK_PEN);
    dc->font = GetStockObject(SYSTEM_FONT);
}

// Turns a handle into its context, or null when it is not a live context.
DeviceContext* LiveContext(HDC hdc) { return LiveDc(hdc) ? hdc : nullptr; }

}  // namespace

// Fonts.cpp falls back to this font when a context's selected font is no longer live.
HGDIOBJ SystemFontObject() { return GetStockObject(SYSTEM_FONT); }

// The statics are made together on the first call and live for the whole run. An unknown index
// gives a null handle.
HGDIOBJ GetStockObject(int index) {
    static GdiObject* white = MakeStock(GdiObject::Kind::Brush, Qt::white);
    static GdiObject* ltgray = MakeStock(GdiObject::Kind::Brush, QColor(192, 192, 192));
    static GdiObject* gray = MakeStock(GdiObject::Kind::Brush, QColor(128, 128, 128));
    static GdiObject* dkgray = MakeStock(GdiObject::Kind::Brush, QColor(64, 64, 64));
    static GdiObject* black = MakeStock(GdiObject::Kind::Brush, Qt::black);
    static GdiObject* nullBrush = MakeStock(GdiObject::Kind::Brush, Qt::black, true);
    static GdiObject* whitePen = MakeStock(GdiObject::Kind::Pen, Qt::white);
    static GdiObject* blackPen = MakeStock(GdiObject::Kind::Pen, Qt::black);
    static GdiObject* nullPen = MakeStock(GdiObject::Kind::Pen, Qt::black, true);
    // The system font is made shared like the others, with the platform's system font set after
    // creation.
    static GdiObject* systemFont = [] {
        GdiObject* f = MakeStock(GdiObject::Kind::Font, Qt::black);
        f->font = SystemFont();
        return f;
    }();
    switch (index) {
        case WHITE_BRUSH:
            return white;
        case LTGRAY_BRUSH:
            return ltgray;
        case GRAY_BRUSH:
            return gray;
        case DKGRAY_BRUSH:
            return dkgray;
        case BLACK_BRUSH:
            return black;
        case NULL_BRUSH:
            return nullBrush;
        case WHITE_PEN:
            return whitePen;
        case BLACK_PEN:
            return blackPen;
        case NULL_PEN:
            return nullPen;
        case SYSTEM_FONT:
            return systemFont;
        default:
            return nullptr;
    }
}

// A painter exists only while the window has a pending paint region and a widget. Otherwise the
// context draws nothing, and rcPaint is empty at (0,0,0,0).
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w) return nullptr;
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Paint;
    dc->hwnd = hwnd;
    InitDefaults(dc);
    QRect bounds;
    if (w->paintRegion && w->widget) {
        dc->painter = std::make_unique<QPainter>(w->widget.data());
        // Clipping to the pending region keeps drawing inside the part being repainted.
        dc->painter->setClipRegion(*w->paintRegion);
        dc->pixelRatio = w->widget->devicePixelRatioF();
        bounds = w->paintRegion->boundingRect();
    }
    RegisterDc(dc);
    if (paint) {
        paint->hdc = dc;
        paint->fErase = FALSE;
        // QRect's right() and bottom() are inclusive, so the exclusive RECT edges are built from
        // left plus width and top plus height.
        paint->rcPaint = {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                          bounds.top() + bounds.height()};
    }
    return dc;
}

// Deleting the context destroys its painter, which ends the painting on the widget.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (!paint || !LiveDc(paint->hdc)) return FALSE;
    UnregisterDc(paint->hdc);
    delete paint->hdc;
    return TRUE;
}

// An info context has neither a painter nor a bitmap, so drawing through it does nothing; it
// serves for fonts and metrics. Its window is null when the handle is not live.
HDC GetDC(HWND hwnd) {
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Info;
    dc->hwnd = LiveWindow(hwnd);
    if (dc->hwnd && dc->hwnd->widget) dc->pixelRatio = dc->hwnd->widget->devicePixelRatioF();
    InitDefaults(dc);
    RegisterDc(dc);
    return dc;
}

// Only info contexts are released here; paint and memory contexts return 0.
int ReleaseDC(HWND, HDC hdc) {
    if (!LiveContext(hdc) || hdc->kind != DeviceContext::Kind::Info) return 0;
    UnregisterDc(hdc);
    delete hdc;
    return 1;
}

// The pixel ratio comes from a live source context, so bitmaps made from this one match that
// screen.
HDC CreateCompatibleDC(HDC hdc) {
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Memory;
    if (DeviceContext* source = LiveContext(hdc)) dc->pixelRatio = source->pixelRatio;
    InitDefaults(dc);
    RegisterDc(dc);
    return dc;
}

// Only memory contexts can be deleted this way.
BOOL DeleteDC(HDC hdc) {
    if (!LiveContext(hdc) || hdc->kind != DeviceContext::Kind::Memory) return FALSE;
    UnregisterDc(hdc);
    delete hdc;
    return TRUE;
}

// Returns the object that held the slot before, for the caller to select back later.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = LiveContext(hdc);
    GdiObject* o = LiveGdi(object);
    if (!dc || !o) return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (o->kind) {
        case GdiObject::Kind::Brush:
            slot = &dc->brush;
            break;
        case GdiObject::Kind::Pen:
            slot = &dc->pen;
            break;
        case GdiObject::Kind::Font:
            slot = &dc->font;
            break;
        case GdiObject::Kind::Bitmap:
            // Bitmaps can be selected only into memory contexts; any other context gets null and
            // keeps its selection.
            if (dc->kind != DeviceContext::Kind::Memory) return nullptr;
            slot = &dc->bitmap;
            break;
    }
    // A memory context's bitmap slot starts empty, so the first bitmap selected returns null.
    HGDIOBJ previous = *slot;
    *slot = o;
    return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = LiveGdi(object);
    if (!o) return FALSE;
    // Deleting a shared object succeeds without freeing it.
    if (o->shared) return TRUE;
    UnregisterGdiObject(o);
    delete o;
    return TRUE;
}

// Only bitmaps are described, and `size` must hold a whole BITMAP.
int GetObject(HGDIOBJ object, int size, void* out) {
    GdiObject* o = LiveGdi(object, GdiObject::Kind::Bitmap);
    if (!o || !out || size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP bm{};
    // A module bitmap knows its size before it is decoded.
    const QSize drawn = BitmapSize(o);
    bm.bmWidth = drawn.width();
    bm.bmHeight = drawn.height();
    // Sizes are the bitmap's drawn size, not its pixel count: a bitmap with a double picture
    // reports the smaller size, at 4 bytes a pixel.
    bm.bmWidthBytes = static_cast<LONG>(drawn.width()) * 4;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    std::memcpy(out, &bm, sizeof bm);
    return sizeof bm;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto* o = new GdiObject;
    o->kind = GdiObject::Kind::Brush;
    o->color = ToQColor(color);
    RegisterGdiObject(o);
    return o;
}

// The width is at least 1. Any style except PS_NULL draws as a solid line, since UsePen reads only
// the colour and width.
HPEN CreatePen(int style, int width, COLORREF color) {
    auto* o = new GdiObject;
    o->kind = GdiObject::Kind::Pen;
    o->color = ToQColor(color);
    o->penWidth = std::max(1, width);
    o->hollow = style == PS_NULL;
    RegisterGdiObject(o);
    return o;
}

int ContextPixelRatio(HDC hdc) {
    const DeviceContext* dc = LiveContext(hdc);
    // Any ratio above 1, such as 1.25 or 1.5, counts as 2.
    return dc ? (dc->pixelRatio > 1.0 ? 2 : 1) : 0;
}

int ContextScalePercent(HDC hdc) {
    const DeviceContext* dc = LiveContext(hdc);
    // A ratio of 1.25 gives 125.
    return dc ? qRound(dc->pixelRatio * 100) : 0;
}

HBITMAP CreateTransparentBitmap(HDC hdc, int width, int height) {
    const DeviceContext* dc = LiveContext(hdc);
    // Each side is limited to 1 through 8192.
    if (!dc || width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
    const qreal ratio = std::max<qreal>(1.0, dc->pixelRatio);
    auto* o = new GdiObject;
    o->kind = GdiObject::Kind::Bitmap;
    // The image has the context's own ratio in pixels, never fewer than one per unit: 100×20 at
    // 1.5 gives 150×30 pixels. Setting the image's ratio lets painters keep drawing in the 100×20
    // units.
    o->image = QImage(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
    o->image.setDevicePixelRatio(ratio);
    o->image.fill(Qt::transparent);
    RegisterGdiObject(o);
    return o;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
    auto* o = new GdiObject;
    o->kind = GdiObject::Kind::Bitmap;
    // Compatible with a screen of pixel ratio 2: twice the pixels at the same
    // size, so what is drawn into it keeps the screen's sharpness.
    const int ratio = ContextPixelRatio(hdc) >= 2 ? 2 : 1;
    // The image has no alpha and starts black.
    o->image = QImage(width * ratio, height * ratio, QImage::Format_RGB32);
    o->image.setDevicePixelRatio(ratio);
    o->image.fill(Qt::black);
    RegisterGdiObject(o);
    return o;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = LiveContext(hdc);
    if (!dc) return 0;
    COLORREF old = dc->textColor;
    dc->textColor = color;
    return old;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = LiveContext(hdc);
    if (!dc) return 0;
    COLORREF old = dc->bkColor;
    dc->bkColor = color;
    return old;
}

int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = LiveContext(hdc);
    // Only TRANSPARENT and OPAQUE are accepted; anything else returns 0 and leaves the mode
    // unchanged.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}

UINT SetTextAlign(HDC hdc, UINT align) {
    DeviceContext* dc = LiveContext(hdc);
    if (!dc) return 0;
    UINT old = dc->textAlign;
    dc->textAlign = align;
    return old;
}

int SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = LiveContext(hdc);
    // MM_TEXT is the only mode, so nothing changes; the current mode is returned as the old one.
    if (!dc || mode != MM_TEXT) return 0;
    return dc->mapMode;
}

int GetMapMode(HDC hdc) {
    DeviceContext* dc = LiveContext(hdc);
    return dc ? dc->mapMode : 0;
}

// Only the identity mapping exists: device and logical units are pixels.
BOOL DPtoLP(HDC hdc, POINT*, int) { return LiveContext(hdc) ? TRUE : FALSE; }
BOOL LPtoDP(HDC hdc, POINT*, int) { return LiveContext(hdc) ? TRUE : FALSE; }
