// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A gettext .po or .pot file, as the texts tool reads and writes it: each
// message's comments, flags, context, English text (with its plural) and
// translations. Obsolete messages ("#~") are left out. Pure C++.
#include <string>
#include <string_view>
#include <vector>

struct PoMessage {
    std::vector<std::string> comments;  // "#." and "#:" lines, as written
    std::vector<std::string> flags;     // of the "#," lines: "c-format", "fuzzy"
    bool hasContext = false;
    std::string context;
    std::string id;
    bool hasPlural = false;
    std::string idPlural;
    std::vector<std::string> translations;  // msgstr, or msgstr[0], msgstr[1]...

    bool IsHeader() const { return id.empty() && !hasContext; }
    bool HasFlag(std::string_view flag) const;
};

// Reads a .po file's text; false with the line and reason when it is not one.
bool ReadPo(std::string_view text, std::vector<PoMessage>* messages, std::string* why);

// The messages as a .po file's text, one line for each string.
std::string WritePo(const std::vector<PoMessage>& messages);

// A text as a quoted .po string, with C escapes.
std::string PoQuote(std::string_view text);
