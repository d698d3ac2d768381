// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who learns what when a player answers a suggestion, at each play level.
// The refutation dialogs and any game played without windows follow the
// same rules through these functions.
#include <cstdint>

// One answer to the current Suggestion: `shower` showed `card` (1..27) to
// `suggester`, or showed nothing (card 0).
struct RefutationAnswer {
    int16_t suggester;
    int16_t shower;
    int16_t card;
};

enum class Lesson : int16_t {
    Nothing,
    Refutation,  // RecordRefutation (learner, shower, card): the card itself, or that the shower has none
    Memo,        // a ShownMemo: the shower showed one of the suggested cards to someone else
};

// The rule: what `learner` (0..3) learns from the answer at `level` (Novice,
// Intermediate, Expert). The suggester learns the answer at every level; the
// human watching learns it whenever it records (the memo when a card went to
// someone else); a computer watching learns a refusal from Intermediate on and
// keeps a memo of a shown card at Expert. The shower learns nothing.
// `learnerIsHuman` marks the seat whose lessons wait for the record button.
Lesson LessonFor(int16_t learner, bool learnerIsHuman, const RefutationAnswer& answer, int16_t level);

// Writes the lesson into the learner's knowledge list.
void RecordLesson(int16_t learner, Lesson lesson, const RefutationAnswer& answer);

// The computer players 1..3 that are neither the suggester nor the shower
// learn what the rule gives them, in index order.
void TeachComputerOnlookers(const RefutationAnswer& answer, int16_t level);

// Appends to p's list a memo that `shower` showed one of the current
// Suggestion's cards (motive only when motives are in play). Words outside
// their category are left out; nothing is written when the list is missing.
void AppendMemoOfShower(int16_t player, int16_t shower);
