// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language chosen from the command line, Options and the environment.
#include <gtest/gtest.h>

#include "language/LanguageChoice.h"

namespace {

// The sources are the command line, Options, LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Each one is
// tried only when the earlier ones are empty.
TEST(LanguageChoice, TheCommandLineThenOptionsThenTheEnvironment) {
    // These are the catalogues the game has. English needs none, and it is the answer whenever the
    // chosen source names a language outside this list.
    const std::vector<std::string> have = {"de", "fr", "es", "pt_BR"};
    const struct {
        const char* what;
        LanguageSources sources;
        const char* chosen;
    } cases[] = {
        {"nothing set", {}, "en"},
        {"LANG", {"", "", "", "", "", "de_DE.UTF-8"}, "de"},
        {"LC_MESSAGES over LANG", {"", "", "", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr"},
        {"LC_ALL over both", {"", "", "", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "es"},
        {"LANGUAGE's first the game has", {"", "", "it:fr:de", "", "", "de_DE.UTF-8"}, "fr"},
        {"LANGUAGE is not read in the C locale", {"", "", "fr", "", "", "C.UTF-8"}, "en"},
        {"a country's own catalogue", {"", "", "", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {"a country falls back to its language", {"", "", "", "", "", "de_AT@euro"}, "de"},
        {"a language the game lacks", {"", "", "", "", "", "it_IT.UTF-8"}, "en"},
        {"English by name", {"", "", "en_GB:de", "", "", "de_DE.UTF-8"}, "en"},
        {"Options over the environment", {"", "es", "", "", "", "de_DE.UTF-8"}, "es"},
        {"--lang over Options", {"fr", "es", "", "", "", "de_DE.UTF-8"}, "fr"},
        {"--lang naming a language the game lacks", {"it", "es", "", "", "", "de_DE.UTF-8"}, "en"},
    };
    // The cases show the encoding and any @modifier being dropped from a locale name. A country is
    // kept only if the game has that country's own catalogue, and "en" in LANGUAGE stops the
    // search there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseLanguage(c.sources, have), c.chosen);
    }
}

}  // namespace
