// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SelfPlay.h"

#include "model/Board.h"
#include "model/Deal.h"
#include "model/GameState.h"
#include "model/Invariants.h"
#include "reasoning/CardChoices.h"
#include "reasoning/ComputerMove.h"
#include "reasoning/Deduction.h"
#include "reasoning/RefutationRecording.h"

namespace {

PlayerRecord& Seat(int16_t p) { return Game.Players[p]; }

void PutPiece(int16_t p, Square square) {
    Seat(p).col = square.col;
    Seat(p).row = square.row;
}

void GiveOutCharacters() {
    for (int16_t p = 0; p < PLAYER_COUNT; ++p)
        Seat(p).character = static_cast<int16_t>((Game.CharacterSetting + p) % SUSPECT_COUNT);
}

bool AccusationIsRight() {
    const CardQuad& a = Game.Suggestion;
    const CardQuad& s = Game.Solution;
    return a.suspect == s.suspect && a.weapon == s.weapon && a.room == s.room &&
           (!Game.UseMotives || a.motive == s.motive);
}

void Move(int16_t p) {
    SetPieceOccupied(p, false);
    if (IsRoom(Seat(p).col, Seat(p).row) && Seat(p).room >= 0) PutPiece(p, ExitDoor(Seat(p).room));
    ComputerMove(p);
    UpdatePlayerRoom(p);
    if (IsRoom(Seat(p).col, Seat(p).row)) PutPiece(p, PlayerRoomPlace(Seat(p).room, p));
    SetPieceOccupied(p, true);
}

// The suggested suspect's piece (first seat playing it) comes into the room.
void Summon(int16_t room) {
    for (int16_t k = 0; k < PLAYER_COUNT; ++k) {
        if (Seat(k).character != Game.Suggestion.suspect) continue;
        SetPieceOccupied(k, false);
        Seat(k).room = room;
        PutPiece(k, PlayerRoomPlace(room, k));
        return;
    }
}

void Suggest(int16_t p) {
    const int16_t* sheet = Game.KnowledgeHeads[p]->cell;
    CardQuad& s = Game.Suggestion;
    s.suspect = ChooseCardToSuggest(p, sheet + SUSPECT_FIRST, SUSPECT_COUNT);
    s.weapon = ChooseCardToSuggest(p, sheet + WEAPON_FIRST, WEAPON_COUNT);
    s.motive = Game.UseMotives ? ChooseCardToSuggest(p, sheet + MOTIVE_FIRST, MOTIVE_COUNT) : int16_t{0};
    s.room = Seat(p).room;
    Summon(s.room);
    for (int16_t i = 1; i < PLAYER_COUNT; ++i) {
        const auto asked = static_cast<int16_t>((p + i) % PLAYER_COUNT);
        const RefutationAnswer answer{p, asked, ChooseCardToShow(p, asked)};
        for (int16_t learner = 0; learner < PLAYER_COUNT; ++learner)
            RecordLesson(learner, LessonFor(learner, learner == 0, answer, Game.Level), answer);
        if (answer.card != 0) return;
    }
}

// After this many rounds seat 0 accuses with its best guess, as the automatic
// human of the real program does: three computers can reach a standstill (each
// asked player keeps showing a card the suggester has seen), which only the
// human's accusation ends.
constexpr int GUESS_ROUND = 200;

// Seat 0's guess: what it knows of the envelope, an open card elsewhere.
void GuessTheEnvelope() {
    const int16_t* sheet = Game.KnowledgeHeads[0]->cell;
    auto guess = [&](int16_t& word, int16_t first, int16_t count) {
        for (int16_t i = 0; word < 0 && i < count; ++i)
            if (sheet[first + i] == 0) word = i;
        if (word < 0) word = 0;
    };
    CardQuad& s = Game.Suggestion;
    guess(s.suspect, SUSPECT_FIRST, SUSPECT_COUNT);
    guess(s.weapon, WEAPON_FIRST, WEAPON_COUNT);
    guess(s.room, ROOM_FIRST, ROOM_COUNT);
    if (Game.UseMotives) guess(s.motive, MOTIVE_FIRST, MOTIVE_COUNT);
    else s.motive = 0;
}

// One seat's turn. Returns true when the game ended.
bool PlayTurn(int16_t p, SelfPlayResult& result) {
    if (!Seat(p).inGame) return false;
    const bool certain = DecideAccusation(p) == 1;
    if (!certain && p == 0 && result.rounds >= GUESS_ROUND) {
        GuessTheEnvelope();
        result.guessed = true;
        if (AccusationIsRight()) result.winner = 0;
        else ++result.wrongAccusations;
        return true;  // right or wrong, seat 0's accusation ends the game
    }
    if (certain) {
        if (AccusationIsRight()) {
            result.winner = p;
            return true;
        }
        ++result.wrongAccusations;
        Seat(p).inGame = 0;
        return p == 0;  // a wrong accusation of seat 0 ends the game, as the human's does
    }
    UpdatePlayerRoom(p);
    if (Seat(p).room == -1 || Seat(p).room == Seat(p).lastRoom) Move(p);
    if (Seat(p).room >= 0 && Seat(p).room != Seat(p).lastRoom) Suggest(p);
    Seat(p).lastRoom = Seat(p).room;
    return false;
}

bool AnySeatInGame() {
    for (const PlayerRecord& seat : Game.Players)
        if (seat.inGame) return true;
    return false;
}

}  // namespace

SelfPlayResult PlaySelfGame(int maxRounds, bool checkRules) {
    SelfPlayResult result;
    NewGameBoard();
    if (!NewDeal()) {
        result.brokenRule = "the deal could not be made";
        return result;
    }
    GiveOutCharacters();
    for (result.rounds = 1; result.rounds <= maxRounds; ++result.rounds) {
        for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
            const bool ended = PlayTurn(p, result);
            ++result.turns;
            if (checkRules) result.brokenRule = FirstBrokenRule(false);
            if (!result.brokenRule.empty()) return result;
            // Every seat reasons from true facts only, so none may ever be
            // wrong when it is certain; only seat 0's late guess may be.
            if (result.wrongAccusations > 0 && !result.guessed) {
                result.brokenRule = "player " + std::to_string(p + 1) + " accused wrongly";
                return result;
            }
            if (ended || !AnySeatInGame()) return result;
        }
    }
    result.brokenRule = "the game did not end";
    return result;
}
