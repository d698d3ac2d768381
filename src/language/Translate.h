// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's words in the player's language. Every text a player reads goes
// through these, with its English words as the key; what the language's
// catalogue lacks stays English. Whole sentences only, with named places
// for what varies ("{card}"), so that a language can order and inflect them:
//
//   Fill(Tr("You showed {player} the {card} card."), {{"player", name}, {"card", card}})
//
// The extraction script (scripts/extract-texts) finds the texts by these
// names: Tr, TrC (with a context telling two uses of the same English
// apart), TrN (with plural forms) and N_ (marks a text translated later).
// Pure logic.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "Catalogue.h"

// The catalogue in use; an empty one is English.
void UseCatalogue(Catalogue catalogue);
const Catalogue& CurrentCatalogue();

const char* Tr(const char* text);
const char* TrC(const char* context, const char* text);
// The form of "singular"/"plural" for n, by the language's plural rule.
const char* TrN(const char* singular, const char* plural, uint64_t n);

// Marks a text for the catalogue where it is written, translated where it is
// used (tables of texts).
constexpr const char* N_(const char* text) { return text; }

// The sentence with each "{name}" replaced by its value; "{{" is a brace.
// A name it is not given is left as it stands.
std::string Fill(std::string_view sentence,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);
