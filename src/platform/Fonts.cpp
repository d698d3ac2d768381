// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts: LOGFONT to QFont, and the metrics of the selected font. As on the
// classic platform, a positive height asks for the character cell (tmHeight)
// and a negative one for the character alone (the cell less its internal
// leading).
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cstring>
#include <thread>

#include "Gdi.h"
#include "internal/FontMeasures.h"
#include "internal/Objects.h"

namespace {

constexpr int MaxFontPixels = 500;

GdiObject* FontObjectOf(DeviceContext* dc) {
    if (GdiObject* f = LiveGdi(dc->font, GdiObject::Kind::Font)) return f;
    return LiveGdi(SystemFontObject(), GdiObject::Kind::Font);
}

// Measured once per font object; every text call after that reads them.
const FontMeasures& MeasuresOf(GdiObject* f) {
    if (!f->measures) f->measures = MeasureFont(f->font, f->cellHeight);
    return *f->measures;
}

int NaturalCell(const QFont& font) {
    QFontMetrics fm(font);
    return fm.ascent() + fm.descent();
}

}  // namespace

void PrepareFontsAhead() {
    // The font database may be filled from any thread (it holds its own
    // lock); doing it here overlaps reading the fonts' configuration with the
    // program's own start-up.
    static std::thread* preparing = nullptr;
    if (preparing || !QCoreApplication::instance()) return;
    preparing = new std::thread([] { (void)QFontDatabase::families(); });
    qAddPostRoutine([] {
        if (preparing && preparing->joinable()) preparing->join();
    });
}

FontMeasures MeasureFont(const QFont& font, int cellHeight) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFontMetrics fm(font);
    FontMeasures m;
    m.descent = fm.descent();
    m.ascent = fm.ascent() + std::max(0, cellHeight - (fm.ascent() + fm.descent()));
    m.height = m.ascent + m.descent;
    const int characterHeight = font.pixelSize() > 0 ? font.pixelSize() : fm.height();
    m.internalLeading = std::max(0, m.height - characterHeight);
    // The width of the 52 letters over 26, halved with rounding.
    m.aveCharWidth = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    m.maxCharWidth = fm.maxWidth();
    return m;
}

QFont FontOfCharacterHeight(QFont base, int pixels) {
    base.setPixelSize(std::clamp(pixels, 1, MaxFontPixels));
    return base;
}

QFont FontOfCellHeight(QFont base, int cellHeight) {
    cellHeight = std::clamp(cellHeight, 1, MaxFontPixels);
    // A cell is a little over the character height: start below and walk to
    // the largest size that still fits.
    int pixels = std::max(1, cellHeight * 6 / 7);
    base.setPixelSize(pixels);
    while (pixels > 1 && NaturalCell(base) > cellHeight) base.setPixelSize(--pixels);
    for (;;) {
        QFont bigger = base;
        bigger.setPixelSize(pixels + 1);
        if (pixels + 1 > MaxFontPixels || NaturalCell(bigger) > cellHeight) break;
        base = bigger;
        ++pixels;
    }
    return base;
}

int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf) return nullptr;
    QFont font = SystemFont();
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lf->lfFaceName, LF_FACESIZE);
    if (face[0]) {
        font.setFamily(QString::fromUtf8(face));
    } else if ((lf->lfPitchAndFamily & 0x3) == FIXED_PITCH) {
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    }
    font.setWeight(lf->lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf->lfItalic != 0);
    font.setUnderline(lf->lfUnderline != 0);
    font.setStrikeOut(lf->lfStrikeOut != 0);
    auto* o = new GdiObject;
    o->kind = GdiObject::Kind::Font;
    if (lf->lfHeight > 0) {
        o->font = FontOfCellHeight(font, lf->lfHeight);
        o->cellHeight = std::min<LONG>(lf->lfHeight, MaxFontPixels);
    } else if (lf->lfHeight < 0) {
        o->font = FontOfCharacterHeight(font, lf->lfHeight < -MaxFontPixels ? MaxFontPixels : -lf->lfHeight);
    } else {
        o->font = font;  // the system font's size
    }
    RegisterGdiObject(o);
    return o;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    if (!LiveDc(hdc) || !tm) return FALSE;
    GdiObject* f = FontObjectOf(hdc);
    const FontMeasures& m = MeasuresOf(f);
    *tm = {};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = 0;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    tm->tmWeight = f->font.bold() ? FW_BOLD : FW_NORMAL;
    return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int length, POINT* size) {
    if (!LiveDc(hdc) || !size) return FALSE;
    GdiObject* f = FontObjectOf(hdc);
    QFontMetrics fm(f->font);
    *size = {fm.horizontalAdvance(FromUtf8(text, length)), MeasuresOf(f).height};
    return TRUE;
}

QFont FontOfContext(DeviceContext* dc, FontMeasures* measures) {
    GdiObject* f = FontObjectOf(dc);
    if (measures) *measures = MeasuresOf(f);
    return f->font;
}
