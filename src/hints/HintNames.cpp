// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HintNames.h"

#include <cstring>

#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/CardWords.h"
#include "services/LoadedModules.h"

HintNames CurrentHintNames() {
    HintNames names;
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        char name[CARD_NAME_WIDTH] = "";
        LoadString(CardSetModule, CARD_NAME_STRING_FIRST + c, name, sizeof name);
        names.cards[c] = name;
        // The card as the language in use words it. Where that is "the" and
        // the name, the hint's own rule words it: it never doubles an article.
        const std::string object = CardWords(c, CardForm::Object);
        if (object != "the " + names.cards[c]) names.objects[c] = object;
    }
    names.players[0].assign(Game.PlayerName, strnlen(Game.PlayerName, NAME_WIDTH));
    for (int16_t p = 1; p < PLAYER_COUNT; ++p)
        names.players[p].assign(Game.ComputerNames[p], strnlen(Game.ComputerNames[p], NAME_WIDTH));
    return names;
}
