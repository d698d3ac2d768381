// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The parts of the options dialog: its controls, filling it, the play options
// taken at once, and the steps of OK.
#include "platform/Types.h"

// Controls of template 2001
inline constexpr int FIRST_CHARACTER_BUTTON = 3001;  // 3001..3006: suspects 0..5
inline constexpr int LAST_CHARACTER_BUTTON = 3006;
inline constexpr int FIRST_COLOR_BUTTON = 3028;  // 3028..3031: pieces 31..34
inline constexpr int LAST_COLOR_BUTTON = 3031;
inline constexpr int COLOR_BUTTON_OFFSET = 2997;  // button id = piece bitmap id + 2997
inline constexpr int CARDSET_LIST = 3058;
inline constexpr int FIRST_LEVEL_BUTTON = 3063;  // 3063..3065: Novice, Intermediate, Expert
inline constexpr int LAST_LEVEL_BUTTON = 3065;
inline constexpr int AUTO_RECORD_BOX = 3066;
inline constexpr int MOTIVES_BOX = 3067;
inline constexpr int COLOR_CODING_BOX = 3068;
inline constexpr int PLAYER_NAME_BOX = 3069;
inline constexpr int FIRST_COMPUTER_NAME_FIELD = 3070;  // 3070..3072: computers 1..3
inline constexpr int LANGUAGE_LIST = 3073;

// The radio buttons marked while the dialog is open.
struct OptionChoices {
    int level;      // 3063..3065
    int piece;      // 3028..3031
    int character;  // 3001..3006
};

// WM_INITDIALOG: every control shows the settings in force; returns the marks.
OptionChoices FillOptionsDialog(HWND dialog);

// A click on "Auto-record", "Use Motives " or "Color Coding": the option
// changes and is saved at once. Motives also exchange the screens module; when
// the other module does not load, nothing changes and a box says so.
void TogglePlayOption(HWND dialog, int boxId);

// OK: the card set, level, piece and character, the names; then the dialog ends.
void AcceptOptions(HWND dialog, HWND owner, const OptionChoices& choices);

// The language list shows the one chosen in the settings ("As the desktop"
// when none is); OK keeps the line chosen, the change heard after the
// game's restart in place.
void ListLanguages(HWND dialog);
void TakeLanguage(HWND dialog);

// The character buttons take the names of suspects 0..5 from a card set.
void NameCharacterButtons(HWND dialog, HINSTANCE cardSet);

// A line chosen in the card-set list: the character buttons show that set's
// names, the ones in play after OK. A set that does not load leaves them as
// they are (OK then says why).
void ShowSelectedCardSetNames(HWND dialog);

// OK's first step: the selected card set replaces the one in use. The new
// module is loaded before the old one is let go, so a file that does not load
// (or a name too long for a file) leaves the card set and its setting as they
// were and a box says so. Nothing happens without a selection.
void TakeSelectedCardSet(HWND dialog, HWND owner);
