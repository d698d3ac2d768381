// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SelfPlay.h"

#include "engine/Seats.h"
#include "engine/TurnEngine.h"
#include "model/GameState.h"
#include "model/Invariants.h"

namespace {

// After this many rounds seat 0 accuses with its best guess, as the automatic
// human of the real program does: three computers can reach a standstill (each
// asked player keeps showing a card the suggester has seen), which only the
// human's accusation ends.
constexpr int GUESS_ROUND = 200;

// Seat 0's guess: what it knows of the envelope (left in Suggestion by its
// reasoning), an open card elsewhere.
void GuessTheEnvelope() {
    const int16_t* sheet = Game.KnowledgeHeads[0]->cell;
    CardQuad& s = Game.Suggestion;
    int16_t* words[] = {&s.suspect, &s.weapon, &s.motive, &s.room};
    ForEachCategory(Game.UseMotives != 0, [&](CardCategory category, int16_t first, int16_t count) {
        int16_t& word = *words[static_cast<int>(category)];
        for (int16_t i = 0; word < 0 && i < count; ++i)
            if (sheet[first + i] == 0) word = i;
        if (word < 0) word = 0;
    });
    if (!Game.UseMotives) s.motive = 0;
}

// Four computer seats at one table: nothing to show, only the guess of seat 0
// and the tally of what happened.
class SelfPlayTable : public TurnScreen {
public:
    explicit SelfPlayTable(SelfPlayResult& result) : result_(result) {}

    bool GuessesInstead(int16_t p) override {
        if (p != 0 || result_.rounds < GUESS_ROUND) return false;
        GuessTheEnvelope();
        result_.guessed = true;
        return true;
    }
    void ShowAccusationResult(int16_t, bool right) override {
        if (!right) ++result_.wrongAccusations;
    }
    void ShowWrongAccusation(int16_t) override { ++result_.wrongAccusations; }

private:
    SelfPlayResult& result_;
};

bool AnySeatInGame() {
    for (const PlayerRecord& seat : Game.Players)
        if (seat.inGame) return true;
    return false;
}

}  // namespace

SelfPlayResult PlaySelfGame(int maxRounds, bool checkRules) {
    SelfPlayResult result;
    SelfPlayTable table(result);
    SetHumanSeatPlayedByComputer(true);
    if (!NewGame(table)) {
        result.brokenRule = "the deal could not be made";
        return result;
    }
    GiveOutPiecesAndCharacters();
    StartGame(table);
    for (result.rounds = 1; result.rounds <= maxRounds; ++result.rounds) {
        for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
            PlayComputerTurn(table);
            ++result.turns;
            if (checkRules) result.brokenRule = FirstBrokenRule(false);
            if (!result.brokenRule.empty()) return result;
            // Every seat reasons from true facts only, so none may ever be
            // wrong when it is certain; only seat 0's late guess may be.
            if (result.wrongAccusations > 0 && !result.guessed) {
                result.brokenRule = "player " + std::to_string(p + 1) + " accused wrongly";
                return result;
            }
            if (IsGameOver()) {
                result.winner = Game.Winner;
                return result;
            }
            if (!AnySeatInGame()) return result;
            // A seat that is out has passed at once; the others wait for "Done!".
            if (Game.Phase == GamePhase::ComputerDone) PassTurn(table);
        }
    }
    result.brokenRule = "the game did not end";
    return result;
}
