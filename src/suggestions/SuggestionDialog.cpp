// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SuggestionDialog.h"

#include <string>

#include "TurnDialogArgs.h"
#include "TurnDialogControls.h"
#include "TurnDialogSupport.h"
#include "engine/Suggestions.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "model/NormaliseSheets.h"
#include "modules/ModuleDialogs.h"
#include "modules/ModuleIds.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"
#include "services/Brushes.h"

namespace {

constexpr const char* ENVELOPE_MARK = "\u2605 ";     // a star: in the envelope
constexpr const char* OWN_CARD_MARK = "\u25CF ";     // a full disc: the human's own
constexpr const char* OTHERS_CARD_MARK = "\u265F ";  // a pawn: a computer player's

// A suggestion (the room fixed) or an accusation: set when the dialog opens.
bool Accusing = false;

// The card a button of the dialog stands for, or -1 for any other control.
int16_t CardOfButton(int id) {
    if (id >= FIRST_SUSPECT_BUTTON && id < FIRST_MOTIVE_BUTTON)
        return static_cast<int16_t>(id - FIRST_SUSPECT_BUTTON);
    if (id >= FIRST_MOTIVE_BUTTON && id < FIRST_ROOM_BUTTON)
        return Game.UseMotives ? static_cast<int16_t>(id - FIRST_SUSPECT_BUTTON) : int16_t(-1);
    if (id >= FIRST_ROOM_BUTTON && id <= LAST_ROOM_BUTTON)
        return static_cast<int16_t>(id - FIRST_SUSPECT_BUTTON);
    return -1;
}

// What the human's own notes say of a card, read as the notes dialog shows
// them (so three exclusions make a card the envelope's here too before the
// notes were ever kept with OK): 0 open, IN_ENVELOPE, 1 the human's own,
// else a computer's. Nothing is written into the notes.
int16_t NotesEntry(int16_t card) {
    int16_t holder[CARD_COUNT];
    if (card < 0 || !NormalisedHolderCells(Game.KnowledgeHeads[0], Game.UseMotives != 0, holder)) return 0;
    return holder[card];
}

// The mark beside a coded name, so the coding reads without its colour.
const char* MarkOf(int16_t entry) {
    if (entry == 0) return "";
    if (entry == IN_ENVELOPE) return ENVELOPE_MARK;
    return entry == 1 ? OWN_CARD_MARK : OTHERS_CARD_MARK;
}

// The button's name for a screen reader: the card's name, and after it what
// the mark says.
std::string SpokenName(const char* name, int16_t entry) {
    if (entry == 0) return name;
    // TRANSLATORS: {card} is a card's name, on a button that chooses it.
    if (entry == IN_ENVELOPE) return Fill(Tr("{card}, in the envelope"), {{"card", name}});
    return Fill(entry == 1 ? Tr("{card}, your card") : Tr("{card}, a computer's card"), {{"card", name}});
}

// The notes colour each card: red in the envelope, blue its own, green a
// computer's; an open card keeps the system's colours.
INT_PTR ColorCard(HDC hdc, HWND control) {
    if (!Game.ColorCoding) return FALSE;
    const int16_t entry = NotesEntry(CardOfButton(GetDlgCtrlID(control)));
    if (entry == 0) return FALSE;
    COLORREF color = OTHERS_CARD_TEXT;
    if (entry == IN_ENVELOPE)
        color = ENVELOPE_CARD_TEXT;
    else if (entry == 1)
        color = OWN_CARD_TEXT;
    SetTextColor(hdc, color);
    return reinterpret_cast<INT_PTR>(WhiteBrush);
}

// Each card button is named by its card; with the colour coding on, a coded
// name has its mark in front of it.
void SetButtonNames(HWND dialog) {
    for (int16_t card = 0; card < CARD_COUNT; ++card) {
        if (CategoryOfCard(card) == CardCategory::Motive && !Game.UseMotives) continue;
        char name[CARD_NAME_WIDTH];
        LoadCardName(card, name);
        const std::string text =
            std::string(Game.ColorCoding ? MarkOf(NotesEntry(card)) : "") + name;
        SetDlgItemText(dialog, FIRST_SUSPECT_BUTTON + card, text.c_str());
        const std::string spoken = SpokenName(name, Game.ColorCoding ? NotesEntry(card) : int16_t(0));
        SetAccessibleName(GetDlgItem(dialog, FIRST_SUSPECT_BUTTON + card), spoken.c_str());
    }
}

void InitDialog(HWND dialog, const NamingArgs* args) {
    Accusing = args && args->accusing;
    SetTurnDialogSubject(0);
    SetButtonNames(dialog);
    CardQuad& s = Game.Suggestion;
    s.suspect = s.weapon = -1;
    if (!Accusing) {
        s.room = Game.Players[0].room;
        if (s.room >= 0 && s.room < ROOM_COUNT)
            CheckRadioButton(dialog, FIRST_ROOM_BUTTON, LAST_ROOM_BUTTON, FIRST_ROOM_BUTTON + s.room);
        // The room of a suggestion is the piece's: the others cannot be chosen and look so.
        for (int16_t room = 0; room < ROOM_COUNT; ++room)
            if (room != s.room) EnableWindow(GetDlgItem(dialog, FIRST_ROOM_BUTTON + room), FALSE);
    } else {
        s.room = -1;
        // An accusation ends the game: the dialog says that this is one.
        SetWindowText(dialog, Tr("Make an Accusation"));
        SetDlgItemText(dialog, IDOK, Tr("Accuse"));
    }
    s.motive = Game.UseMotives ? int16_t(-1) : int16_t(0);
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
}

// A click on a card button: the card is chosen and marked within its group.
// Returns false for a click that changes nothing (a room in a suggestion).
bool ChooseCard(HWND dialog, int16_t card) {
    CardQuad& s = Game.Suggestion;
    const int16_t index = IndexInCategory(card);
    const CardCategory category = CategoryOfCard(card);
    if (category == CardCategory::Room && !Accusing) return false;
    const int first = FIRST_SUSPECT_BUTTON + CategoryFirstCard(category);
    CheckRadioButton(dialog, first, first + CategorySize(category) - 1, first + index);
    switch (category) {
        case CardCategory::Suspect:
            s.suspect = index;
            break;
        case CardCategory::Weapon:
            s.weapon = index;
            break;
        case CardCategory::Motive:
            s.motive = index;
            break;
        case CardCategory::Room:
            s.room = index;
            break;
    }
    if (SuggestionIsComplete()) EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
    return true;
}

}  // namespace

INT_PTR SUSPICIONPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            InitDialog(dialog, reinterpret_cast<const NamingArgs*>(lParam));
            return TRUE;
        case WM_CTLCOLOR:
            return ColorCard(reinterpret_cast<HDC>(wParam), CtlColorWindow(lParam));
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id == IDOK) {
                // OK is disabled until every category is chosen; a command sent
                // past the disabled button is refused the same way.
                if (!SuggestionIsComplete()) return TRUE;
                EndDialog(dialog, 1);
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            const int16_t card = CardOfButton(id);
            if (card < 0) return FALSE;
            return ChooseCard(dialog, card) ? TRUE : FALSE;
        }
        default:
            return FALSE;
    }
}

INT_PTR RunSuggestionDialog(HWND owner, bool accusing) {
    NamingArgs args{accusing};
    return RunModuleDialog(ScreensModule, SUSPICION_TEMPLATE, owner, SUSPICIONPROC, reinterpret_cast<LPARAM>(&args));
}
