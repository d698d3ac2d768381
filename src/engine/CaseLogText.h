// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The case log in words, one line per entry.
#include <string>
#include <vector>

#include "CaseLog.h"

struct CaseNames {
    std::string players[PLAYER_COUNT];  // "Alice", "Inspector Rook", ...
    std::string cards[CARD_COUNT];      // by card index
};

// "Round 3. 2 Inspector Rook rolled 7 and is in the Bridge."
std::string CaseEventText(const CaseEvent& event, const CaseNames& names);

// Every entry in order; once the game is over, every hand and the envelope follow.
std::vector<std::string> CaseLogLines(const std::vector<CaseEvent>& events, const CaseNames& names,
                                      bool gameOver);
