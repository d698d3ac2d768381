// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanguageChoice.h"

#include <algorithm>

namespace {

bool Has(const std::vector<std::string>& available, const std::string& name) {
    return std::find(available.begin(), available.end(), name) != available.end();
}

}  // namespace

bool IsPlainLanguageName(std::string_view name) {
    return !name.empty() && name.size() < 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '@' || c == '-';
    });
}

std::string AvailableLanguage(const std::string& name, const std::vector<std::string>& available) {
    // "de_AT.UTF-8@euro": the codeset and modifier say nothing of the words.
    std::string full = name.substr(0, name.find_first_of(".@"));
    // "C", "POSIX", or a name that is only a codeset or modifier, names no language.
    if (full.empty() || full == "C" || full == "POSIX") return {};
    if (Has(available, full)) return full;
    const std::string language = full.substr(0, full.find('_'));
    // An English locale with no catalogue of its own, such as en_GB, still gives English, which
    // needs none.
    if (language == ENGLISH) return ENGLISH;
    if (Has(available, language)) return language;
    return {};
}

std::string ChooseLanguage(const LanguageSources& sources, const std::vector<std::string>& available) {
    // A --lang or setting that names no available language gives English, and the environment is
    // not consulted then.
    for (const std::string* chosen : {&sources.commandLine, &sources.setting})
        if (!chosen->empty()) {
            const std::string found = AvailableLanguage(*chosen, available);
            return found.empty() ? ENGLISH : found;
        }
    const std::string& locale = !sources.lcAll.empty()        ? sources.lcAll
                                : !sources.lcMessages.empty() ? sources.lcMessages
                                                              : sources.lang;
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    // Only the first of LC_ALL, LC_MESSAGES and LANG that is set counts; a C, POSIX or unset
    // locale gives English, and LANGUAGE is ignored.
    if (locale.empty() || base == "C" || base == "POSIX") return ENGLISH;
    // LANGUAGE: a list by preference, "de:fr:en".
    for (size_t start = 0; start <= sources.language.size();) {
        size_t end = sources.language.find(':', start);
        if (end == std::string::npos) end = sources.language.size();
        const std::string found = AvailableLanguage(sources.language.substr(start, end - start), available);
        if (!found.empty()) return found;
        start = end + 1;
    }
    // When no listed language is found, the locale's own language is used: LANG="fr_CA.UTF-8"
    // gives "fr_CA", or "fr" if only that exists, else English.
    const std::string found = AvailableLanguage(locale, available);
    return found.empty() ? ENGLISH : found;
}
