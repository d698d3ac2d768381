// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Deduction.h"

#include "model/GameState.h"

namespace {

constexpr int16_t ALL_PLAYERS_EXCLUDED = 0x000F;


KnowledgeNode* HolderSheet(int16_t player) {
    return IsPlayer(player) ? Game.KnowledgeHeads[player] : nullptr;
}

// Exclusion rule on one card.
void SettleUnheldCard(KnowledgeNode* holder, KnowledgeNode* exclusion, int16_t card) {
    if ((ExclusionMask(exclusion->cell[card]) & ALL_PLAYERS_EXCLUDED) == ALL_PLAYERS_EXCLUDED)
        holder->cell[card] = IN_ENVELOPE;
}

// Index within the category of the memo's card there (the last nonzero cell), -1 when none.
int16_t MemoCardIn(const KnowledgeNode* memo, int16_t first, int16_t count) {
    int16_t found = -1;
    for (int16_t i = 0; i < count; ++i)
        if (memo->cell[first + i] != 0) found = i;
    return found;
}

}  // namespace

int16_t DecideAccusation(int16_t player) {
    Deduce(player);
    if (ReadEnvelope(player)) return 1;
    KnowledgeNode* holder = HolderSheet(player);
    bool settled = false;
    if (Game.Level == EXPERT && holder && holder->next) {
        // One pass in list order: what one memo settles already counts for the later ones.
        for (KnowledgeNode* memo = holder->next->next; memo; memo = memo->next)
            settled = ResolveMemo(player, memo) || settled;
    }
    // Deducing twice from the same sheets finds nothing new: only a settled
    // memo can bring the envelope closer.
    if (holder) PurgeStruckMemos(player);
    if (!settled) return 0;
    Deduce(player);
    return ReadEnvelope(player);
}

void Deduce(int16_t player) {
    KnowledgeNode* holder = HolderSheet(player);
    if (!holder || !holder->next) return;
    KnowledgeNode* exclusion = holder->next;

    for (int16_t q = 0; q < 6; ++q) {
        SettleUnheldCard(holder, exclusion, SUSPECT_FIRST + q);
        SettleUnheldCard(holder, exclusion, WEAPON_FIRST + q);
        if (Game.UseMotives) SettleUnheldCard(holder, exclusion, MOTIVE_FIRST + q);
    }
    for (int16_t r = 0; r < ROOM_COUNT; ++r) SettleUnheldCard(holder, exclusion, ROOM_FIRST + r);

    ForEachCategory(Game.UseMotives != 0, [&](CardCategory, int16_t first, int16_t count) {
        SettleLastOpenCard(holder->cell + first, exclusion->cell + first, count);
    });
}

void SettleLastOpenCard(int16_t* holderCells, int16_t* exclusionCells, int16_t count) {
    int16_t counter = 0;
    int16_t lastOpen = -1;
    for (int16_t i = 0; i < count; ++i) {
        if (holderCells[i] == IN_ENVELOPE) {
            counter = 2;
        } else if (holderCells[i] == 0) {
            lastOpen = i;
            ++counter;
        }
    }
    // Exactly 1 only with no envelope card and one open card: every other card is held.
    if (counter == 1) {
        holderCells[lastOpen] = IN_ENVELOPE;
        exclusionCells[lastOpen] = ALL_PLAYERS_EXCLUDED;
    }
}

int16_t ReadEnvelope(int16_t player) {
    CardQuad& suggestion = Game.Suggestion;
    suggestion = {-1, -1, static_cast<int16_t>(Game.UseMotives ? -1 : 0), -1};
    const KnowledgeNode* holder = HolderSheet(player);
    if (!holder) return 0;

    auto scan = [holder](int16_t first, int16_t count, int16_t& field) {
        for (int16_t i = 0; i < count; ++i)
            if (holder->cell[first + i] == IN_ENVELOPE) field = i;
    };
    scan(SUSPECT_FIRST, SUSPECT_COUNT, suggestion.suspect);
    scan(WEAPON_FIRST, WEAPON_COUNT, suggestion.weapon);
    // Without motives the motive cards are out of play: their cells are not read.
    if (Game.UseMotives) scan(MOTIVE_FIRST, MOTIVE_COUNT, suggestion.motive);
    scan(ROOM_FIRST, ROOM_COUNT, suggestion.room);

    return (suggestion.suspect >= 0 && suggestion.weapon >= 0 && suggestion.motive >= 0 &&
            suggestion.room >= 0)
               ? 1
               : 0;
}

bool ResolveMemo(int16_t player, KnowledgeNode* memo) {
    KnowledgeNode* holder = HolderSheet(player);
    if (!memo || !holder || !holder->next) return false;
    KnowledgeNode* exclusion = holder->next;
    const int16_t shower = static_cast<int16_t>(memo->header - 1);
    if (!IsPlayer(shower)) return false;  // struck or malformed: nothing to learn
    const int16_t mask = static_cast<int16_t>(1 << shower);

    // The memo's cards as card indices; motives take part only when in play.
    int16_t cards[4];
    int16_t cardCount = 0;
    bool broken = false;
    ForEachCategory(Game.UseMotives != 0, [&](CardCategory, int16_t first, int16_t count) {
        const int16_t index = MemoCardIn(memo, first, count);
        broken = broken || index < 0;
        if (index >= 0) cards[cardCount++] = static_cast<int16_t>(first + index);
    });
    if (broken) return false;  // a memo always names one card per category; a broken one tells nothing

    for (int16_t i = 0; i < cardCount; ++i) {
        if (holder->cell[cards[i]] == shower + 1) {
            memo->header = static_cast<int16_t>(-memo->header);  // nothing new
            return true;
        }
    }

    int16_t possible = -1;
    int16_t possibleCount = 0;
    for (int16_t i = 0; i < cardCount; ++i) {
        if ((exclusion->cell[cards[i]] & mask) == 0) {
            possible = cards[i];
            ++possibleCount;
        }
    }
    if (possibleCount == 1) {
        holder->cell[possible] = static_cast<int16_t>(shower + 1);
        exclusion->cell[possible] = static_cast<int16_t>(~mask);
        memo->header = static_cast<int16_t>(-memo->header);
        return true;
    }
    return false;
}
