// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What OK in the options dialog makes of the typed player name.
#include "model/GameState.h"

inline constexpr const char* ANONYMOUS_PLAYER = "Human";
// The name of a free slot in the records file: never a player's name.
inline constexpr const char* FREE_SLOT_NAME = "xxxxx";

// The typed name as the game keeps it: at most 15 bytes (never ending inside
// a UTF-8 character); an empty name, and the free-slot name, become "Human".
void TakePlayerName(const char* typed, char (&name)[NAME_WIDTH]);

// "Human" plays without a record and is never saved as the player's name.
bool IsAnonymousPlayer(const char* name);
