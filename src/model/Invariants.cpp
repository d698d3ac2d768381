// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Invariants.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "GameState.h"
#include "SheetsSnapshot.h"

namespace {

std::string Say(const char* format, int a, int b = 0, int c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

bool MotivesInPlay() { return Game.UseMotives != 0; }

bool CardInPlay(int16_t cardIndex) {
    return MotivesInPlay() || CategoryOfCard(cardIndex) != CardCategory::Motive;
}

// Who holds each card index: player 0..3, -1 the envelope, -2 nobody.
void FindHolders(int (&holder)[CARD_COUNT]) {
    for (int& h : holder) h = -2;
    for (int p = 0; p < PLAYER_COUNT; ++p)
        for (int16_t card : Game.Hands[p].cards)
            if (card >= 1 && card <= CARD_COUNT) holder[CardIndexOfNumber(card)] = p;
    const CardQuad& s = Game.Solution;
    auto inEnvelope = [&](int16_t word, int16_t first, int16_t count) {
        if (word >= 0 && word < count) holder[first + word] = -1;
    };
    inEnvelope(s.suspect, SUSPECT_FIRST, SUSPECT_COUNT);
    inEnvelope(s.weapon, WEAPON_FIRST, WEAPON_COUNT);
    if (MotivesInPlay()) inEnvelope(s.motive, MOTIVE_FIRST, MOTIVE_COUNT);
    inEnvelope(s.room, ROOM_FIRST, ROOM_COUNT);
}

// The corridor squares flagged OCCUPIED: one plain pass the compiler can
// vectorise, as this check runs after every turn of every self-played game.
int CountFlaggedCorridorSquares() {
    int flagged = 0;
    for (const auto& column : Game.Board.cell) {
        int16_t inColumn = 0;  // a narrow sum the compiler keeps in vector lanes
        for (int16_t cell : column)
            inColumn = static_cast<int16_t>(inColumn + ((cell & (ROOM | OCCUPIED)) == OCCUPIED));
        flagged += inColumn;
    }
    return flagged;
}

// The deal that last passed the cards check: while the hands' cards, the
// envelope and the motives switch stay as they were, the check cannot fail.
// Self-play checks after every turn, and the deal changes only once a game.
struct VerifiedDeal {
    int16_t cards[PLAYER_COUNT][6];
    CardQuad solution;
    int16_t useMotives;
    bool valid;
};
VerifiedDeal LastDeal{};

bool SameDealAsVerified() {
    if (!LastDeal.valid || LastDeal.useMotives != Game.UseMotives ||
        std::memcmp(&LastDeal.solution, &Game.Solution, sizeof LastDeal.solution) != 0)
        return false;
    for (int p = 0; p < PLAYER_COUNT; ++p)
        if (std::memcmp(LastDeal.cards[p], Game.Hands[p].cards, sizeof LastDeal.cards[p]) != 0) return false;
    return true;
}

void RememberVerifiedDeal() {
    for (int p = 0; p < PLAYER_COUNT; ++p)
        std::memcpy(LastDeal.cards[p], Game.Hands[p].cards, sizeof LastDeal.cards[p]);
    LastDeal.solution = Game.Solution;
    LastDeal.useMotives = Game.UseMotives;
    LastDeal.valid = true;
}

std::string CheckDealAnew();

}  // namespace

std::string CheckCardsInPlay() {
    if (SameDealAsVerified()) return {};
    std::string broken = CheckDealAnew();
    if (broken.empty()) RememberVerifiedDeal();
    return broken;
}

namespace {

std::string CheckDealAnew() {
    int seen[CARD_COUNT] = {};
    const CardQuad& s = Game.Solution;
    if (s.suspect < 0 || s.suspect >= SUSPECT_COUNT || s.weapon < 0 || s.weapon >= WEAPON_COUNT ||
        s.room < 0 || s.room >= ROOM_COUNT || (MotivesInPlay() && (s.motive < 0 || s.motive >= MOTIVE_COUNT)))
        return "the envelope holds a card outside its category";
    ++seen[SUSPECT_FIRST + s.suspect];
    ++seen[WEAPON_FIRST + s.weapon];
    ++seen[ROOM_FIRST + s.room];
    if (MotivesInPlay()) ++seen[MOTIVE_FIRST + s.motive];
    for (int p = 0; p < PLAYER_COUNT; ++p)
        for (int16_t card : Game.Hands[p].cards) {
            if (card == 0) continue;
            if (card < 1 || card > CARD_COUNT) return Say("player %d holds card number %d", p + 1, card);
            ++seen[CardIndexOfNumber(card)];
        }
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        const int expected = CardInPlay(c) ? 1 : 0;
        if (seen[c] != expected) return Say("card %d is in play %d times, not %d", c + 1, seen[c], expected);
    }
    return {};
}

}  // namespace

std::string CheckOccupiedFlags(bool humanMoveOpen) {
    // Count the flagged corridor squares in one plain pass, then match them
    // against the (at most four) corridor squares that hold a piece.
    int flagged = CountFlaggedCorridorSquares();
    const Square human{Game.Players[0].col, Game.Players[0].row};
    if (humanMoveOpen && IsOnBoard(human.col, human.row) && !IsRoom(human.col, human.row) &&
        IsOccupied(human.col, human.row))
        --flagged;
    Square pieces[PLAYER_COUNT];
    int standing = 0;
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        const Square at{Game.Players[p].col, Game.Players[p].row};
        if ((p == 0 && humanMoveOpen) || !IsOnBoard(at.col, at.row) || IsRoom(at.col, at.row)) continue;
        if (humanMoveOpen && at == human) continue;
        bool counted = false;
        for (int i = 0; i < standing; ++i) counted = counted || pieces[i] == at;
        if (counted) continue;
        if (!IsOccupied(at.col, at.row))
            return Say("corridor square (%d, %d) has a piece but no OCCUPIED flag", at.col, at.row);
        pieces[standing++] = at;
    }
    if (flagged != standing)
        return Say("%d corridor squares are OCCUPIED, %d hold a piece", flagged, standing);
    return {};
}

std::string CheckPiecePlaces(bool humanMoveOpen) {
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        const PlayerRecord& piece = Game.Players[p];
        const Square at{piece.col, piece.row};
        if (!IsOnBoard(at.col, at.row))
            return Say("player %d stands off the board at (%d, %d)", p + 1, at.col, at.row);
        if (!IsRoom(at.col, at.row)) continue;
        if (p == 0 && humanMoveOpen && IsDoor(at.col, at.row)) continue;
        const int16_t room = RoomAt(at.col, at.row);
        const bool placed = at == PlayerRoomPlace(room, p) || (p == 0 && at == HumanRoomPlace(room));
        if (!placed)
            return Say("player %d stands on room square (%d, %d) outside its place", p + 1, at.col, at.row);
    }
    return {};
}

namespace {

// Each player's two sheets as they last passed the knowledge check, for the
// deal verified then: sheets change only when a player learns something.
struct VerifiedSheets {
    SheetsSnapshot sheets;
    VerifiedDeal deal;
};
VerifiedSheets LastSheets[PLAYER_COUNT]{};

bool SameDeal(const VerifiedDeal& a, const VerifiedDeal& b) {
    return a.valid && b.valid && a.useMotives == b.useMotives &&
           std::memcmp(&a.solution, &b.solution, sizeof a.solution) == 0 &&
           std::memcmp(a.cards, b.cards, sizeof a.cards) == 0;
}

// By card index: the one non-zero holder entry that is true, the exclusion
// bit that would be false, and whether the card is checked at all (cards out
// of play are not).
struct Truth {
    VerifiedDeal deal;
    int holderOf[CARD_COUNT];
    int16_t trueEntry[CARD_COUNT];
    uint16_t falseBit[CARD_COUNT];
    int16_t checked[CARD_COUNT];
};

Truth TruthOfTheDeal() {
    Truth t{};
    FindHolders(t.holderOf);
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        if (!CardInPlay(c)) continue;
        const int h = t.holderOf[c];
        t.trueEntry[c] = h == -1 ? IN_ENVELOPE : h >= 0 ? static_cast<int16_t>(h + 1) : int16_t{-1};
        t.falseBit[c] = h >= 0 ? static_cast<uint16_t>(1u << h) : uint16_t{0};
        t.checked[c] = 1;
    }
    return t;
}

// `dealVerified`: the deal in play is the one last verified.
bool SheetsAsVerified(int16_t p, const KnowledgeNode* holders, const KnowledgeNode* exclusions,
                      bool dealVerified) {
    const VerifiedSheets& last = LastSheets[p];
    return dealVerified && SameDeal(last.deal, LastDeal) &&
           last.sheets.Matches(holders, exclusions, Game.UseMotives);
}

void RememberSheets(int16_t p, const KnowledgeNode* holders, const KnowledgeNode* exclusions,
                    bool dealVerified) {
    VerifiedSheets& last = LastSheets[p];
    last.sheets.Take(holders, exclusions, Game.UseMotives);
    last.sheets.valid = dealVerified;
    last.deal = LastDeal;
}

}  // namespace

namespace {

// The deal of a game taken up with notes of the person's that say something
// false: while it is in play the person's notes are beliefs, not checked.
VerifiedDeal BeliefsDeal{};

VerifiedDeal DealInPlay() {
    VerifiedDeal deal{};
    for (int p = 0; p < PLAYER_COUNT; ++p)
        std::memcpy(deal.cards[p], Game.Hands[p].cards, sizeof deal.cards[p]);
    deal.solution = Game.Solution;
    deal.useMotives = Game.UseMotives;
    deal.valid = true;
    return deal;
}

bool PersonsNotesLeftOut() { return BeliefsDeal.valid && SameDeal(BeliefsDeal, DealInPlay()); }

// The sheets of players first..last - 1.
std::string CheckSheetsOf(int16_t first, int16_t last) {
    const bool dealVerified = SameDealAsVerified();
    bool allAsVerified = dealVerified;
    for (int16_t p = first; p < last && allAsVerified; ++p) {
        const KnowledgeNode* holders = Game.KnowledgeHeads[p];
        allAsVerified = holders && holders->next && SheetsAsVerified(p, holders, holders->next, true);
    }
    if (allAsVerified) return {};
    // The truth of the deal in play, made anew only when the deal changed.
    static Truth truth{};
    if (!dealVerified || !SameDeal(truth.deal, LastDeal)) {
        truth = TruthOfTheDeal();
        truth.deal = LastDeal;
        truth.deal.valid = dealVerified;
    }
    for (int16_t p = first; p < last; ++p) {
        const KnowledgeNode* holders = Game.KnowledgeHeads[p];
        const KnowledgeNode* exclusions = holders ? holders->next : nullptr;
        if (!holders || !exclusions) return Say("player %d has no knowledge sheets", p + 1);
        if (SheetsAsVerified(p, holders, exclusions, dealVerified)) continue;
        // One pass to see whether anything is wrong; the sentence is made only then.
        // Over whole sheets without a branch, so the compiler can vectorise it.
        int wrong = 0;
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            const int16_t said = holders->cell[c];
            wrong |= truth.checked[c] & (said != 0) & (said != truth.trueEntry[c]);
            wrong |= (ExclusionMask(exclusions->cell[c]) & truth.falseBit[c]) != 0;
        }
        if (!wrong) {
            RememberSheets(p, holders, exclusions, dealVerified);
            continue;
        }
        for (int16_t c = 0; c < CARD_COUNT; ++c) {
            if (!truth.checked[c]) continue;
            const int16_t said = holders->cell[c];
            if (said != 0 && said != truth.trueEntry[c]) {
                if (said == IN_ENVELOPE) return Say("player %d puts card %d in the envelope", p + 1, c + 1);
                return Say("player %d gives card %d to player %d", p + 1, c + 1, said);
            }
            if (ExclusionMask(exclusions->cell[c]) & truth.falseBit[c])
                return Say("player %d says player %d lacks card %d", p + 1, truth.holderOf[c] + 1, c + 1);
        }
    }
    return {};
}

}  // namespace

std::string CheckKnowledgeIsTrue() { return CheckSheetsOf(PersonsNotesLeftOut() ? 1 : 0, PLAYER_COUNT); }

std::string CheckComputersKnowledgeIsTrue() { return CheckSheetsOf(1, PLAYER_COUNT); }

bool PersonsNotesAreTrue() { return CheckSheetsOf(0, 1).empty(); }

void TakePersonsNotesAsBeliefs(bool beliefs) { BeliefsDeal = beliefs ? DealInPlay() : VerifiedDeal{}; }

std::string FirstBrokenRule(bool humanMoveOpen) {
    std::string broken = CheckCardsInPlay();
    if (broken.empty()) broken = CheckOccupiedFlags(humanMoveOpen);
    if (broken.empty()) broken = CheckPiecePlaces(humanMoveOpen);
    if (broken.empty()) broken = CheckKnowledgeIsTrue();
    return broken;
}
