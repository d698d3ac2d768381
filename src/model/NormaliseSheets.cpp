// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NormaliseSheets.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// Every bit but the holder's; a holder beyond the 16 bits (the envelope)
// leaves every bit set.
int16_t AllBut(int16_t holder) {
    // Holder k + 1 stands for player k, so holder 3 clears bit 2, giving 0xFFFB. IN_ENVELOPE lands
    // far past bit 15 and keeps every bit set.
    const int bit = holder - 1;
    const uint16_t mask = bit >= 0 && bit < 16 ? static_cast<uint16_t>(~(1u << bit)) : 0xFFFF;
    return static_cast<int16_t>(mask);
}

}  // namespace

void NormaliseSheets(int16_t* holder, int16_t* exclusion, int16_t rows) {
    for (int16_t i = 0; i < rows; ++i) {
        // The exclusion test comes first, so a mask ruling out all four players, such as 0x000F,
        // overrides any holder the row had.
        if ((ExclusionMask(exclusion[i]) & EVERY_PLAYER) == EVERY_PLAYER)
            holder[i] = IN_ENVELOPE;
        else if (holder[i] != 0)
            exclusion[i] = AllBut(holder[i]);
    }
}

void NormaliseAllSections(int16_t* holder, int16_t* exclusion, bool motives) {
    for (CardCategory category :
         {CardCategory::Suspect, CardCategory::Weapon, CardCategory::Motive, CardCategory::Room}) {
        // Without motives, the motive rows are not touched and keep whatever values they had.
        if (category == CardCategory::Motive && !motives) continue;
        const int16_t first = CategoryFirstCard(category);
        // The offsets let NormaliseSheets index each category's rows from 0.
        NormaliseSheets(holder + first, exclusion + first, CategorySize(category));
    }
}

bool NormalisedHolderCells(const KnowledgeNode* head, bool motives, int16_t (&holder)[CARD_COUNT]) {
    // Clearing first means a false return still leaves every cell open.
    std::fill(std::begin(holder), std::end(holder), int16_t(0));
    if (!head || !head->next) return false;
    int16_t exclusion[CARD_COUNT];
    // The holder sheet is the head and the exclusion sheet is the next node; working on copies
    // leaves the list unchanged.
    std::copy(std::begin(head->cell), std::end(head->cell), std::begin(holder));
    std::copy(std::begin(head->next->cell), std::end(head->next->cell), std::begin(exclusion));
    NormaliseAllSections(holder, exclusion, motives);
    return true;
}
