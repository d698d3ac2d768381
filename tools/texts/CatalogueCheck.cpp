// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueCheck.h"

#include <algorithm>
#include <set>

#include "Placeholders.h"

namespace {

// Lists the names in the set's sorted order: {"card", "count"} gives "{card}, {count}", and an
// empty set gives "none".
std::string Names(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "{" : ", {") + name + "}";
    return out.empty() ? "none" : out;
}

}  // namespace

// total counts every message except the header, fuzzy ones included. translated counts non-fuzzy
// messages whose every form is non-empty. Only non-fuzzy, non-empty forms are compared with the
// English.
CatalogueCheck CheckCatalogue(const std::vector<PoMessage>& messages) {
    CatalogueCheck check;
    for (const PoMessage& m : messages) {
        if (m.IsHeader()) continue;
        ++check.total;
        // msgfmt leaves fuzzy messages out of the compiled catalogue.
        if (m.HasFlag("fuzzy")) continue;
        const bool complete = std::none_of(m.translations.begin(), m.translations.end(),
                                           [](const std::string& t) { return t.empty(); });
        if (complete) ++check.translated;
        const std::set<std::string> english = Placeholders(m.id);
        const std::set<std::string> englishPlural = Placeholders(m.idPlural);
        for (size_t i = 0; i < m.translations.size(); ++i) {
            const std::string& text = m.translations[i];
            if (text.empty()) continue;
            const std::set<std::string> names = Placeholders(text);
            // The names are compared as sets, so order and repetition do not matter. In a plural
            // message msgstr[0] "One card" passes with no names, because the English plural form
            // may have {count} while the singular has none.
            if (names == english || (m.hasPlural && names == englishPlural)) continue;
            const std::string form = m.hasPlural ? "msgstr[" + std::to_string(i) + "]" : "msgstr";
            check.faults.push_back(PoQuote(m.id) + ": " + form + " has " + Names(names) +
                                   " where the English has " + Names(english) +
                                   (m.hasPlural ? " (plural " + Names(englishPlural) + ")" : ""));
        }
    }
    return check;
}
