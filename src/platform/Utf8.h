// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text read from the game's files is UTF-8. A byte that does not belong to a
// well-formed character becomes U+FFFD, so that every buffer the text is cut
// into holds whole characters only. Plain C++.
#include <string>

inline std::string ValidUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        size_t length = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
        // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            const unsigned char next = byte(i + k);
            whole = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        if (whole) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}
