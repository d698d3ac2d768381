// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The card set's name as the viewers and the About box show it.
#include <string>

#include "model/GameState.h"

// The file name up to its first '.' (the whole name when it has none), with
// a..z turned into A..Z and every other byte kept.
void MakeCardSetStem(const char* fileName, char (&stem)[CARDSET_WIDTH]);

// The author of the card set in use (its string 900), at most size - 1
// bytes; false, with the buffer empty, when the card set names none.
bool LoadCardSetAuthor(char* buffer, int size);

// The longest author the line takes (longer ones are cut).
inline constexpr int CARDSET_AUTHOR_WIDTH = 48;

// "<STEM> cards by <author>" of the card set in use ("by unknown" when it
// names no author), as the viewers' caption and the About box both show it.
std::string StemCardsByAuthor();
