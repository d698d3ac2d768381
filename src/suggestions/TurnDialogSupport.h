// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the turn dialogs share: the names of the suggested cards, the check
// that the suggestion names a card in every category in play, and the place
// of the picture area.
#include <cstdint>
#include <string>

#include "model/Cards.h"
#include "engine/Suggestions.h"  // SuggestionIsComplete
#include "model/GameState.h"
#include "platform/Types.h"
#include "services/CardWords.h"

// The card index the Suggestion names in a category, or -1 when its word lies
// outside the category (or names a motive while motives are off).
int16_t SuggestedCardIndex(CardCategory category);

// The card's name from the card set (at most 31 bytes); empty when the card
// index is out of range or the card set lacks the name.
void LoadCardName(int16_t cardIndex, char (&name)[CARD_NAME_WIDTH]);

// The card the Suggestion names in a category, in the form a sentence needs
// ("with the Ion Pistol"); "?" when it names none.
std::string SuggestedCardWords(CardCategory category, CardForm form);

// The suggested cards' names into statics 3039 (suspect), 3040 (weapon),
// 3042 (room) and, with motives, 3041 (motive).
void ShowSuggestedCardNames(HWND dialog);

// Distance from the dialog's outer left edge to the right edge of control
// 3073; 0 when the template lacks it. Measured at each opening, so it always
// belongs to the screens module in use.
int16_t MeasureCardAreaX(HWND dialog);
