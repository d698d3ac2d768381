// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translate.h"

#include <deque>

namespace {

// Every catalogue used in this run is kept: a text found in one may still be
// held (a window's title) after the player changes the language.
std::deque<Catalogue>& Used() {
    // A deque is used because push_back leaves earlier elements where they are, so texts already
    // handed out stay valid; the default-built first entry is an empty catalogue, so Current works
    // before any UseCatalogue.
    static std::deque<Catalogue> used(1);  // English first
    return used;
}

const Catalogue& Current() { return Used().back(); }

}  // namespace

// Catalogues are only ever added, and each call makes the newest one current.
void UseCatalogue(Catalogue catalogue) { Used().push_back(std::move(catalogue)); }

const Catalogue& CurrentCatalogue() { return Current(); }

const char* Tr(const char* text) {
    const char* found = Current().Find(text);
    // When nothing is found, the English text itself is returned, so it lives as long as the
    // caller's text.
    return found ? found : text;
}

const char* TrC(const char* context, const char* text) {
    const char* found = Current().Find(text, context);
    return found ? found : text;
}

const char* TrN(const char* singular, const char* plural, uint64_t n) {
    if (const char* found = Current().FindPlural(singular, n)) return found;
    // With no translation, English's own rule applies: n == 1 takes singular.
    return n == 1 ? singular : plural;
}

std::string Fill(std::string_view sentence,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    out.reserve(sentence.size() + 32);
    for (size_t i = 0; i < sentence.size();) {
        const char c = sentence[i];
        // "{{" gives one brace, while a lone "}" has no meaning and is copied.
        if (c == '{' && i + 1 < sentence.size() && sentence[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '{') {
            const size_t close = sentence.find('}', i + 1);
            // A '{' with no '}' after it, or a name not among values, is copied as it stands, so
            // "{x}" stays "{x}".
            if (close != std::string_view::npos) {
                const std::string_view name = sentence.substr(i + 1, close - i - 1);
                bool replaced = false;
                // The first pair with the name wins.
                for (const auto& [key, value] : values)
                    if (key == name) {
                        out += value;
                        replaced = true;
                        break;
                    }
                if (replaced) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}
