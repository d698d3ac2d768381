// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotesAnswers.h"

#include "model/GameState.h"
#include "notes/NotesState.h"
#include "platform/DialogObserver.h"
#include "platform/Windows.h"

namespace {

// Passed to SectionShown so the motive section is skipped when the game has no motives.
bool Motives() { return Game.UseMotives != 0; }

// Sends only the button-down, with no release; MarkAndUnmark relies on two such presses to set a
// box and clear it again.
void Press(HWND dialog, int x, int y) { SendMessage(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }

// The message order Windows gives a double-click: down, up, then the double-click message.
void DoubleClick(HWND dialog, int x, int y) {
    Press(dialog, x, y);
    SendMessage(dialog, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    SendMessage(dialog, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
}

struct SectionOfCard {
    int16_t section;
    int16_t row;
};

// Searches only the sections shown in this game for the one whose range [firstCard, firstCard +
// rows) holds the card: with firstCard 6 and 6 rows, card 9 is row 3. A card in no shown section
// gives section -1.
SectionOfCard Locate(int16_t card) {
    for (int16_t s = 0; s < SECTION_COUNT; ++s) {
        if (!SectionShown(s, Motives())) continue;
        const NotesSection section = SectionOf(TheNotesLayout, s);
        if (card >= section.firstCard && card < section.firstCard + section.rows)
            return {s, static_cast<int16_t>(card - section.firstCard)};
    }
    return {-1, 0};
}

// The vertical middle of the row, in integer steps: top 100, height 60, 6 rows, row 3 gives 100 +
// 60 * 7 / 12 = 135.
int RowMiddle(const SectionOfCard& at) {
    const NotesSection s = SectionOf(TheNotesLayout, at.section);
    return s.top + s.height * (2 * at.row + 1) / (2 * s.rows);
}

// A box of an open card, pressed twice: marked, then clear again.
void MarkAndUnmark(HWND dialog, const KnowledgeNode* holder) {
    // Only the first open card found in a shown section is touched, its box in column 2; with no
    // open card nothing is pressed.
    for (int16_t card = 0; card < CARD_COUNT; ++card) {
        const SectionOfCard at = Locate(card);
        if (at.section < 0 || holder->cell[card] != 0) continue;
        const BoxRect box = SheetBox(TheNotesLayout, at.section, at.row, 2);
        for (int i = 0; i < 2; ++i) Press(dialog, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        return;
    }
}

// The one card of the memo its shower can still hold, or -1.
int16_t SettledCard(const KnowledgeNode* memo, const KnowledgeNode* holder, const KnowledgeNode* exclusion,
                    bool& explained) {
    // The memo's header holds the shower plus one; the caller skips headers of zero or less.
    const int16_t shower = static_cast<int16_t>(memo->header - 1);
    int16_t candidate = -1, candidates = 0;
    explained = false;
    for (int16_t card = 0; card < CARD_COUNT; ++card) {
        // The memo's non-zero cells are the cards it names.
        if (memo->cell[card] == 0) continue;
        if (holder->cell[card] == shower + 1) explained = true;
        // A card is still possible for the shower when its holder is open and the exclusion sheet
        // has no bit ruling this shower out.
        const bool possible = holder->cell[card] == 0 && !(ExclusionMask(exclusion->cell[card]) & (1u << shower));
        if (possible) candidate = card, ++candidates;
    }
    // Exactly one possible card settles the memo; none or several give -1, while explained is set
    // either way.
    return candidates == 1 ? candidate : int16_t{-1};
}

}  // namespace

void WorkInTheNotes(HWND dialog) {
    const KnowledgeNode* holder = NthKnowledgeNode(0, HOLDER_SHEET);
    const KnowledgeNode* exclusion = NthKnowledgeNode(0, EXCLUSION_SHEET);
    // Without a valid layout or either sheet nothing is pressed, not even the mark and unmark.
    if (!TheNotesLayout.LayoutValid || !holder || !exclusion) return;
    MarkAndUnmark(dialog, holder);
    const int16_t columns = ShownMemoColumns();
    for (int16_t i = 0; i < columns; ++i) {
        const KnowledgeNode* memo = NthKnowledgeNode(0, static_cast<int16_t>(FIRST_MEMO + i));
        // Memo columns with no shower are left alone.
        if (!memo || memo->header <= 0) continue;
        bool explained = false;
        const int16_t card = SettledCard(memo, holder, exclusion, explained);
        // A memo whose shower already holds one of its cards is struck with its button, and is
        // then not settled as well.
        if (explained) {
            PressDialogButton(dialog, FIRST_MEMO_BUTTON + i);
        } else if (card >= 0) {
            const SectionOfCard at = Locate(card);
            if (at.section < 0) continue;
            // The double-click lands one character width into the memo's column, on the settled
            // card's row.
            const int x = TheNotesLayout.MemoX + MemoColumnX(NotesCharWidth, i) + NotesCharWidth;
            DoubleClick(dialog, x, RowMiddle(at));
        }
    }
}
