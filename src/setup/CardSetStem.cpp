// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetStem.h"

#include <cstdio>

#include "modules/ModuleIds.h"
#include "platform/Modules.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"

void MakeCardSetStem(const char* fileName, char (&stem)[CARDSET_WIDTH]) {
    int n = 0;
    for (; fileName && fileName[n] && fileName[n] != '.' && n < CARDSET_WIDTH - 1; ++n) {
        const char c = fileName[n];
        stem[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    stem[n] = '\0';
}

void LoadCardSetAuthor(char* buffer, int size) {
    if (LoadString(CardSetModule, CARDSET_AUTHOR_STRING, buffer, size) == 0)
        std::snprintf(buffer, static_cast<size_t>(size), "%s", UNKNOWN_AUTHOR);
}

void StemCardsByAuthor(char (&line)[STEM_BY_AUTHOR_SIZE]) {
    char stem[CARDSET_WIDTH];
    MakeCardSetStem(Game.CardSetFile, stem);
    char author[CARDSET_AUTHOR_WIDTH];
    LoadCardSetAuthor(author, sizeof author);
    wsprintf(line, "%s%s%s", stem, CARDS_BY, author);
}
