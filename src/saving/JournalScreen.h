// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stands between the engine and the screen during one command and keeps
// every answer the person gives, so that a turn cut off by a crash can be
// played again from its start with the same answers: the answers kept are
// given back without asking, in order, then the screen asks again. Each
// answer also restores the random generator to where it was after the
// answer, so the dice a dialog rolled stay rolled.
#include <functional>
#include <vector>

#include "SavedGame.h"
#include "engine/TurnScreen.h"

class JournalScreen : public TurnScreen {
public:
    // `answered` is called after every new answer, with the journal so far.
    JournalScreen(TurnScreen& screen, std::vector<JournalEntry> replay,
                  std::function<void(const std::vector<JournalEntry>&)> answered);

    const std::vector<JournalEntry>& Journal() const { return journal_; }
    // True while answers kept from before are still being given back.
    bool Replaying() const { return next_ < replay_.size(); }

    void PieceMoved(int16_t player) override { screen_.PieceMoved(player); }
    void PaintNow() override { screen_.PaintNow(); }
    void ComputerTurnBegins(int16_t computer) override { screen_.ComputerTurnBegins(computer); }
    // A turn played again from its kept answers is not walked again on the screen.
    void ComputerWalked(int16_t computer, const std::vector<Square>& walk, int16_t roll) override {
        if (!Replaying()) screen_.ComputerWalked(computer, walk, roll);
    }
    void ShowHand() override;
    int16_t ThrowDice() override;
    bool NameSuggestion() override;
    bool NameAccusation() override;
    void AnnounceSuggestion(int16_t computer) override;
    void AnnounceAccusation(int16_t computer) override;
    void WatchAnswer(const RefutationAnswer& answer) override;
    int16_t HumanShows(int16_t suggester) override;
    void ShowAccusationResult(int16_t player, bool correct) override;
    void ShowWrongAccusation(int16_t computer) override;
    bool GuessesInstead(int16_t player) override { return screen_.GuessesInstead(player); }
    void GameEnded() override { screen_.GameEnded(); }

private:
    // The next kept answer when it is of this kind; null when none is left or
    // the next one is of another kind (the rest is dropped). Accept takes it
    // into the journal and puts the generator where it was after it.
    const JournalEntry* Replay(JournalKind kind);
    void Keep(JournalEntry entry);
    void Accept(const JournalEntry& kept);
    bool Naming(JournalKind kind, bool accusation, bool (*fits)(const JournalEntry&));
    void GiveUpReplay();
    bool IsAnswerToSuggestion(int16_t slot) const;

    TurnScreen& screen_;
    std::vector<JournalEntry> replay_;
    size_t next_ = 0;
    std::vector<JournalEntry> journal_;
    std::function<void(const std::vector<JournalEntry>&)> answered_;
};
