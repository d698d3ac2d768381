// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cctype>
#include <map>
#include <string>

#include "Utf8.h"

std::map<int, std::string> ParseStringTable(const std::string& text) {
    std::map<int, std::string> strings;
    size_t start = 0;
    // A leading UTF-8 byte order mark is skipped, so that the first line's id is read as digits
    // rather than rejected.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Moving past the newline: on the last line without one, end equals the size, start goes
        // one beyond it and the loop stops.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        // The id is everything before the first tab and must be one to five characters; a line
        // without a tab, or one starting with a tab, is ignored.
        if (tab == std::string::npos || tab == 0 || tab > 5) continue;
        bool digits = true;
        for (size_t i = 0; i < tab; ++i) digits = digits && std::isdigit(static_cast<unsigned char>(line[i]));
        if (!digits) continue;
        int id = std::stoi(line.substr(0, tab));
        // Five digits reach 99999, so ids above 65535 are dropped here. A later line with an id
        // already read replaces the earlier text.
        if (id > 65535) continue;
        strings[id] = ValidUtf8(line.substr(tab + 1));
    }
    return strings;
}
