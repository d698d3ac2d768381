// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadedGameRules.h"

#include <cstdio>
#include <cstdlib>

#include "GameState.h"
#include "Invariants.h"

namespace {

std::string Say(const char* format, int a = 0, int b = 0) {
    char text[120];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

Square PlaceOf(int16_t player) { return {Game.Players[player].col, Game.Players[player].row}; }

bool Holds(int16_t player, int16_t cardIndex) {
    for (int16_t card : Game.Hands[player].cards)
        if (card == CardNumber(cardIndex)) return true;
    return false;
}

// The room the square lies in, -1 in a corridor or on a door.
int16_t RoomProperAt(Square at) {
    if (!IsRoom(at.col, at.row) || IsDoor(at.col, at.row)) return -1;
    return RoomAt(at.col, at.row);
}

// Where the person may stand in room r: its own place, or where a suggestion summons it.
bool IsPersonsPlaceInRoom(Square at) {
    const int16_t room = RoomProperAt(at);
    return room >= 0 && (at == HumanRoomPlace(room) || at == PlayerRoomPlace(room, 0));
}

// Another piece than the person's stands on the square.
bool OtherPieceOn(Square at) {
    for (int16_t p = 1; p < PLAYER_COUNT; ++p)
        if (PlaceOf(p) == at) return true;
    return false;
}

bool IsHumanPhase(GamePhase phase) {
    return phase == GamePhase::HumanBeforeRoll || phase == GamePhase::HumanMoving ||
           phase == GamePhase::HumanAfterMove || phase == GamePhase::HumanSuggested;
}

bool IsDiceTotal(int16_t total) { return total >= 2 && total <= 12; }

std::string CheckMove() {
    if (Game.Moving && Game.Phase != GamePhase::HumanMoving)
        return "a move is open outside the person's move";
    if (Game.Phase != GamePhase::HumanMoving) return {};
    // A roll of no steps (the dice taken before they turned) ends the move at once.
    if (Game.Moving ? !IsDiceTotal(Game.MoveAllowance)
                    : Game.MoveAllowance != 0 && !IsDiceTotal(Game.MoveAllowance))
        return Say("the move's roll is %d", Game.MoveAllowance);
    if (Game.StepsTaken > Game.MoveAllowance)
        return Say("%d steps taken of %d", Game.StepsTaken, Game.MoveAllowance);
    if (!Game.Moving) return {};
    // Undo Move puts the piece back where it stood before the dice.
    const Square undo = Game.UndoSquare;
    const bool undoInCorridor = !IsRoom(undo.col, undo.row) && !OtherPieceOn(undo);
    if (!undoInCorridor && !IsPersonsPlaceInRoom(undo))
        return "the move's undo square is not one the person left";
    return {};
}

}  // namespace

bool IsWellFormedMemo(const KnowledgeNode& memo, int16_t owner, bool motives) {
    const int mark = std::abs(memo.header);
    if (mark < 1 || mark > PLAYER_COUNT || mark - 1 == owner) return false;
    bool wellFormed = true;
    for (CardCategory category :
         {CardCategory::Suspect, CardCategory::Weapon, CardCategory::Motive, CardCategory::Room}) {
        const int16_t first = CategoryFirstCard(category);
        const bool inPlay = motives || category != CardCategory::Motive;
        int named = 0;
        for (int16_t c = first; c < first + CategorySize(category); ++c) {
            if (memo.cell[c] == 0) continue;
            wellFormed = wellFormed && memo.cell[c] == mark;
            ++named;
        }
        wellFormed = wellFormed && named == (inPlay ? 1 : 0);
    }
    return wellFormed;
}

std::string CheckHandSizes() {
    // The deal goes round the table from the person: 23 cards with motives, 18 without.
    const int dealt = Game.UseMotives ? 23 : 18;
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        int held = 0;
        for (int16_t card : Game.Hands[p].cards) held += card != 0;
        const int expected = dealt / PLAYER_COUNT + (p < dealt % PLAYER_COUNT ? 1 : 0);
        if (held != expected) return Say("player %d holds %d cards", p + 1, held);
    }
    return {};
}

std::string CheckOnePiecePerCorridorSquare() {
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        const Square at = PlaceOf(p);
        if (IsRoom(at.col, at.row)) continue;
        for (int16_t q = 0; q < p; ++q)
            if (PlaceOf(q) == at) return Say("players %d and %d share a corridor square", q + 1, p + 1);
    }
    return {};
}

std::string CheckMemos() {
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        const KnowledgeNode* node = NthKnowledgeNode(p, FIRST_MEMO);
        for (int memo = 1; node; node = node->next, ++memo) {
            if (!IsWellFormedMemo(*node, p, Game.UseMotives != 0))
                return Say("memo %d of player %d is not well formed", memo, p + 1);
            if (p == 0) continue;  // the person's memos are beliefs
            const int16_t shower = static_cast<int16_t>(std::abs(node->header) - 1);
            bool shown = false;
            for (int16_t c = 0; c < CARD_COUNT && !shown; ++c) shown = node->cell[c] != 0 && Holds(shower, c);
            if (!shown) return Say("memo %d of player %d is false", memo, p + 1);
        }
    }
    return {};
}

std::string CheckTurnState() {
    const GamePhase phase = Game.Phase;
    const int16_t current = Game.CurrentPlayer;
    if (!IsPlayer(current)) return Say("player %d to move", current + 1);
    if (Game.Winner != -1) return "a winner before the end of the game";
    // The person's accusation, right or wrong, ends the game: the person is never out of one under way.
    if (!Game.Players[0].inGame) return "the person is out of the game";
    if (phase == GamePhase::NotStarted) {
        if (current != 0 || Game.MaySuggest || Game.Moving) return "a game not started has a turn under way";
        return {};
    }
    if (Game.Round < 1) return Say("round %d", Game.Round);
    if (IsHumanPhase(phase) != (current == 0) && phase != GamePhase::TurnDue)
        return Say("phase %d with player %d to move", static_cast<int>(phase), current + 1);
    // A player who is out is skipped when its turn is due; no turn of its is ever under way.
    if (phase != GamePhase::TurnDue && !Game.Players[current].inGame)
        return Say("player %d is out but has the turn", current + 1);
    const int16_t personsRoom = RoomProperAt(PlaceOf(0));
    if (Game.MaySuggest && personsRoom < 0) return "a suggestion may be made outside a room";
    if (phase == GamePhase::HumanSuggested && (personsRoom < 0 || Game.Suggestion.room != personsRoom))
        return "the person suggested outside the suggestion's room";
    return CheckMove();
}

std::string FirstRuleBrokenByLoadedGame() {
    const bool walking = Game.Phase == GamePhase::HumanMoving;
    std::string broken = CheckCardsInPlay();
    if (broken.empty()) broken = CheckHandSizes();
    if (broken.empty()) broken = CheckPiecePlaces(walking);
    if (broken.empty()) broken = CheckOnePiecePerCorridorSquare();
    if (broken.empty()) broken = CheckOccupiedFlags(walking);
    if (broken.empty()) broken = CheckTurnState();
    if (broken.empty()) broken = CheckComputersKnowledgeIsTrue();
    if (broken.empty()) broken = CheckMemos();
    return broken;
}
