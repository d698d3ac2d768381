// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetStem.h"

#include "language/Translate.h"
#include "modules/ModuleIds.h"
#include "platform/Modules.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"

void MakeCardSetStem(const char* fileName, char (&stem)[CARDSET_WIDTH]) {
    int n = 0;
    // The loop stops at a null name, at the name's end, at the first '.', or after CARDSET_WIDTH -
    // 1 bytes, so the terminator always fits; for example, "star.vtl" gives "STAR".
    for (; fileName && fileName[n] && fileName[n] != '.' && n < CARDSET_WIDTH - 1; ++n) {
        const char c = fileName[n];
        // Only ASCII a..z are shifted; every other byte is copied unchanged.
        stem[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // A null or empty name leaves n at 0, giving an empty stem.
    stem[n] = '\0';
}

bool LoadCardSetAuthor(char* buffer, int size) {
    // A result of zero bytes copied counts as no author.
    return LoadString(CardSetModule, CARDSET_AUTHOR_STRING, buffer, size) != 0;
}

std::string StemCardsByAuthor() {
    char stem[CARDSET_WIDTH];
    MakeCardSetStem(Game.CardSetFile, stem);
    char author[CARDSET_AUTHOR_WIDTH];
    if (LoadCardSetAuthor(author, sizeof author))
        // TRANSLATORS: {set} is a card set's name in capitals ("STARSHIP"), {author} who made it.
        return Fill(Tr("{set} cards by {author}"), {{"set", stem}, {"author", author}});
    // Reached when the card set's author string does not load.
    return Fill(Tr("{set} cards by unknown"), {{"set", stem}});
}
