// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language the game speaks, chosen as a desktop program chooses: the
// command line's --lang for one run, else the language chosen in Options,
// else the environment as gettext reads it (LANGUAGE's list, unless the
// locale is "C"; then LC_ALL, LC_MESSAGES, LANG). English when none of them
// names a language the game has. Pure logic.
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* ENGLISH = "en";

struct LanguageSources {
    std::string commandLine;  // --lang; empty when not given
    std::string setting;      // Options; empty: as the desktop says
    std::string language;     // the environment's LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};

// A language's name as a folder of catalogues or a card set's strings file
// names it ("de", "pt_BR", "sr@latin"): 1 to 31 ASCII letters, digits and
// "_@-", so that it can never lead out of a folder.
bool IsPlainLanguageName(std::string_view name);

// `available` holds the languages with a catalogue ("de", "pt_BR").
std::string ChooseLanguage(const LanguageSources& sources, const std::vector<std::string>& available);

// The language of a locale or language name the game has: "de_AT.UTF-8@euro"
// is "de_AT" if available, else "de"; empty when it has neither ("en" is
// always had).
std::string AvailableLanguage(const std::string& name, const std::vector<std::string>& available);
