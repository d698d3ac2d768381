// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Deduction.h"

#include <cstring>
#include <vector>

#include "model/GameState.h"
#include "model/SheetsSnapshot.h"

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

namespace {

// Each player's two sheets as its last deduction left them. Deducing from
// the same sheets again finds nothing new, and the computers deduce at every
// turn while their sheets change only now and then.
SheetsSnapshot LastDeduced[PLAYER_COUNT]{};

// The sheets and memos of each player's last pass over its memos that
// settled none: the same memos over the same sheets settle none again.
struct FruitlessPass {
    SheetsSnapshot sheets;
    std::vector<KnowledgeNode> memos;  // copies; only header and cells are compared
};
FruitlessPass LastFruitless[PLAYER_COUNT]{};

bool SameMemo(const KnowledgeNode& a, const KnowledgeNode& b) {
    return a.header == b.header && std::memcmp(a.cell, b.cell, sizeof a.cell) == 0;
}

bool SameAsFruitlessPass(int16_t player, const KnowledgeNode* holder) {
    const FruitlessPass& pass = LastFruitless[player];
    if (!pass.sheets.Matches(holder, holder->next, Game.UseMotives)) return false;
    size_t i = 0;
    for (const KnowledgeNode* memo = holder->next->next; memo; memo = memo->next, ++i)
        if (i >= pass.memos.size() || !SameMemo(*memo, pass.memos[i])) return false;
    return i == pass.memos.size();
}

void RememberFruitlessPass(int16_t player, const KnowledgeNode* holder) {
    FruitlessPass& pass = LastFruitless[player];
    pass.sheets.Take(holder, holder->next, Game.UseMotives);
    pass.memos.clear();
    for (const KnowledgeNode* memo = holder->next->next; memo; memo = memo->next) {
        KnowledgeNode copy{};
        copy.header = memo->header;
        std::memcpy(copy.cell, memo->cell, sizeof copy.cell);
        pass.memos.push_back(copy);
    }
}

}  // namespace

int16_t DecideAccusation(int16_t player) {
    Deduce(player);
    if (ReadEnvelope(player)) return 1;
    KnowledgeNode* holder = HolderSheet(player);
    bool settled = false;
    if (Game.Level == EXPERT && holder && holder->next && !SameAsFruitlessPass(player, holder)) {
        // One pass in list order: what one memo settles already counts for the later ones.
        for (KnowledgeNode* memo = holder->next->next; memo; memo = memo->next)
            settled = ResolveMemo(player, memo) || settled;
        if (!settled) RememberFruitlessPass(player, holder);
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
    if (LastDeduced[player].Matches(holder, exclusion, Game.UseMotives)) return;

    // The exclusion rule on every card in play (motives only with motives).
    ForEachCategory(Game.UseMotives != 0, [&](CardCategory, int16_t first, int16_t count) {
        for (int16_t c = first; c < first + count; ++c) SettleUnheldCard(holder, exclusion, c);
    });

    ForEachCategory(Game.UseMotives != 0, [&](CardCategory, int16_t first, int16_t count) {
        SettleLastOpenCard(holder->cell + first, exclusion->cell + first, count);
    });
    LastDeduced[player].Take(holder, exclusion, Game.UseMotives);
}

void SettleLastOpenCard(int16_t* holderCells, int16_t* exclusionCells, int16_t count) {
    // Counted without a branch per card, so the compiler can vectorise it.
    int envelope = 0, open = 0;
    for (int16_t i = 0; i < count; ++i) {
        envelope += holderCells[i] == IN_ENVELOPE;
        open += holderCells[i] == 0;
    }
    // No envelope card and one open card: every other card is held.
    if (envelope != 0 || open != 1) return;
    for (int16_t i = 0; i < count; ++i)
        if (holderCells[i] == 0) {
            holderCells[i] = IN_ENVELOPE;
            exclusionCells[i] = ALL_PLAYERS_EXCLUDED;
            return;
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
