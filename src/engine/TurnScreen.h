// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a turn needs of the person at the screen, or of whoever stands in for
// them. The real program answers with its dialogs and repaints; self-play
// answers without any window. Every default does nothing, so a player without
// a screen overrides only what it must decide.
#include <cstdint>
#include <vector>

#include "model/Board.h"
#include "reasoning/RefutationRecording.h"

inline constexpr int16_t NOT_ASKED = -2;

class TurnScreen {
public:
    virtual ~TurnScreen() = default;

    // The square under piece p is to be repainted (called before and after it moves).
    virtual void PieceMoved(int16_t) {}
    // The board is drawn now, before the turn goes on.
    virtual void PaintNow() {}
    // A computer's turn begins.
    virtual void ComputerTurnBegins(int16_t) {}
    // Computer c's piece walked these squares with the roll it took: the
    // square it set out from, each square its walk put it on, and the square
    // it stands on now. The game already holds the end; only a screen that
    // shows the walk needs the squares between.
    virtual void ComputerWalked(int16_t, const std::vector<Square>&, int16_t) {}

    // "Start &Game": the human looks at its hand.
    virtual void ShowHand() {}
    // The dice total of the human's roll, 0..12.
    virtual int16_t ThrowDice() { return 0; }
    // The human names the cards of a suggestion (the room is fixed) or of an
    // accusation into Game.Suggestion; false when it cancelled.
    virtual bool NameSuggestion() { return false; }
    virtual bool NameAccusation() { return false; }

    // A computer's suggestion or accusation, in Game.Suggestion, is told.
    virtual void AnnounceSuggestion(int16_t) {}
    virtual void AnnounceAccusation(int16_t) {}
    // The human watches a computer answer a suggestion (its own or another
    // computer's). The human records what it learns itself (RecordLesson).
    virtual void WatchAnswer(const RefutationAnswer&) {}
    // A computer's suggestion asks the human: the slot of the hand (0..5) of
    // a card it shows, -1 when it holds none of the cards, or NOT_ASKED when
    // the question could not be put (nobody learns anything, the next player is asked).
    virtual int16_t HumanShows(int16_t) { return NOT_ASKED; }
    // The verdict of an accusation in Game.Suggestion.
    virtual void ShowAccusationResult(int16_t, bool) {}
    virtual void ShowWrongAccusation(int16_t) {}

    // A computer seat may end its turn with a guess of its own when its
    // reasoning is not certain: true when it accuses with Game.Suggestion.
    virtual bool GuessesInstead(int16_t) { return false; }
    // The game has ended: Winner and AccusationCorrect tell how.
    virtual void GameEnded() {}
};
