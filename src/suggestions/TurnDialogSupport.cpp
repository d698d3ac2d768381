// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurnDialogSupport.h"

#include <initializer_list>

#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"

// Picks the Suggestion's word for the category and adds the category's first card index. For
// example, room word 3 gives CategoryFirstCard(Room) + 3.
int16_t SuggestedCardIndex(CardCategory category) {
    const CardQuad& s = Game.Suggestion;
    int16_t word = -1;
    switch (category) {
        case CardCategory::Suspect:
            word = s.suspect;
            break;
        case CardCategory::Weapon:
            word = s.weapon;
            break;
        case CardCategory::Motive:
            // With motives off, the motive word counts as absent whatever it holds.
            word = Game.UseMotives ? s.motive : int16_t(-1);
            break;
        case CardCategory::Room:
            word = s.room;
            break;
    }
    // A negative word and one at or past the category size both give -1, the out-of-range index
    // the name lookups receive.
    if (word < 0 || word >= CategorySize(category)) return -1;
    return static_cast<int16_t>(CategoryFirstCard(category) + word);
}

void LoadCardName(int16_t cardIndex, char (&name)[CARD_NAME_WIDTH]) {
    // The buffer is emptied first, so an invalid index leaves an empty name rather than what the
    // buffer held before.
    name[0] = '\0';
    if (IsValidCardIndex(cardIndex))
        LoadString(CardSetModule, CARD_NAME_STRING_FIRST + cardIndex, name, sizeof name);
}

std::string SuggestedCardWords(CardCategory category, CardForm form) {
    return CardWords(SuggestedCardIndex(category), form);
}

void ShowSuggestedCardNames(HWND dialog) {
    struct Line {
        CardCategory category;
        int control;
    };
    const Line lines[] = {{CardCategory::Suspect, SUSPECT_NAME_STATIC},
                          {CardCategory::Weapon, WEAPON_NAME_STATIC},
                          {CardCategory::Motive, MOTIVE_NAME_STATIC},
                          {CardCategory::Room, ROOM_NAME_STATIC}};
    for (const Line& line : lines) {
        // With motives off, the motive static is not written and keeps whatever the template put
        // there.
        if (line.category == CardCategory::Motive && !Game.UseMotives) continue;
        char name[CARD_NAME_WIDTH];
        LoadCardName(SuggestedCardIndex(line.category), name);
        SetDlgItemText(dialog, line.control, name);
    }
}

int16_t MeasureCardAreaX(HWND dialog) {
    RECT frame{}, mark{};
    HWND control = GetDlgItem(dialog, CARD_AREA_MARK);
    if (!control || !GetWindowRect(dialog, &frame) || !GetWindowRect(control, &mark)) return 0;
    // Both rects come from GetWindowRect in screen coordinates. The control's offset from the
    // frame's left edge plus its width gives its right edge. For example, frame left 100 and mark
    // 130..250 give 30 + 120 = 150.
    return static_cast<int16_t>((mark.left - frame.left) + (mark.right - mark.left));
}

namespace {
// Shared by every turn dialog. It starts as player 0 with no shower (-1) and keeps the last values
// set until the next SetTurnDialogSubject.
TurnDialogSubject Subject{0, -1};
}

void SetTurnDialogSubject(int16_t player, int16_t shower) { Subject = {player, shower}; }

TurnDialogSubject OpenTurnDialogSubject() { return Subject; }
