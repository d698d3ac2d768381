// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// OK in the options dialog: every choice taken and saved, in this order.
#include "OptionsDialog.h"
#include "PlayerNameRules.h"
#include "Scores.h"
#include "engine/Seats.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "services/BoardPixels.h"

namespace {

void TakeLevel(int levelButton) {
    Game.Level = static_cast<int16_t>(levelButton - FIRST_LEVEL_BUTTON);
    WriteSettingInt(IniPath, KEY_LEVEL, Game.Level);
}

// The human's piece and character; the computers take the ones after them.
void TakePieces(HWND owner, const OptionChoices& choices) {
    Game.PieceSetting = static_cast<int16_t>(choices.piece - COLOR_BUTTON_OFFSET);
    Game.CharacterSetting = static_cast<int16_t>(choices.character - FIRST_CHARACTER_BUTTON);
    GiveOutPiecesAndCharacters();
    if (owner)
        for (int16_t p = 0; p < PLAYER_COUNT; ++p) InvalidatePiece(owner, p);
    WriteSettingInt(IniPath, KEY_HUMAN_PIECE, Game.PieceSetting);
    WriteSettingInt(IniPath, KEY_HUMAN_CHARACTER, Game.CharacterSetting);
}

// A name gets a record when none has exactly that name, as results are
// counted by the exact name. "Human" is neither recorded nor saved, so the
// name saved before returns at the next start.
void ReadPlayerName(HWND dialog) {
    char typed[NAME_WIDTH];
    GetDlgItemText(dialog, PLAYER_NAME_BOX, typed, sizeof typed);
    TakePlayerName(typed, Game.PlayerName);
    if (IsAnonymousPlayer(Game.PlayerName)) return;
    if (!HasPlayerRecord(Game.PlayerName)) AddPlayerRecord(Game.PlayerName);
    WriteSetting(IniPath, KEY_PLNAME1, Game.PlayerName);
}

void TakeComputerNames(HWND dialog) {
    const char* keys[PLAYER_COUNT] = {nullptr, KEY_PCNAME2, KEY_PCNAME3, KEY_PCNAME4};
    for (int p = 1; p < PLAYER_COUNT; ++p) {
        GetDlgItemText(dialog, FIRST_COMPUTER_NAME_FIELD + p - 1, Game.ComputerNames[p], NAME_WIDTH);
        WriteSetting(IniPath, keys[p], Game.ComputerNames[p]);
    }
}

}  // namespace

void AcceptOptions(HWND dialog, HWND owner, const OptionChoices& choices) {
    TakeSelectedCardSet(dialog, owner);
    TakeLevel(choices.level);
    TakePieces(owner, choices);
    ReadPlayerName(dialog);
    TakeComputerNames(dialog);
    TakeLanguage(dialog);
    EndDialog(dialog, 1);
}
