// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// All state of the game in one record that lives for the whole run.
#include <cstdint>

#include "Board.h"
#include "GamePhase.h"
#include "Knowledge.h"

inline constexpr int NAME_WIDTH = 16;       // names, with the terminating NUL
// A card-set file name of any length the program's directory can hold (255
// bytes) with its NUL; a longer name is refused, never cut.
inline constexpr int CARDSET_WIDTH = 256;
inline constexpr int CARDSET_FIELD = CARDSET_WIDTH;  // card-set file field
inline constexpr int CARD_NAME_WIDTH = 32;  // card names from the card set

enum Level : int16_t { NOVICE = 0, INTERMEDIATE = 1, EXPERT = 2 };

struct PlayerRecord {
    int16_t piece;      // bitmap id 31..34
    int16_t character;  // suspect index 0..5
    int16_t col;
    int16_t row;
    int16_t inGame;     // 0 after a wrong accusation
    int16_t room;       // room 0..8, -1 in a corridor (stored, refreshed by UpdatePlayerRoom)
    int16_t lastRoom;   // room at the end of the previous turn, -1 none
};

struct Hand {
    int16_t cards[6];    // card numbers 1..27, 0 = empty slot
    int16_t shownTo[6];  // bit k = player k has seen the card in that slot
};

// Suspect, weapon, motive, room: indices within each category, -1 = none.
struct CardQuad {
    int16_t suspect;
    int16_t weapon;
    int16_t motive;
    int16_t room;
};

struct GameState {
    // settings (read at start, written by the options dialog)
    char CardSetFile[CARDSET_FIELD];
    char PlayerName[NAME_WIDTH];
    char ComputerNames[PLAYER_COUNT][NAME_WIDTH];  // [1..3] used
    int16_t PieceSetting;
    int16_t CharacterSetting;
    int16_t Level;
    int16_t UseMotives;
    int16_t ColorCoding;
    int16_t AutoRecord;

    // players, hands, knowledge
    PlayerRecord Players[PLAYER_COUNT];
    Hand Hands[PLAYER_COUNT];
    KnowledgeList KnowledgeHeads[PLAYER_COUNT];

    // registers
    CardQuad Suggestion;
    CardQuad Solution;

    BoardCells Board;

    // turn state
    GamePhase Phase;
    int16_t CurrentPlayer;
    int16_t MaySuggest;         // the human entered a room it may suggest in this turn
    int16_t AccusationCorrect;  // the verdict of the last accusation
    int16_t Winner;             // the player whose accusation was right, -1 none
    int16_t Round;              // 1 from "Start &Game", one more each time the turn comes back to the human

    // the human's move
    int16_t Moving;
    int16_t MoveAllowance;
    int16_t StepsTaken;
    Square UndoSquare;
    Square MoveStart;  // where the piece stood when the dice were taken (the exit door when it left a room)
    Square ClickSquare;

    // What the person did in this game, for the history of games; kept with
    // the saved game so a resumed game goes on counting.
    int16_t SuggestionsMade;  // suggestions the person made
    int16_t HintsAsked;       // times the person opened the hint
};

// The one game of the run.
extern GameState Game;

// Back to the program-start state: everything 0 except the registers and
// the winner (-1).
// The knowledge lists are freed first.
void ResetGameState();
