// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The twelve settings of section "VESTREL" in the settings file: their keys,
// defaults, buffer widths and ranges in one place. The options dialog writes
// the same keys with WriteSetting.
#include <cstdint>

inline constexpr const char* SETTINGS_SECTION = "VESTREL";

inline constexpr const char* KEY_CARDSET = "cardset";
inline constexpr const char* KEY_HUMAN_PIECE = "plcolor";      // the piece (its bitmap id)
inline constexpr const char* KEY_HUMAN_CHARACTER = "plpiece";  // the character (suspect index)
inline constexpr const char* KEY_LEVEL = "level";
inline constexpr const char* KEY_MOTIVE = "motive";
inline constexpr const char* KEY_COLCODE = "colcode";
inline constexpr const char* KEY_AUTOREC = "autorec";
inline constexpr const char* KEY_PLNAME1 = "plname1";
inline constexpr const char* KEY_PCNAME2 = "pcname2";
inline constexpr const char* KEY_PCNAME3 = "pcname3";
inline constexpr const char* KEY_PCNAME4 = "pcname4";
inline constexpr const char* KEY_ANIMATE = "animate";  // the computers' walks shown

inline constexpr const char* DEFAULT_PLAYER_NAME = "Human";
inline constexpr const char* DEFAULT_COMPUTER_NAMES[4] = {"", "Inspector Rook", "Sergeant Wren", "Agent Kestrel"};

// Reads every setting from the file into Game, in the order of the keys
// above. Missing keys (or a missing file) give the defaults, and so does an
// empty "cardset"; names longer than their buffer are cut (a card-set name
// too long for its buffer gives the default instead). A number out of its
// range, or text where a number belongs, gives the default: level 0, plcolor
// 31, plpiece 0; the three switches (motive, colcode, autorec) are 1 for any
// non-zero number.
void ReadSettings(const char* iniPath);

// "&View" > "&Animate Computer Moves": a computer's piece walks its path on
// the board. Read with the others (on unless "animate=0"); automatic play
// turns it off for its run without writing it.
extern bool AnimateComputerMoves;

// Writes one setting: a string, or a number in "%d" form. A write that fails
// leaves the file as it was and says so on standard error.
bool WriteSetting(const char* iniPath, const char* key, const char* value);
bool WriteSettingInt(const char* iniPath, const char* key, int value);
