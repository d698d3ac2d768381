// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardNames.h"

#include "LoadedModules.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"

// The buffer starts empty, so an invalid index, or a string LoadString cannot find, returns "".
std::string CardNameOf(int cardIndex) {
    char name[CARD_NAME_WIDTH] = "";
    if (IsValidCardIndex(cardIndex)) LoadString(CardSetModule, CARD_NAME_STRING_FIRST + cardIndex, name, sizeof name);
    return name;
}
