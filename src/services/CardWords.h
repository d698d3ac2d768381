// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A card as a sentence needs it, in the language in use. Languages put
// articles and cases on names ("with the Laser Scalpel" is "mit dem
// Laserskalpell"), so a card set gives each card's forms per language beside
// its name, as strings of their own (strings.<language>.txt):
//   910 + card   the name                          "Laser Scalpel"
//   1910 + card  the card as the object of a verb  "the Laser Scalpel"
//   2910 + card  its phrase: a weapon's "with", a room's "in", a motive's "for"
//                                                  "with the Laser Scalpel"
//   3910 + card  a room as where one goes          "to the Mess Hall"
// A form the set does not give in the language is made from the name by the
// game's own words for it (the catalogue's "with the {name}"), so a set with
// names only still reads well; the English forms need no strings at all.
#include <string>

#include "model/CardForms.h"

// The card (index 0..26) in that form; "?" for no card.
std::string CardWords(int cardIndex, CardForm form);
