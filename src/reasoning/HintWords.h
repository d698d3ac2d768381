// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A hint in the game's words, from the names of the cards and the players.
// Whole sentences in the language in use, with the cards as the caller's
// card set words them.
#include <array>
#include <string>

#include "Hints.h"
#include "model/Cards.h"

struct HintNames {
    std::array<std::string, CARD_COUNT> cards;      // as the card set names them
    // Each card as a sentence names it in the language in use ("the Ion
    // Pistol"); where one is empty, it is made from the name the English way.
    std::array<std::string, CARD_COUNT> objects;
    std::array<std::string, PLAYER_COUNT> players;  // the human first
};

// What the fact says, as a line begins: "Commander Rask is in the envelope",
// "The Ion Pistol is in the envelope", "Sergeant Wren holds the Ion Pistol".
std::string HintClaim(const HintFact& fact, const HintNames& names);

// Why it holds: "every other suspect is placed", "Sergeant Wren showed a
// card for Captain Vane, the Ion Pistol and the Bridge, and holds neither of
// the others".
std::string HintReasonWords(const HintFact& fact, const HintNames& names);

// The two together: "claim: reason".
std::string HintSentence(const HintFact& fact, const HintNames& names);

// The line about the nearest room whose card is open (-1: none is).
std::string OpenRoomWords(int16_t room, const HintNames& names);

// A card's name as a sentence uses it: its form in `objects`; else weapons
// and rooms take "the" unless the name already begins with it, and suspects
// and motives stand alone.
std::string CardWords(int16_t card, const HintNames& names);
