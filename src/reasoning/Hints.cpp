// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hints.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/GameState.h"
#include "model/NormaliseSheets.h"

namespace {

constexpr int FAR_AWAY = 0x7FFF;

// A memo as the hint reads it: who showed, and the cards named.
struct Memo {
    int16_t shower;
    int16_t cards[4];
    int16_t cardCount;
};

// The notes' sheets, copied and normalised, which the facts then fill in.
struct Sheets {
    int16_t holder[CARD_COUNT];
    int16_t exclusion[CARD_COUNT];

    bool Open(int16_t card) const { return holder[card] == 0; }
    bool Excluded(int16_t card, int16_t player) const {
        return (ExclusionMask(exclusion[card]) & (1u << player)) != 0;
    }
    void Place(int16_t card, int16_t player) {
        holder[card] = player == HINT_ENVELOPE ? IN_ENVELOPE : static_cast<int16_t>(player + 1);
        exclusion[card] = player == HINT_ENVELOPE ? static_cast<int16_t>(EVERY_PLAYER)
                                                  : static_cast<int16_t>(~(1 << player));
    }
};

// The memos still standing, each naming one card in every category in play;
// struck or broken ones tell nothing.
std::vector<Memo> ReadMemos(const KnowledgeNode* head, bool motives) {
    std::vector<Memo> memos;
    for (const KnowledgeNode* node = head->next->next; node; node = node->next) {
        Memo memo{static_cast<int16_t>(node->header - 1), {}, 0};
        if (!IsPlayer(memo.shower)) continue;
        bool complete = true;
        ForEachCategory(motives, [&](CardCategory, int16_t first, int16_t count) {
            int16_t found = -1;
            for (int16_t c = first; c < first + count; ++c)
                if (node->cell[c] != 0) found = c;
            complete = complete && found >= 0;
            if (found >= 0) memo.cards[memo.cardCount++] = found;
        });
        if (complete) memos.push_back(memo);
    }
    return memos;
}

HintFact Fact(HintReason reason, int16_t card, int16_t holder) { return {reason, card, holder, {}, 0}; }

class FactFinder {
public:
    FactFinder(Sheets& sheets, bool motives, std::vector<HintFact>& facts)
        : sheets_(sheets), motives_(motives), facts_(facts) {}

    // Every rule once over everything; true when a fact was found.
    bool Pass() {
        const size_t before = facts_.size();
        ForEachCategory(motives_,
                        [&](CardCategory, int16_t first, int16_t count) { LastOpen(first, count); });
        for (const Memo& memo : memos) OnlyCardOfMemo(memo);
        ForEachCategory(motives_,
                        [&](CardCategory, int16_t first, int16_t count) { OnlyPlayer(first, count); });
        return facts_.size() != before;
    }

    std::vector<Memo> memos;

private:
    void Add(const HintFact& fact) {
        sheets_.Place(fact.card, fact.holder);
        facts_.push_back(fact);
    }

    int16_t EnvelopeCard(int16_t first, int16_t count) const {
        for (int16_t c = first; c < first + count; ++c)
            if (sheets_.holder[c] == IN_ENVELOPE) return c;
        return -1;
    }

    // No envelope card yet and one card open: every other card is held.
    void LastOpen(int16_t first, int16_t count) {
        if (EnvelopeCard(first, count) >= 0) return;
        int16_t open = -1, opens = 0;
        for (int16_t c = first; c < first + count; ++c)
            if (sheets_.Open(c)) open = c, ++opens;
        if (opens == 1) Add(Fact(HintReason::LastOpenCard, open, HINT_ENVELOPE));
    }

    // The shower showed one of the memo's cards: when it is known not to hold
    // all of them but one, it holds that one.
    void OnlyCardOfMemo(const Memo& memo) {
        int16_t possible = -1, possibles = 0;
        for (int16_t i = 0; i < memo.cardCount; ++i) {
            const int16_t card = memo.cards[i];
            if (sheets_.holder[card] == memo.shower + 1) return;  // already explained
            if (!sheets_.Excluded(card, memo.shower)) possible = card, ++possibles;
        }
        if (possibles != 1 || !sheets_.Open(possible)) return;
        HintFact fact = Fact(HintReason::OnlyCardOfMemo, possible, memo.shower);
        std::copy(std::begin(memo.cards), std::end(memo.cards), std::begin(fact.cards));
        fact.cardCount = memo.cardCount;
        Add(fact);
    }

    // With the envelope card known, an open card is somebody's: when every
    // player but one is ruled out, it is that one's.
    void OnlyPlayer(int16_t first, int16_t count) {
        const int16_t envelope = EnvelopeCard(first, count);
        if (envelope < 0) return;
        for (int16_t c = first; c < first + count; ++c) {
            if (!sheets_.Open(c)) continue;
            int16_t left = -1, lefts = 0;
            for (int16_t p = 0; p < PLAYER_COUNT; ++p)
                if (!sheets_.Excluded(c, p)) left = p, ++lefts;
            if (lefts != 1) continue;
            HintFact fact = Fact(HintReason::OnlyPlayerLeft, c, left);
            fact.cards[0] = envelope;
            fact.cardCount = 1;
            Add(fact);
        }
    }

    Sheets& sheets_;
    bool motives_;
    std::vector<HintFact>& facts_;
};

int16_t NearestOpenRoom(const Sheets& sheets, Square piece) {
    const int16_t here = RoomAt(piece.col, piece.row);
    int best = FAR_AWAY;
    int16_t nearest = -1;
    for (int16_t door = 0; door < DOOR_COUNT; ++door) {
        const int16_t room = RoomOfDoor(door);
        if (room == here || !sheets.Open(static_cast<int16_t>(ROOM_FIRST + room))) continue;
        const int distance =
            std::abs(piece.col - DoorApproach[door].col) + std::abs(piece.row - DoorApproach[door].row);
        if (distance < best) best = distance, nearest = room;
    }
    return nearest;
}

}  // namespace

Hint FindHint(const KnowledgeNode* head, bool motives, Square piece) {
    Hint hint{{}, -1};
    if (!head || !head->next) return hint;
    Sheets sheets{};
    std::copy(std::begin(head->cell), std::end(head->cell), std::begin(sheets.holder));
    std::copy(std::begin(head->next->cell), std::end(head->next->cell), std::begin(sheets.exclusion));
    NormaliseAllSections(sheets.holder, sheets.exclusion, motives);

    FactFinder finder(sheets, motives, hint.facts);
    finder.memos = ReadMemos(head, motives);
    // Each fact can open the way to others: again until a pass finds none.
    while (finder.Pass()) {
    }
    hint.openRoom = NearestOpenRoom(sheets, piece);
    return hint;
}

Hint FindHumanHint() {
    const PlayerRecord& human = Game.Players[0];
    return FindHint(Game.KnowledgeHeads[0], Game.UseMotives != 0, {human.col, human.row});
}

void MarkHintFacts(const Hint& hint, KnowledgeNode* head) {
    if (!head || !head->next) return;
    Sheets sheets{};
    std::copy(std::begin(head->cell), std::end(head->cell), std::begin(sheets.holder));
    std::copy(std::begin(head->next->cell), std::end(head->next->cell), std::begin(sheets.exclusion));
    for (const HintFact& fact : hint.facts)
        if (IsValidCardIndex(fact.card)) sheets.Place(fact.card, fact.holder);
    std::copy(std::begin(sheets.holder), std::end(sheets.holder), std::begin(head->cell));
    std::copy(std::begin(sheets.exclusion), std::end(sheets.exclusion), std::begin(head->next->cell));
}
