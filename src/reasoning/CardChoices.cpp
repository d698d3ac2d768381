// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardChoices.h"

#include "model/GameRandom.h"
#include "model/GameState.h"

namespace {


// The card number of the Suggestion's card in a category, or -1 when that
// word holds no card of the category (so it never matches a hand slot).
int16_t SuggestedCard(int16_t indexInCategory, int16_t first, int16_t count) {
    return (indexInCategory >= 0 && indexInCategory < count)
               ? CardNumber(static_cast<int16_t>(first + indexInCategory))
               : -1;
}

struct SuggestedCards {
    int16_t byCategory[3];  // suspect, weapon, motive (-1 when motives are off)
    int16_t room;
};

SuggestedCards CurrentSuggestedCards() {
    const CardQuad& s = Game.Suggestion;
    return {
        {SuggestedCard(s.suspect, SUSPECT_FIRST, SUSPECT_COUNT),
         SuggestedCard(s.weapon, WEAPON_FIRST, WEAPON_COUNT),
         Game.UseMotives ? SuggestedCard(s.motive, MOTIVE_FIRST, MOTIVE_COUNT) : static_cast<int16_t>(-1)},
        SuggestedCard(s.room, ROOM_FIRST, ROOM_COUNT)};
}

// Cyclic scan from start; the first index whose cell passes, or -1.
template <typename Pred>
int16_t ScanFrom(const int16_t* cells, int16_t n, int16_t start, Pred pred) {
    for (int16_t k = 0; k < n; ++k) {
        const int16_t i = static_cast<int16_t>((start + k) % n);
        if (pred(cells[i])) return i;
    }
    return -1;
}

}  // namespace

int16_t ChooseCardToSuggest(int16_t player, const int16_t* cells, int16_t n) {
    if (!cells || n <= 0) return 0;
    const int16_t start = static_cast<int16_t>(GameRand() % n);

    bool envelopeKnown = false;
    for (int16_t i = 0; i < n; ++i) envelopeKnown = envelopeKnown || cells[i] == IN_ENVELOPE;

    if (!envelopeKnown) {
        const int16_t open = ScanFrom(cells, n, start, [](int16_t cell) { return cell == 0; });
        if (open >= 0) return open;
    }
    const int16_t safe = ScanFrom(
        cells, n, start, [player](int16_t cell) { return cell == player + 1 || cell == IN_ENVELOPE; });
    // Nothing found only when the sheet holds a false fact; any card of the category will do.
    return safe >= 0 ? safe : start;
}

int16_t ChooseCardToShow(int16_t asker, int16_t shower) {
    if (!IsPlayer(asker) || !IsPlayer(shower)) return 0;
    const int16_t mask = static_cast<int16_t>(1 << asker);
    const int16_t handLength = Game.UseMotives ? 6 : 5;
    const int16_t categoryCount = Game.UseMotives ? 3 : 2;
    Hand& hand = Game.Hands[shower];
    const SuggestedCards suggested = CurrentSuggestedCards();

    auto show = [&](int16_t slot) {
        hand.shownTo[slot] = static_cast<int16_t>(hand.shownTo[slot] | mask);
        return hand.cards[slot];
    };
    // The first slot that matches, or -1; the hand ends at its first empty slot.
    auto findSlot = [&](auto matches) -> int16_t {
        for (int16_t slot = 0; slot < handLength && hand.cards[slot] != 0; ++slot)
            if (matches(slot)) return slot;
        return -1;
    };
    auto isSuggested = [&](int16_t card) {
        return card == suggested.byCategory[0] || card == suggested.byCategory[1] ||
               card == suggested.byCategory[2] || card == suggested.room;
    };

    int16_t category = static_cast<int16_t>(GameRand() % 3);

    const int16_t seen =
        findSlot([&](int16_t slot) { return isSuggested(hand.cards[slot]) && (hand.shownTo[slot] & mask); });
    if (seen >= 0) return show(seen);

    if (!Game.UseMotives && category == 2) category = static_cast<int16_t>(GameRand() % 2);

    const int16_t startCategory = category;
    do {
        const int16_t wanted = suggested.byCategory[category];
        const int16_t slot = findSlot([&](int16_t s) { return hand.cards[s] == wanted; });
        if (slot >= 0) return show(slot);
        category = static_cast<int16_t>((category + 1) % categoryCount);
    } while (category != startCategory);

    const int16_t roomSlot = findSlot([&](int16_t s) { return hand.cards[s] == suggested.room; });
    return roomSlot >= 0 ? show(roomSlot) : 0;
}

void RecordRefutation(int16_t recorder, int16_t shower, int16_t card) {
    if (!IsPlayer(recorder) || !IsPlayer(shower)) return;
    KnowledgeNode* holder = Game.KnowledgeHeads[recorder];
    if (!holder || !holder->next) return;
    KnowledgeNode* exclusion = holder->next;
    const int16_t bit = static_cast<int16_t>(1 << shower);

    if (card != 0) {
        if (card < 1 || card > CARD_COUNT) return;
        const int16_t c = CardIndexOfNumber(card);
        holder->cell[c] = static_cast<int16_t>(shower + 1);
        exclusion->cell[c] = static_cast<int16_t>(~bit);  // nobody else holds it
        return;
    }

    const SuggestedCards suggested = CurrentSuggestedCards();
    auto exclude = [&](int16_t cardNumber) {
        if (cardNumber > 0) {
            int16_t& cell = exclusion->cell[CardIndexOfNumber(cardNumber)];
            cell = static_cast<int16_t>(cell | bit);
        }
    };
    for (int16_t number : suggested.byCategory) exclude(number);  // motive is -1 when off
    exclude(suggested.room);
}
