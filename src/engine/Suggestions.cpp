// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Suggestions.h"

#include "CaseLog.h"
#include "TurnEngine.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "reasoning/CardChoices.h"
#include "reasoning/RefutationRecording.h"

namespace {


// Seat 0 answers and learns through the screen while a person plays it.
bool PersonAtSeat(int16_t p) { return p == 0 && !HumanSeatPlayedByComputer(); }

// What the person at seat 0 learns of an answer: the card only when it is
// the suggester or the one who showed.
void LogAnswer(const RefutationAnswer& a) {
    if (a.card == 0) LogCaseEvent(CaseEventKind::HasNone, a.shower);
    else if (a.suggester == 0) LogCaseEvent(CaseEventKind::ShowedYou, a.shower, 0, a.card);
    else if (a.shower == 0) LogCaseEvent(CaseEventKind::YouShowed, 0, a.suggester, a.card);
    else LogCaseEvent(CaseEventKind::ShowedCard, a.shower, a.suggester);
}

// The card `asked` shows `suggester` (0 none), and the suggester's lesson.
int16_t AskOne(TurnScreen& screen, int16_t suggester, int16_t asked) {
    RefutationAnswer answer{suggester, asked, 0};
    if (PersonAtSeat(asked)) {
        const int16_t slot = screen.HumanShows(suggester);
        if (slot == NOT_ASKED) return 0;
        if (slot >= 0 && slot < 6) {
            Hand& hand = Game.Hands[0];
            hand.shownTo[slot] = static_cast<int16_t>(hand.shownTo[slot] | (1 << suggester));
            answer.card = hand.cards[slot];
        }
        RecordLesson(suggester, LessonFor(suggester, false, answer, Game.Level), answer);
    } else {
        answer.card = ChooseCardToShow(suggester, asked);
        // A computer suggester learns the answer at once, at every level.
        if (!PersonAtSeat(suggester))
            RecordLesson(suggester, LessonFor(suggester, false, answer, Game.Level), answer);
        // Seat 0 watches: the person records on the screen, a computer in its
        // seat learns as the person would with auto-record on.
        if (PersonAtSeat(0)) screen.WatchAnswer(answer);
        else if (suggester != 0) RecordLesson(0, LessonFor(0, true, answer, Game.Level), answer);
    }
    TeachComputerOnlookers(answer, Game.Level);
    LogAnswer(answer);
    return answer.card;
}

}  // namespace

bool SuggestionIsComplete() {
    const CardQuad& s = Game.Suggestion;
    auto in = [](int16_t word, int16_t count) { return word >= 0 && word < count; };
    return in(s.suspect, SUSPECT_COUNT) && in(s.weapon, WEAPON_COUNT) && in(s.room, ROOM_COUNT) &&
           (!Game.UseMotives || in(s.motive, MOTIVE_COUNT));
}

void ChooseComputerSuggestion(int16_t p) {
    const int16_t* holder = Game.KnowledgeHeads[p] ? Game.KnowledgeHeads[p]->cell : nullptr;
    CardQuad& s = Game.Suggestion;
    s.suspect = holder ? ChooseCardToSuggest(p, holder + SUSPECT_FIRST, SUSPECT_COUNT) : int16_t(0);
    s.weapon = holder ? ChooseCardToSuggest(p, holder + WEAPON_FIRST, WEAPON_COUNT) : int16_t(0);
    if (Game.UseMotives)
        s.motive = holder ? ChooseCardToSuggest(p, holder + MOTIVE_FIRST, MOTIVE_COUNT) : int16_t(0);
    else
        s.motive = 0;
    s.room = Game.Players[p].room;
}

void SummonSuggestedPiece(TurnScreen& screen, int16_t firstPlayer) {
    const CardQuad& s = Game.Suggestion;
    if (s.room < 0 || s.room >= ROOM_COUNT) return;
    for (int16_t k = firstPlayer < 0 ? int16_t(0) : firstPlayer; k < PLAYER_COUNT; ++k) {
        PlayerRecord& player = Game.Players[k];
        if (player.character != s.suspect) continue;
        const bool calledIn = player.room != s.room;
        player.room = s.room;
        screen.PieceMoved(k);
        SetOccupied(player.col, player.row, false);
        const Square place = PlayerRoomPlace(s.room, k);
        player.col = place.col;
        player.row = place.row;
        screen.PieceMoved(k);
        if (calledIn) LogCaseEvent(CaseEventKind::Summoned, k, -1, 0, 0, s.room);
        return;
    }
}

int16_t MakeSuggestion(TurnScreen& screen, int16_t p) {
    if (!IsPlayer(p)) return 0;
    if (PersonAtSeat(p)) {
        // Only a named suggestion asks anybody; the human is already in the room.
        if (!screen.NameSuggestion() || !SuggestionIsComplete()) return 0;
        LogNamedCards(CaseEventKind::Suggested, p);
        SummonSuggestedPiece(screen, 1);
    } else {
        // A computer suggests in the room it stands in; in no room it has nothing to ask about.
        if (Game.Players[p].room < 0 || Game.Players[p].room >= ROOM_COUNT) return 0;
        ChooseComputerSuggestion(p);
        if (PersonAtSeat(0)) screen.AnnounceSuggestion(p);
        LogNamedCards(CaseEventKind::Suggested, p);
        SummonSuggestedPiece(screen, 0);
    }
    bool shown = false;
    for (int16_t step = 1; step < PLAYER_COUNT && !shown; ++step) {
        const auto asked = static_cast<int16_t>((p + step) % PLAYER_COUNT);
        shown = AskOne(screen, p, asked) != 0;
    }
    if (!shown) LogCaseEvent(CaseEventKind::NobodyShowed, p);
    return 1;
}

bool AccusationMatchesSolution() {
    const CardQuad& a = Game.Suggestion;
    const CardQuad& s = Game.Solution;
    const bool motiveMatches = !Game.UseMotives || a.motive == s.motive;
    return a.suspect == s.suspect && a.weapon == s.weapon && a.room == s.room && motiveMatches;
}

int16_t MakeAccusation(TurnScreen& screen, int16_t p) {
    if (!IsPlayer(p)) return -1;
    if (PersonAtSeat(p)) {
        if (!screen.NameAccusation() || !SuggestionIsComplete()) return -1;
    } else if (PersonAtSeat(0)) {
        screen.AnnounceAccusation(p);  // what the computer has deduced is its accusation, told or not
    }
    LogNamedCards(CaseEventKind::Accused, p);
    Game.AccusationCorrect = AccusationMatchesSolution() ? 1 : 0;
    LogCaseEvent(Game.AccusationCorrect ? CaseEventKind::AccusationRight : CaseEventKind::AccusationWrong, p);
    if (Game.AccusationCorrect || PersonAtSeat(p)) screen.ShowAccusationResult(p, Game.AccusationCorrect != 0);
    else screen.ShowWrongAccusation(p);
    return Game.AccusationCorrect;
}
