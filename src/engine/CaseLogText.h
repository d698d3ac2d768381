// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The case log in words, one line per entry, in the language in use.
#include <string>
#include <vector>

#include "CaseLog.h"

struct CaseNames {
    std::string players[PLAYER_COUNT];  // "Alice", "Inspector Rook", ...
    std::string cards[CARD_COUNT];      // by card index: the name, "Ion Pistol"
    // The card as a sentence needs it (the card set's forms in the language);
    // one left empty is made from the name by the game's own patterns.
    std::string objects[CARD_COUNT];  // shown or held: "the Ion Pistol", "Captain Vane"
    std::string phrases[CARD_COUNT];  // "with the Ion Pistol", "in the Bridge", "for Mutiny"
    std::string tos[CARD_COUNT];      // where a piece is called: "to the Bridge"
};

// A player as the game names them, by seat (0-3) and name: "2 Inspector Rook".
std::string PlayerBySeat(int16_t seat, const std::string& name);

// "Round 3. 2 Inspector Rook rolled 7 and is in the Bridge."
std::string CaseEventText(const CaseEvent& event, const CaseNames& names);

// Every entry in order; once the game is over, every hand and the envelope follow.
std::vector<std::string> CaseLogLines(const std::vector<CaseEvent>& events, const CaseNames& names,
                                      bool gameOver);
