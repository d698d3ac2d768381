// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RefutationRecording.h"

#include "CardChoices.h"
#include "model/GameState.h"

Lesson LessonFor(int16_t learner, bool learnerIsHuman, const RefutationAnswer& answer, int16_t level) {
    // The shower check comes before the suggester check, and an invalid learner also learns
    // nothing.
    if (!IsPlayer(learner) || learner == answer.shower) return Lesson::Nothing;
    if (learner == answer.suggester) return Lesson::Refutation;
    const bool shown = answer.card != 0;
    // The human watching two computers records at every level, when it chooses to.
    if (learnerIsHuman) return shown ? Lesson::Memo : Lesson::Refutation;
    // At NOVICE or below a computer onlooker learns nothing, shown or not.
    if (level <= NOVICE) return Lesson::Nothing;
    if (!shown) return Lesson::Refutation;
    // Example: at Intermediate a computer onlooker records a refusal (card 0) as a Refutation but
    // a shown card as Nothing.
    return level >= EXPERT ? Lesson::Memo : Lesson::Nothing;
}

void RecordLesson(int16_t learner, Lesson lesson, const RefutationAnswer& answer) {
    switch (lesson) {
        case Lesson::Refutation:
            RecordRefutation(learner, answer.shower, answer.card);
            break;
        case Lesson::Memo:
            AppendMemoOfShower(learner, answer.shower);
            break;
        case Lesson::Nothing:
            break;
    }
}

void TeachComputerOnlookers(const RefutationAnswer& answer, int16_t level) {
    // The loop starts at 1, so the human's seat is never taught here; its lessons take the
    // LessonFor path with learnerIsHuman set.
    for (int16_t q = 1; q < PLAYER_COUNT; ++q) {
        if (q == answer.suggester || q == answer.shower) continue;
        RecordLesson(q, LessonFor(q, false, answer, level), answer);
    }
}

void AppendMemoOfShower(int16_t player, int16_t shower) {
    if (!IsPlayer(player) || !IsPlayer(shower) || !Game.KnowledgeHeads[player]) return;
    KnowledgeNode* memo = AppendShownMemo(player);
    if (!memo) return;  // no memory for it: the memo is lost knowledge
    // FindHint's ReadMemos reads the shower back as header - 1.
    const int16_t mark = static_cast<int16_t>(shower + 1);
    memo->header = mark;
    const CardQuad& s = Game.Suggestion;
    auto markCard = [&](int16_t word, int16_t first, int16_t count) {
        // A word outside 0..count-1 marks nothing; that cell keeps whatever AppendShownMemo gave
        // it.
        if (word >= 0 && word < count) memo->cell[first + word] = mark;
    };
    markCard(s.suspect, SUSPECT_FIRST, SUSPECT_COUNT);
    markCard(s.weapon, WEAPON_FIRST, WEAPON_COUNT);
    if (Game.UseMotives) markCard(s.motive, MOTIVE_FIRST, MOTIVE_COUNT);
    markCard(s.room, ROOM_FIRST, ROOM_COUNT);
}
