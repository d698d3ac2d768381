// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game played through the engine alone: the person rolls the dice it is
// given, suggests the first suspect and weapon where it may, shows the first
// card it can and records what it watches.
#include <string>
#include <vector>

#include "engine/Seats.h"
#include "engine/TurnEngine.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "reasoning/RefutationRecording.h"

class PlayedScreen : public TurnScreen {
public:
    int16_t dice = 7;
    int asked = 0;  // dialogs this screen answered

    int16_t ThrowDice() override {
        ++asked;
        return dice;
    }
    bool NameSuggestion() override {
        ++asked;
        Game.Suggestion = {0, 0, Game.UseMotives ? int16_t(0) : int16_t(-1), Game.Players[0].room};
        return true;
    }
    void AnnounceSuggestion(int16_t) override { ++asked; }
    void WatchAnswer(const RefutationAnswer& a) override {
        ++asked;
        RecordLesson(0, LessonFor(0, true, a, Game.Level), a);
    }
    int16_t HumanShows(int16_t) override {
        ++asked;
        const CardQuad& s = Game.Suggestion;
        for (int16_t slot = 0; slot < 6; ++slot) {
            const int16_t card = Game.Hands[0].cards[slot];
            if (card <= 0) continue;
            const int16_t c = CardIndexOfNumber(card);
            const int16_t i = IndexInCategory(c);
            const CardCategory k = CategoryOfCard(c);
            if ((k == CardCategory::Suspect && i == s.suspect) || (k == CardCategory::Weapon && i == s.weapon) ||
                (k == CardCategory::Room && i == s.room) ||
                (k == CardCategory::Motive && Game.UseMotives && i == s.motive))
                return slot;
        }
        return -1;
    }
};

// A new game dealt from `seed`, started.
inline void DealAndStart(uint32_t seed, int16_t level, int16_t motives) {
    ResetGameState();
    Game.Level = level;
    Game.UseMotives = motives;
    Game.PieceSetting = PIECE_RED;
    std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Ada");
    for (int p = 1; p < PLAYER_COUNT; ++p) std::snprintf(Game.ComputerNames[p], NAME_WIDTH, "Bot %d", p);
    SetFixedSeed(seed);
    GiveOutPiecesAndCharacters();
    PlayedScreen screen;
    DealAfterOptions();
    StartGame(screen);
}

// One turn of whoever is due: the person rolls, walks nowhere, suggests
// when it may and passes; a computer plays and passes.
inline void PlayOneTurn(TurnScreen& screen) {
    if (IsGameOver()) return;
    if (Game.CurrentPlayer == 0) {
        BeginHumanTurn();
        if (CanSuggest()) HumanSuggests(screen);
        else if (CanRollDice()) {
            RollDice(screen);
            EndHumanMove(screen);
            if (CanSuggest()) HumanSuggests(screen);
        }
        PassTurn(screen);
    } else {
        PlayComputerTurn(screen);
        if (!IsGameOver()) PassTurn(screen);
    }
}
