// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Filling the options dialog from the settings in force.
#include <cstring>
#include <string>

#include "OptionsDialog.h"
#include "Scores.h"
#include "language/Translate.h"
#include "model/Cards.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Modules.h"
#include "platform/Windows.h"
#include "services/LoadedModules.h"

namespace {

constexpr char CARDSET_PATTERN[] = "*.vtl";

// The line naming the card set in use, matched whole: a line in its own
// letter case first (on a file system that tells "Set.vtl" from "set.vtl", OK
// must not reload the other one), else the first in any letter case, as a
// setting written by hand may spell the name differently.
int FindCardSetLine(HWND dialog) {
    const int count = static_cast<int>(SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const LRESULT length = SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETTEXTLEN, i, 0);
        if (length < 0 || length >= CARDSET_WIDTH) continue;
        char line[CARDSET_WIDTH];
        SendDlgItemMessage(dialog, CARDSET_LIST, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
        if (std::strcmp(line, Game.CardSetFile) == 0) return i;
    }
    const LRESULT anyCase =
        SendDlgItemMessage(dialog, CARDSET_LIST, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(Game.CardSetFile));
    return anyCase == LB_ERR ? -1 : static_cast<int>(anyCase);
}

// The installed sets and the player's own, one list: a name is listed once,
// for the set it loads (the installed one when both folders hold it).
void ListCardSets(HWND dialog) {
    SendDlgItemMessage(dialog, CARDSET_LIST, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : ListModuleFiles(CARDSET_PATTERN))
        SendDlgItemMessage(dialog, CARDSET_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    const int line = FindCardSetLine(dialog);
    if (line >= 0) SendDlgItemMessage(dialog, CARDSET_LIST, LB_SETCURSEL, line, 0);
}

void ShowNames(HWND dialog) {
    SendDlgItemMessage(dialog, PLAYER_NAME_BOX, CB_RESETCONTENT, 0, 0);
    ListPlayerNames(GetDlgItem(dialog, PLAYER_NAME_BOX));
    SetDlgItemText(dialog, PLAYER_NAME_BOX, Game.PlayerName);
    // What OK keeps of a name: 15 characters; the fields take no more.
    SendDlgItemMessage(dialog, PLAYER_NAME_BOX, CB_LIMITTEXT, NAME_WIDTH - 1, 0);
    for (int p = 1; p < PLAYER_COUNT; ++p) {
        const int field = FIRST_COMPUTER_NAME_FIELD + p - 1;
        SetDlgItemText(dialog, field, Game.ComputerNames[p]);
        SendDlgItemMessage(dialog, field, EM_LIMITTEXT, NAME_WIDTH - 1, 0);
    }
}

// A setting outside its range marks the first button of the group.
int ButtonFor(int value, int first, int last) {
    const int id = first + value;
    return id >= first && id <= last ? id : first;
}

}  // namespace

void NameCharacterButtons(HWND dialog, HINSTANCE cardSet) {
    for (int i = 0; i < SUSPECT_COUNT; ++i) {
        char name[CARD_NAME_WIDTH];
        LoadString(cardSet, CARD_NAME_STRING_FIRST + i, name, sizeof name);
        SetDlgItemText(dialog, FIRST_CHARACTER_BUTTON + i, name);
    }
}

// The fields say what they are for: their labels on the dialog are a group's
// title or a bare seat number.
void NameFields(HWND dialog) {
    SetAccessibleName(GetDlgItem(dialog, PLAYER_NAME_BOX), Tr("Player Name"));
    for (int p = 1; p < PLAYER_COUNT; ++p) {
        // TRANSLATORS: a name field for a screen reader; {number} is the seat, 2 to 4.
        const char* pattern = Tr("Computer player {number}'s name");
        const std::string name = Fill(pattern, {{"number", std::to_string(p + 1)}});
        SetAccessibleName(GetDlgItem(dialog, FIRST_COMPUTER_NAME_FIELD + p - 1), name.c_str());
    }
    SetAccessibleName(GetDlgItem(dialog, CARDSET_LIST), Tr("Card Set to Load"));
}

OptionChoices FillOptionsDialog(HWND dialog) {
    ListCardSets(dialog);
    ShowNames(dialog);
    NameFields(dialog);
    ListLanguages(dialog);
    NameCharacterButtons(dialog, CardSetModule);
    OptionChoices choices{
        ButtonFor(Game.Level, FIRST_LEVEL_BUTTON, LAST_LEVEL_BUTTON),
        ButtonFor(Game.PieceSetting - PIECE_RED, FIRST_COLOR_BUTTON, LAST_COLOR_BUTTON),
        ButtonFor(Game.CharacterSetting, FIRST_CHARACTER_BUTTON, LAST_CHARACTER_BUTTON),
    };
    CheckRadioButton(dialog, FIRST_COLOR_BUTTON, LAST_COLOR_BUTTON, choices.piece);
    CheckRadioButton(dialog, FIRST_CHARACTER_BUTTON, LAST_CHARACTER_BUTTON, choices.character);
    CheckRadioButton(dialog, FIRST_LEVEL_BUTTON, LAST_LEVEL_BUTTON, choices.level);
    CheckDlgButton(dialog, AUTO_RECORD_BOX, Game.AutoRecord ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, MOTIVES_BOX, Game.UseMotives ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, COLOR_CODING_BOX, Game.ColorCoding ? BST_CHECKED : BST_UNCHECKED);
    return choices;
}
