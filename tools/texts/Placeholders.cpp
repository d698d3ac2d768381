// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Placeholders.h"

// Scans left to right. "{{" is skipped as a pair, and "{" up to the next "}" gives the name
// between them, empty for "{}". A "{" with no later "}" ends the scan. "{{a}} {card}" gives only
// "card", since "}}" is plain text.
std::set<std::string> Placeholders(std::string_view sentence) {
    std::set<std::string> names;
    for (size_t i = 0; i < sentence.size();) {
        if (sentence[i] != '{') {
            ++i;
        } else if (i + 1 < sentence.size() && sentence[i + 1] == '{') {
            i += 2;
        } else {
            const size_t close = sentence.find('}', i + 1);
            if (close == std::string_view::npos) break;
            names.emplace(sentence.substr(i + 1, close - i - 1));
            i = close + 1;
        }
    }
    return names;
}
