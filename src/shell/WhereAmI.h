// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the board shows, in words: where the person's piece stands, the way
// out of its room, the steps left, the way to every room and where the
// other pieces are. F2 says it; a player who cannot see the board walks by it.
#include <string>

#include "model/HumanMoveRules.h"

std::string WhereAmIText();
// "Left", "Up", "Right", "Down": the arrow key's name.
const char* KeyName(StepDirection direction);
// "the Mess Hall", or "a corridor at column 12, row 8" (counted from 1).
std::string PlaceName(int16_t col, int16_t row);
// Where a piece is: "in the Mess Hall", or "in a corridor at column 12, row 8".
std::string PlacePhrase(int16_t col, int16_t row);
