// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's language at run time: the catalogues it has, the one chosen
// and loaded. Catalogues lie in a folder "locale/<language>/LC_MESSAGES/
// vestrel.mo": beside the program (a build, a copy of the game), else where
// the installation puts them (share/locale, found from the program).
#include <optional>
#include <string>
#include <vector>

#include "language/Catalogue.h"

inline constexpr const char* KEY_LANGUAGE = "language";  // Options' choice; empty: as the desktop

// The folder of catalogues, ending in '/'; empty when there is none.
std::string LocaleFolder();
// The languages with a catalogue, by their folders' names ("de", "fr").
std::vector<std::string> AvailableLanguages();

// Chooses the language from `commandLine` (--lang), the settings and the
// environment, loads its catalogue and uses it. A catalogue that cannot be
// read is told on standard error and English is spoken. Returns the
// language in use.
std::string StartLanguage(const std::optional<std::string>& commandLine, const char* iniPath);

// Uses the catalogue of `language` ("en": English); false with the reason
// when it cannot be read (English is then spoken).
bool UseLanguage(const std::string& language, std::string* why);
const std::string& LanguageInUse();
// The same with a catalogue already read: the game's texts, Qt's own words
// and the card set's strings all in that language.
void UseLanguageCatalogue(const std::string& language, Catalogue catalogue);

// A language's name in its own words ("Deutsch"), as a list of languages
// shows it; the code itself for one the game does not name.
std::string LanguageName(const std::string& language);

// The language chosen in Options, as the settings keep it ("" for the desktop's).
std::string LanguageSetting(const char* iniPath);

// Options: the language chosen there ("" for the desktop's) is kept in the
// settings; when the game would then speak another language than it does,
// the change waits for the game's restart in place, which the shell makes
// once it has taken the change.
bool ChooseLanguageInOptions(const std::string& language, const char* iniPath);
bool TakeLanguageChange();
