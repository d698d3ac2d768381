// Fonts: LOGFONT to QFont, and the metrics of the selected font.
#include <QFontMetrics>
#include <cstring>

#include "Gdi.h"
#include "internal/Objects.h"

namespace {

const QFont& FontOf(DeviceContext* dc) {
    GdiObject* f = LiveGdi(dc->font, GdiObject::Kind::Font);
    return f ? f->font : SystemFont();
}

}  // namespace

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
    // A height is the character cell's height in pixels, whatever its sign.
    LONG height = lf->lfHeight < 0 ? -lf->lfHeight : lf->lfHeight;
    if (height > 0) font.setPixelSize(std::min<LONG>(height, 500));
    font.setWeight(lf->lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf->lfItalic != 0);
    font.setUnderline(lf->lfUnderline != 0);
    font.setStrikeOut(lf->lfStrikeOut != 0);
    auto* o = new GdiObject;
    o->kind = GdiObject::Kind::Font;
    o->font = font;
    RegisterGdiObject(o);
    return o;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    if (!LiveDc(hdc) || !tm) return FALSE;
    QFontMetrics fm(FontOf(hdc));
    *tm = {};
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    tm->tmHeight = fm.ascent() + fm.descent();
    tm->tmInternalLeading = 0;
    tm->tmExternalLeading = std::max(0, fm.leading());
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = FontOf(hdc).bold() ? FW_BOLD : FW_NORMAL;
    return TRUE;
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int length, POINT* size) {
    if (!LiveDc(hdc) || !size) return FALSE;
    QFontMetrics fm(FontOf(hdc));
    *size = {fm.horizontalAdvance(FromUtf8(text, length)), fm.ascent() + fm.descent()};
    return TRUE;
}

QFont FontOfContext(DeviceContext* dc) { return FontOf(dc); }
