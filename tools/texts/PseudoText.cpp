// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PseudoText.h"

#include <cstring>

namespace {

// The accented look-alike of each ASCII letter (UTF-8), a to z, A to Z.
const char* const LOWER[26] = {"á", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "ï", "ĵ", "ķ", "ļ", "ɱ",
                               "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "ü", "ṽ", "ŵ", "ẋ", "ý", "ž"};
const char* const UPPER[26] = {"Å", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Ï", "Ĵ", "Ķ", "Ļ", "Ṁ",
                               "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Ü", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c); }

// The length of the printf directive at s[i] ('%'), 0 when there is none.
size_t DirectiveLength(std::string_view s, size_t i) {
    size_t j = i + 1;
    if (j < s.size() && s[j] == '%') return 2;
    size_t k = j;
    while (k < s.size() && IsDigit(s[k])) ++k;
    if (k > j && k < s.size() && s[k] == '$') j = k + 1;  // "%1$s"
    while (j < s.size() && IsOneOf(s[j], "-+ #0'I")) ++j;
    if (j < s.size() && s[j] == '*') ++j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j < s.size() && s[j] == '.') {
        ++j;
        if (j < s.size() && s[j] == '*') ++j;
        while (j < s.size() && IsDigit(s[j])) ++j;
    }
    while (j < s.size() && IsOneOf(s[j], "hlLqjzZt")) ++j;
    if (j < s.size() && IsOneOf(s[j], "diouxXeEfFgGaAcspnCS")) return j + 1 - i;
    return 0;
}

// The length of the markup entity at s[i] ('&'): "&amp;", "&#38;"; 0 else.
size_t EntityLength(std::string_view s, size_t i) {
    size_t j = i + 1;
    if (j < s.size() && s[j] == '#') ++j;
    const size_t start = j;
    while (j < s.size() && j - start < 8 && (IsLetter(s[j]) || IsDigit(s[j]))) ++j;
    return j > start && j < s.size() && s[j] == ';' ? j + 1 - i : 0;
}

// The length of the markup tag at s[i] ('<'): "<b>", "</p>", "<br/>"; 0 else.
size_t TagLength(std::string_view s, size_t i) {
    if (i + 1 >= s.size() || !(IsLetter(s[i + 1]) || s[i + 1] == '/')) return 0;
    const size_t close = s.find('>', i + 1);
    const size_t reopen = s.find('<', i + 1);
    return close != std::string_view::npos && close < reopen ? close + 1 - i : 0;
}

// Characters, not bytes: a UTF-8 sequence counts once.
size_t Characters(std::string_view s) {
    size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string PseudoText(std::string_view english) {
    const size_t tab = english.find('\t');
    const std::string_view body = english.substr(0, tab);
    const std::string_view key = tab == std::string_view::npos ? std::string_view() : english.substr(tab);

    std::string out = "[";
    for (size_t i = 0; i < body.size();) {
        const char c = body[i];
        size_t keep = 0;  // bytes copied as they are
        if (c == '{') {
            const size_t close = body.find('}', i + 1);
            if (i + 1 < body.size() && body[i + 1] == '{')
                keep = 2;
            else if (close != std::string_view::npos)
                keep = close + 1 - i;
        } else if (c == '%') {
            keep = DirectiveLength(body, i);
        } else if (c == '&') {
            keep = EntityLength(body, i);
            const char next = i + 1 < body.size() ? body[i + 1] : ' ';
            if (keep == 0 && (next == '&' || IsLetter(next) || IsDigit(next))) keep = 2;  // "&O", "&&"
        } else if (c == '<') {
            keep = TagLength(body, i);
        }
        if (keep > 0) {
            out += body.substr(i, keep);
            i += keep;
        } else if (c >= 'a' && c <= 'z') {
            out += LOWER[c - 'a'];
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            out += UPPER[c - 'A'];
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    // About 40 % longer in all, the brackets counted.
    const size_t length = Characters(body);
    const size_t target = (length * 14 + 9) / 10;
    const size_t padding = target > length + 3 ? target - length - 2 : 1;
    out.append(padding, '~');
    out += ']';
    out += key;
    return out;
}
