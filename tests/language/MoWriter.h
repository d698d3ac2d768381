// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Compiled catalogues made in the tests, laid out as msgfmt lays them out:
// the header, the two tables, then the strings, each followed by a NUL.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Pairs of (original, translation); the original "" is the header.
inline std::string MoBytes(std::vector<std::pair<std::string, std::string>> messages) {
    std::sort(messages.begin(), messages.end());
    const uint32_t n = static_cast<uint32_t>(messages.size());
    const uint32_t originals = 28, translations = originals + 8 * n;
    std::string out(28 + 16 * n, '\0');
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put(0, 0x950412de);
    put(8, n);
    put(12, originals);
    put(16, translations);
    for (int side = 0; side < 2; ++side)
        for (uint32_t i = 0; i < n; ++i) {
            const std::string& text = side == 0 ? messages[i].first : messages[i].second;
            put((side == 0 ? originals : translations) + 8 * i, static_cast<uint32_t>(text.size()));
            put((side == 0 ? originals : translations) + 8 * i + 4, static_cast<uint32_t>(out.size()));
            out += text;
            out += '\0';
        }
    return out;
}

inline std::string Header(const std::string& plural, const std::string& language = "de") {
    return "Language: " + language + "\nContent-Type: text/plain; charset=UTF-8\nPlural-Forms: " + plural + "\n";
}
