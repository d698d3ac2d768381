// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include "OptionsDialog.h"
#include "platform/Windows.h"
#include "services/Brushes.h"

namespace {

// Live while the dialog is open: the marked radio buttons and the window the
// dialog was opened over (redrawn when the card set or the pieces change).
OptionChoices Choices{};
HWND Owner = nullptr;

// The three groups of radio buttons and the choice each one sets.
struct RadioGroup {
    int first, last;
    int OptionChoices::*choice;
};
constexpr RadioGroup RadioGroups[] = {
    {FIRST_CHARACTER_BUTTON, LAST_CHARACTER_BUTTON, &OptionChoices::character},
    {FIRST_COLOR_BUTTON, LAST_COLOR_BUTTON, &OptionChoices::piece},
    {FIRST_LEVEL_BUTTON, LAST_LEVEL_BUTTON, &OptionChoices::level},
};

// Marks one radio button of its group and remembers it.
bool ChooseRadio(HWND dialog, int id) {
    for (const RadioGroup& group : RadioGroups) {
        if (id < group.first || id > group.last) continue;
        Choices.*group.choice = id;
        CheckRadioButton(dialog, group.first, group.last, id);
        return true;
    }
    return false;
}

INT_PTR Command(HWND dialog, int id) {
    if (ChooseRadio(dialog, id)) return TRUE;
    switch (id) {
        case AUTO_RECORD_BOX:
        case MOTIVES_BOX:
        case COLOR_CODING_BOX:
            TogglePlayOption(dialog, id);
            return TRUE;
        case CARDSET_LIST:
            ShowSelectedCardSetNames(dialog);
            return TRUE;
        case IDOK:
            AcceptOptions(dialog, Owner, Choices);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

// The name fields are written in blue on white.
INT_PTR EditColors(WPARAM wParam, LPARAM lParam) {
    if (CtlColorType(lParam) != CTLCOLOR_EDIT) return FALSE;
    HDC hdc = reinterpret_cast<HDC>(wParam);
    SetTextColor(hdc, 0x00FF0000);
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<INT_PTR>(WhiteBrush);
}

}  // namespace

INT_PTR OPTIONPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            Choices = FillOptionsDialog(dialog);
            return TRUE;
        case WM_COMMAND:
            return Command(dialog, LOWORD(wParam));
        case WM_CTLCOLOR:
            return EditColors(wParam, lParam);
        default:
            return FALSE;
    }
}

void ShowOptionsDialog(HWND owner) {
    Owner = owner;
    DialogBox(GetProgramInstance(), OPTIONS_TEMPLATE, owner, OPTIONPROC);
    Owner = nullptr;
}
