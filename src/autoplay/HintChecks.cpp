// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HintChecks.h"

#include <string>

#include "PlayState.h"
#include "hints/HintNames.h"
#include "model/GameState.h"
#include "reasoning/HintWords.h"
#include "shell/CommandIds.h"

namespace {

// Counts for the whole run: nothing here resets it, CheckHumanHint adds to it at each call, and
// HintTallyOfRun hands it out by reference.
HintTally Tally;

// The hand holds values in CardNumber's form, so the card is converted before each comparison; an
// empty hand gives false.
bool InHand(const Hand& hand, int16_t card) {
    for (int16_t number : hand.cards)
        if (number == CardNumber(card)) return true;
    return false;
}

// A motive counts as in the envelope only while motives are in use, so in a game without them no
// motive fact can be true; a category outside the four gives false.
bool InEnvelope(int16_t card) {
    const CardQuad& s = Game.Solution;
    const int16_t index = IndexInCategory(card);
    switch (CategoryOfCard(card)) {
        case CardCategory::Suspect:
            return s.suspect == index;
        case CardCategory::Weapon:
            return s.weapon == index;
        case CardCategory::Motive:
            return Game.UseMotives && s.motive == index;
        case CardCategory::Room:
            return s.room == index;
    }
    return false;
}

}  // namespace

HintTally& HintTallyOfRun() { return Tally; }

bool HintFactIsTrue(const HintFact& fact) {
    // The index is checked first, so neither lookup below ever sees a bad card; a holder that is
    // neither the envelope nor a player gives false.
    if (!IsValidCardIndex(fact.card)) return false;
    if (fact.holder == HINT_ENVELOPE) return InEnvelope(fact.card);
    return IsPlayer(fact.holder) && InHand(Game.Hands[fact.holder], fact.card);
}

void CheckHumanHint(int game) {
    // Each call counts one hint, even one with no facts; every false fact is counted, but only the
    // first of the run keeps its sentence, prefixed with its game.
    const Hint hint = FindHumanHint();
    ++Tally.given;
    for (const HintFact& fact : hint.facts) {
        ++Tally.facts;
        if (HintFactIsTrue(fact)) continue;
        if (++Tally.falseFacts == 1)
            Tally.firstFalse = "game " + std::to_string(game) + ": " + HintSentence(fact, CurrentHintNames());
    }
    // The picture is taken once per run: pictured is set only when the Hint menu was enabled and
    // chosen, so a hint with no facts or a gray menu leaves it for a later turn.
    if (Play.takeShots && !Tally.pictured && !hint.facts.empty() && ChooseMenu(CMD_HINT))
        Tally.pictured = true;
}
