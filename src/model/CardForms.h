// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The forms a card takes in a sentence (see services/CardWords.h), and each
// made from the card's name by the game's own words for it when a card set
// gives none: "with the {name}" in English, the catalogue's in another
// language. Pure logic.
#include <string>

#include "Cards.h"

enum class CardForm { Name, Object, Phrase, To };

// The form of a card of that category made from its name: "the Ion Pistol",
// "in the Bridge", "for Mutiny"; a suspect's name stands as it is.
std::string CardFormFromName(const std::string& name, CardCategory category, CardForm form);
