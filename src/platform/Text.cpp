// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text and colour conversions shared by the platform's files.
#include <cctype>
#include <cstring>

#include "internal/Objects.h"

// COLORREF keeps red in the low byte: RGB(0x12, 0x34, 0x56) is 0x00563412, which this reads back
// as red 0x12, green 0x34, blue 0x56; the top byte is ignored.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

COLORREF ToColorRef(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QString FromUtf8(LPCSTR text) { return text ? QString::fromUtf8(text) : QString(); }

QString FromUtf8(LPCSTR text, int length) {
    if (!text || length <= 0) return QString();
    return QString::fromUtf8(text, length);
}

// Returns the bytes written, not counting the terminator. The UTF-8 "é" (0xC3 0xA9) copied into
// size 2 gives n = 1; text[1] is a continuation byte, so n drops to 0 and the buffer holds "".
int CopyText(const QByteArray& text, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    int n = std::min<int>(static_cast<int>(text.size()), size - 1);
    // Never end inside a UTF-8 sequence: back off over continuation bytes.
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, text.constData(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

int CopyText(const QString& text, LPSTR buffer, int size) { return CopyText(text.toUtf8(), buffer, size); }

std::string UpperAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A string name is compared upper-cased and a number as decimal text: "square" and "SQUARE" give
// "SQUARE", 5 gives "5".
std::string ResourceKeyName(ResName name) {
    if (name.name) return UpperAscii(name.name);
    return std::to_string(name.id);
}

// Built once, on the first call; every caller shares that one font.
const QFont& SystemFont() {
    static const QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        f.setStyleStrategy(QFont::PreferAntialias);
        return f;
    }();
    return font;
}
