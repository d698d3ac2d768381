// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JournalScreen.h"

#include <utility>

#include "GameCapture.h"
#include "engine/Suggestions.h"
#include "model/Invariants.h"

// The kept answers are taken over whole and given back from the first; Replaying() stays true
// until all are used or the rest is dropped.
JournalScreen::JournalScreen(TurnScreen& screen, std::vector<JournalEntry> replay,
                             std::function<void(const std::vector<JournalEntry>&)> answered)
    : screen_(screen), replay_(std::move(replay)), answered_(std::move(answered)) {}

const JournalEntry* JournalScreen::Replay(JournalKind kind) {
    if (next_ >= replay_.size()) return nullptr;
    const JournalEntry& entry = replay_[next_];
    // Kinds must come in the same order as when they were kept, so one answer of another kind ends
    // the whole replay, not just this answer.
    if (entry.kind != kind) {
        next_ = replay_.size();  // the turn went another way: ask from here on
        return nullptr;
    }
    ++next_;
    return &entry;
}

// A replayed answer goes into the new journal as if just given, so the journal always starts from
// the turn's start. The generator is put where it stood after the answer, so later rolls come out
// as they did.
void JournalScreen::Accept(const JournalEntry& kept) {
    journal_.push_back(kept);
    RestoreGameRandom(kept.random);
}

// Used when an answer of the right kind no longer fits the game; like a kind out of order, it
// drops everything still kept.
void JournalScreen::GiveUpReplay() { next_ = replay_.size(); }

// A slot of the person's hand that holds a suggested card, or "none" only
// when it holds none of them.
bool JournalScreen::IsAnswerToSuggestion(int16_t slot) const {
    const CardQuad& s = Game.Suggestion;
    auto suggested = [&s](int16_t card) {
        // A card number of 0 or less is an empty slot of the hand and matches nothing.
        if (card <= 0) return false;
        const int16_t c = CardIndexOfNumber(card);
        const int16_t i = IndexInCategory(c);
        switch (CategoryOfCard(c)) {
            case CardCategory::Suspect: return i == s.suspect;
            case CardCategory::Weapon: return i == s.weapon;
            // A motive card answers only while motives are in play.
            case CardCategory::Motive: return Game.UseMotives && i == s.motive;
            case CardCategory::Room: return i == s.room;
        }
        return false;
    };
    const Hand& hand = Game.Hands[0];
    // A slot 0 to 5 is right only when the card in it was named: a hand holding the named weapon
    // in slot 2 makes 2 true and 4 false when slot 4 holds an unnamed card.
    if (slot >= 0 && slot < 6) return suggested(hand.cards[slot]);
    // -1 claims "none": it is true only when no slot holds a named card. Any other value is
    // refused.
    if (slot != -1) return false;
    for (int16_t card : hand.cards)
        if (suggested(card)) return false;
    return true;
}

void JournalScreen::Keep(JournalEntry entry) {
    // The generator is saved after the screen has answered, so the dice a dialog rolled are part
    // of the answer and come back with it.
    entry.random = SaveGameRandom();
    journal_.push_back(std::move(entry));
    if (answered_) answered_(journal_);
}

void JournalScreen::ShowHand() {
    // A kept ShowHand carries nothing but the generator's state, so any one of its kind fits.
    if (const JournalEntry* kept = Replay(JournalKind::ShowHand)) return Accept(*kept);
    screen_.ShowHand();
    Keep(Entry(JournalKind::ShowHand));
}

int16_t JournalScreen::ThrowDice() {
    if (const JournalEntry* kept = Replay(JournalKind::ThrowDice)) {
        // Replayed when it lies within 0 to 12. Otherwise the rest is dropped and the person is
        // asked to throw again.
        if (kept->value >= 0 && kept->value <= 12) {
            Accept(*kept);
            return kept->value;
        }
        GiveUpReplay();
    }
    JournalEntry entry = Entry(JournalKind::ThrowDice);
    entry.value = screen_.ThrowDice();
    Keep(entry);
    return entry.value;
}

// The cards named (into Game.Suggestion) and whether they were: given back
// when kept and `fits`, else asked of the person and kept.
bool JournalScreen::Naming(JournalKind kind, bool accusation, bool (*fits)(const JournalEntry&)) {
    if (const JournalEntry* kept = Replay(kind)) {
        // A kept 0 (nothing named) is taken without `fits`, since it names no cards that could be
        // out of place.
        if (kept->value == 0 || fits(*kept)) {
            Accept(*kept);
            // The named cards are put back where the dialog would have left them.
            Game.Suggestion = kept->cards;
            return kept->value != 0;
        }
        GiveUpReplay();
    }
    JournalEntry entry = Entry(kind);
    // The dialog fills Game.Suggestion itself; the entry copies it only after the dialog returns.
    entry.value = (accusation ? screen_.NameAccusation() : screen_.NameSuggestion()) ? 1 : 0;
    entry.cards = Game.Suggestion;
    Keep(entry);
    return entry.value != 0;
}

// A kept suggestion made in a room the person no longer stands in fails `fits`, and the person is
// asked again.
bool JournalScreen::NameSuggestion() {
    // A suggestion is made in the room the person stands in.
    return Naming(JournalKind::NameSuggestion, false,
                  [](const JournalEntry& kept) { return kept.cards.room == Game.Players[0].room; });
}

bool JournalScreen::NameAccusation() {
    // Any kept accusation fits once it has been taken: the file reader has already made a
    // carried-out one name every category.
    return Naming(JournalKind::NameAccusation, true, [](const JournalEntry&) { return true; });
}

// Announcements carry no value; replaying one only restores the generator and skips the screen.
void JournalScreen::AnnounceSuggestion(int16_t computer) {
    if (const JournalEntry* kept = Replay(JournalKind::AnnounceSuggestion)) return Accept(*kept);
    screen_.AnnounceSuggestion(computer);
    Keep(Entry(JournalKind::AnnounceSuggestion));
}

void JournalScreen::AnnounceAccusation(int16_t computer) {
    if (const JournalEntry* kept = Replay(JournalKind::AnnounceAccusation)) return Accept(*kept);
    screen_.AnnounceAccusation(computer);
    Keep(Entry(JournalKind::AnnounceAccusation));
}

void JournalScreen::WatchAnswer(const RefutationAnswer& answer) {
    // What the person wrote into the notes from the box comes back with it.
    if (const JournalEntry* kept = Replay(JournalKind::WatchAnswer)) {
        // The notes as they are now, so they can be put back if the kept ones are refused.
        const KnowledgeCopy before = CopyKnowledge(0);
        // Kept notes must hold at least the FIRST_MEMO fixed nodes and be taken by PutKnowledge.
        // After that CheckKnowledgeIsTrue must find nothing wrong.
        if (!kept->hasNotes ||
            (kept->notes.size() >= FIRST_MEMO && PutKnowledge(0, kept->notes) && CheckKnowledgeIsTrue().empty()))
            return Accept(*kept);
        PutKnowledge(0, before);  // notes that say something false are not taken
        GiveUpReplay();
    }
    screen_.WatchAnswer(answer);
    JournalEntry entry = Entry(JournalKind::WatchAnswer);
    entry.hasNotes = true;
    // The whole of the person's notes is copied after the box, so the entry carries what was
    // written in it.
    entry.notes = CopyKnowledge(0);
    Keep(std::move(entry));
}

int16_t JournalScreen::HumanShows(int16_t suggester) {
    if (const JournalEntry* kept = Replay(JournalKind::HumanShows)) {
        // The kept slot must still answer the suggestion now in Game.Suggestion; one that does not
        // is asked again.
        if (IsAnswerToSuggestion(kept->value)) {
            Accept(*kept);
            return kept->value;
        }
        GiveUpReplay();
    }
    JournalEntry entry = Entry(JournalKind::HumanShows);
    entry.value = screen_.HumanShows(suggester);
    Keep(entry);
    return entry.value;
}

void JournalScreen::ShowAccusationResult(int16_t player, bool correct) {
    // A result box carries no value; replaying it only restores the generator.
    if (const JournalEntry* kept = Replay(JournalKind::AccusationResult)) return Accept(*kept);
    screen_.ShowAccusationResult(player, correct);
    Keep(Entry(JournalKind::AccusationResult));
}

// Shown only when no answer of this kind is kept; otherwise the kept one is taken and the box is
// skipped.
void JournalScreen::ShowWrongAccusation(int16_t computer) {
    if (const JournalEntry* kept = Replay(JournalKind::WrongAccusation)) return Accept(*kept);
    screen_.ShowWrongAccusation(computer);
    Keep(Entry(JournalKind::WrongAccusation));
}
