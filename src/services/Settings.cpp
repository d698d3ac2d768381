// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Settings.h"

#include <cstdio>
#include <cstring>

#include "model/Cards.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Profile.h"

namespace {

// A number in [low, high], else the default.
int16_t RangedSetting(const char* iniPath, const char* key, int fallback, int low, int high) {
    int value = GetPrivateProfileInt(SETTINGS_SECTION, key, fallback, iniPath);
    return static_cast<int16_t>(value >= low && value <= high ? value : fallback);
}

int16_t SwitchSetting(const char* iniPath, const char* key, int fallback) {
    return GetPrivateProfileInt(SETTINGS_SECTION, key, fallback, iniPath) != 0 ? 1 : 0;
}

// A card-set name too long for any file of the program's directory is not
// cut into another name, and an empty one names nothing: the default card
// set is used instead. The buffer
// has room past the limit for a whole UTF-8 character, so any longer value
// reads as at least CARDSET_WIDTH bytes.
void ReadCardSetSetting(const char* iniPath) {
    char name[CARDSET_WIDTH + 4];
    int length = GetPrivateProfileString(SETTINGS_SECTION, KEY_CARDSET, DEFAULT_CARDSET_FILE, name,
                                         sizeof name, iniPath);
    // Nothing after "cardset=" names no file at all: the default card set, too.
    if (length <= 0 || length >= CARDSET_WIDTH)
        length = std::snprintf(name, sizeof name, "%s", DEFAULT_CARDSET_FILE);
    std::memcpy(Game.CardSetFile, name, static_cast<size_t>(length) + 1);
}

}  // namespace

bool AnimateComputerMoves = true;

void ReadSettings(const char* iniPath) {
    ReadCardSetSetting(iniPath);
    Game.PieceSetting = RangedSetting(iniPath, KEY_HUMAN_PIECE, PIECE_RED, PIECE_RED, PIECE_YELLOW);
    Game.CharacterSetting = RangedSetting(iniPath, KEY_HUMAN_CHARACTER, 0, 0, SUSPECT_COUNT - 1);
    Game.Level = RangedSetting(iniPath, KEY_LEVEL, NOVICE, NOVICE, EXPERT);
    Game.UseMotives = SwitchSetting(iniPath, KEY_MOTIVE, 0);
    Game.ColorCoding = SwitchSetting(iniPath, KEY_COLCODE, 1);
    Game.AutoRecord = SwitchSetting(iniPath, KEY_AUTOREC, 1);
    GetPrivateProfileString(SETTINGS_SECTION, KEY_PLNAME1, DEFAULT_PLAYER_NAME, Game.PlayerName, NAME_WIDTH,
                            iniPath);
    const char* keys[4] = {nullptr, KEY_PCNAME2, KEY_PCNAME3, KEY_PCNAME4};
    for (int p = 1; p < PLAYER_COUNT; ++p)
        GetPrivateProfileString(SETTINGS_SECTION, keys[p], DEFAULT_COMPUTER_NAMES[p], Game.ComputerNames[p],
                                NAME_WIDTH, iniPath);
    AnimateComputerMoves = SwitchSetting(iniPath, KEY_ANIMATE, 1) != 0;
}

bool WriteSetting(const char* iniPath, const char* key, const char* value) {
    if (WritePrivateProfileString(SETTINGS_SECTION, key, value, iniPath)) return true;
    // The game goes on with the choice in force; only the next start will not have it.
    std::fprintf(stderr, "%s: the setting \"%s\" could not be saved\n", iniPath, key);
    return false;
}

bool WriteSettingInt(const char* iniPath, const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteSetting(iniPath, key, text);
}
