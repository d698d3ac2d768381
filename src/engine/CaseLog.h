// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The case log: every event of the game as the person at the screen saw it,
// in order, with its round. It holds nothing the person could not know: a
// card shown between two other players is written as "a card".
#include <cstdint>
#include <vector>

#include "model/GameState.h"

enum class CaseEventKind : int16_t {
    GameStarted,      // the hands are dealt and the first turn begins
    Rolled,           // player rolled `value` and now stands in `room` (-1 a corridor)
    Stayed,           // player did not roll and stays in `room`
    Suggested,        // player suggested `cards`
    Summoned,         // player's piece was called into `room`
    HasNone,          // player had none of the suggested cards
    ShowedYou,        // player showed the person `card`
    YouShowed,        // the person showed `card` to player
    ShowedCard,       // player showed `other` a card
    NobodyShowed,     // nobody could show a card
    Accused,          // player accused `cards`
    AccusationRight,  // player's accusation was right
    AccusationWrong,  // player's accusation was wrong: out of the game
    GameOver,         // the game ended; player is the winner, -1 none
    Count
};

struct CaseEvent {
    CaseEventKind kind;
    int16_t round;
    int16_t player;
    int16_t other;  // the suggester a card was shown to, -1 none
    int16_t card;   // card number 1..27 the person saw, 0 none
    int16_t value;  // a roll
    int16_t room;   // a room 0..8, -1 a corridor
    CardQuad cards; // a suggestion or an accusation
};

// The log of the game in play.
const std::vector<CaseEvent>& CaseLogEvents();
void ClearCaseLog();
// Puts back a saved log.
void RestoreCaseLog(std::vector<CaseEvent> events);

// A new entry of the current round; nothing while nobody watches (self-play).
void LogCaseEvent(CaseEventKind kind, int16_t player, int16_t other = -1, int16_t card = 0, int16_t value = 0,
                  int16_t room = -1);
// The same with the cards of Game.Suggestion.
void LogNamedCards(CaseEventKind kind, int16_t player);

// Told of every new entry (the case log window follows the game); null for none.
void SetCaseLogListener(void (*listener)());
