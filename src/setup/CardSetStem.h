// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The card set's name as the viewers and the About box show it.
#include "model/GameState.h"

// The file name up to its first '.' (the whole name when it has none), with
// a..z turned into A..Z and every other byte kept.
void MakeCardSetStem(const char* fileName, char (&stem)[CARDSET_WIDTH]);

// " cards by " joins the stem and the author in the viewers and the About box.
inline constexpr const char CARDS_BY[] = " cards by ";
// Stands in for the author when the card set names none.
inline constexpr const char* UNKNOWN_AUTHOR = "unknown";

// The author of the card set in use (its string 900), or "unknown"; at most
// size - 1 bytes.
void LoadCardSetAuthor(char* buffer, int size);

// The longest author the line takes (longer ones are cut).
inline constexpr int CARDSET_AUTHOR_WIDTH = 48;
// Room for the longest stem and author with the words between them.
inline constexpr int STEM_BY_AUTHOR_SIZE = CARDSET_WIDTH + sizeof CARDS_BY + CARDSET_AUTHOR_WIDTH;

// "<STEM> cards by <author>" of the card set in use, as the viewers' caption
// and the About box both show it.
void StemCardsByAuthor(char (&line)[STEM_BY_AUTHOR_SIZE]);
